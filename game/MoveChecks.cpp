#include "MoveChecks.h"

#include <QCoreApplication>

#include "Game.h"
#include "SquareWords.h"

namespace {
QString TurnRefusal(const TGame& game, bool thinking) {
  if (game.MyTurn == 1) return {};
  if (thinking)
    return QCoreApplication::translate("MoveChecks", "The computer is thinking: wait for its move");
  if (game.Review)
    //: A move on a game opened from a file for review only
    return QCoreApplication::translate("MoveChecks", "This game is open for review: start a new game to play");
  if (game.HomeCornerLoser != 0) return QCoreApplication::translate("MoveChecks", "The game is over");
  if (game.NetworkGame == 1)
    return QCoreApplication::translate("MoveChecks", "Not your turn: waiting for your partner's move");
  if (game.MySide != 0 && game.Over()) return QCoreApplication::translate("MoveChecks", "The game is over");
  return QCoreApplication::translate("MoveChecks", "No game yet: choose Play with Computer in the Game menu");
}

// Why a square holding no piece of the player's cannot be picked up, and
// what the player should do about it.
enum class TRemedy { None, PickUpYours, NoPieceOfYours };

QString OccupantRefusal(ShortInt cell, TSquare square, TRemedy remedy = TRemedy::None) {
  const QString at = SquareText(square);
  if (cell == 0) {
    switch (remedy) {
      case TRemedy::None:
        //: %1: a square as "column row", e.g. "4 3"
        return QCoreApplication::translate("MoveChecks", "%1 is empty").arg(at);
      case TRemedy::PickUpYours:
        //: A click on a square with nothing to pick up; %1: the square as "column row", e.g. "4 3"
        return QCoreApplication::translate("MoveChecks", "%1 is empty: pick up one of your pieces").arg(at);
      case TRemedy::NoPieceOfYours:
        //: A typed move from a square without a piece; %1: the square as "column row", e.g. "4 3"
        return QCoreApplication::translate("MoveChecks", "%1 is empty: no piece of yours").arg(at);
    }
  }
  switch (remedy) {
    case TRemedy::None:
      //: %1: a square as "column row", e.g. "4 3"
      return QCoreApplication::translate("MoveChecks", "%1 holds a black piece").arg(at);
    case TRemedy::PickUpYours:
      //: A click on the opponent's piece; %1: the square as "column row", e.g. "4 3"
      return QCoreApplication::translate("MoveChecks", "%1 holds a black piece: pick up one of your pieces").arg(at);
    case TRemedy::NoPieceOfYours:
      //: A typed move from the opponent's piece; %1: the square as "column row", e.g. "4 3"
      return QCoreApplication::translate("MoveChecks", "%1 holds a black piece: no piece of yours").arg(at);
  }
  return {};
}

QString PutDownFirst(TSquare Selected) {
  //: Another piece is picked up already; %1: its square as "column row", e.g. "4 3"
  return QCoreApplication::translate("MoveChecks", "%1 is picked up: put it down first").arg(SquareText(Selected));
}

QString CannotReach(TSquare from, TSquare to) {
  //: %1: the square of the piece, %2: the square it cannot move to, each as "column row", e.g. "4 3"
  return QCoreApplication::translate("MoveChecks", "%1 cannot reach %2").arg(SquareText(from), SquareText(to));
}
}  // namespace

QString ClickRefusal(const TGame& game, bool thinking, TSquare square) {
  if (QString turn = TurnRefusal(game, thinking); !turn.isEmpty()) return turn;
  if (!OnBoard(square)) return QCoreApplication::translate("MoveChecks", "Not a square of the board");
  const ShortInt cell = game.Board[square.Column][square.Row];
  if (cell == game.MySide)
    return game.HasSelection() && game.Selected != square ? PutDownFirst(game.Selected) : QString();
  if (!game.HasSelection()) return OccupantRefusal(cell, square, TRemedy::PickUpYours);
  if (cell != 0) return OccupantRefusal(cell, square);
  if (!game.CanMove(game.Selected, square)) return CannotReach(game.Selected, square);
  return {};
}

QString TypedMoveRefusal(const TGame& game, bool thinking, const TMove& move) {
  const TSquare from{move.FromColumn, move.FromRow};
  const TSquare to{move.ToColumn, move.ToRow};
  if (!OnBoard(from) || !OnBoard(to))
    //: A typed move off the board; %1: the move, e.g. "9 3 to 4 4"
    return QCoreApplication::translate("MoveChecks", "%1: columns and rows go from 1 to 8").arg(MoveText(move));
  if (QString turn = TurnRefusal(game, thinking); !turn.isEmpty()) return turn;
  const ShortInt fromCell = game.Board[from.Column][from.Row];
  const ShortInt toCell = game.Board[to.Column][to.Row];
  if (fromCell != game.MySide) return OccupantRefusal(fromCell, from, TRemedy::NoPieceOfYours);
  if (game.HasSelection() && game.Selected != from) return PutDownFirst(game.Selected);
  //: %1: a square as "column row", e.g. "4 3"
  if (toCell == game.MySide)
    return QCoreApplication::translate("MoveChecks", "%1 holds a piece of yours").arg(SquareText(to));
  if (toCell != 0) return OccupantRefusal(toCell, to);
  if (!game.CanMove(from, to)) return CannotReach(from, to);
  return {};
}

QString ReviewRefusal() {
  //: A move while the board shows an earlier position chosen in the move list
  return QCoreApplication::translate("MoveChecks", "This is an earlier position: choose the last move in the move list to play on");
}
