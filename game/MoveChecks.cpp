#include "MoveChecks.h"

#include <QCoreApplication>

#include "GameState.h"
#include "HomeCornerLoss.h"
#include "MasterTurn.h"
#include "Legality.h"
#include "BoardGeometry.h"
#include "SquareWords.h"

namespace {
ShortInt Cell(TSquare square) { return Board[square.Column][square.Row]; }

QString TurnRefusal() {
  if (MyTurn == 1) return {};
  if (ComputerThinking == 1)
    return QCoreApplication::translate("MoveChecks", "The computer is thinking: wait for its move");
  if (HomeCornerLoser != 0) return QCoreApplication::translate("MoveChecks", "The game is over");
  if (NetworkGame == 1)
    return QCoreApplication::translate("MoveChecks", "Not your turn: waiting for your partner's move");
  if (MySide != 0 && CheckGameEnd().Over != 0) return QCoreApplication::translate("MoveChecks", "The game is over");
  return QCoreApplication::translate("MoveChecks", "No game yet: choose Play with Computer in the Game menu");
}

// Why a square holding no piece of the player's cannot be picked up, and
// what the player should do about it.
enum class TRemedy { None, PickUpYours, NoPieceOfYours };

QString OccupantRefusal(TSquare square, TRemedy remedy = TRemedy::None) {
  const QString at = SquareText(square);
  if (Cell(square) == 0) {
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

QString PutDownFirst() {
  //: Another piece is picked up already; %1: its square as "column row", e.g. "4 3"
  return QCoreApplication::translate("MoveChecks", "%1 is picked up: put it down first").arg(SquareText(Selected));
}

QString CannotReach(TSquare from, TSquare to) {
  //: %1: the square of the piece, %2: the square it cannot move to, each as "column row", e.g. "4 3"
  return QCoreApplication::translate("MoveChecks", "%1 cannot reach %2").arg(SquareText(from), SquareText(to));
}
}  // namespace

// The legality test writes the moving side's value back onto the source
// square, so it must never run from a square that lost its piece.
bool HasSelection() {
  return Selected.Column != 0 && Selected.Row != 0 && OnBoard(Selected) && Cell(Selected) == MySide;
}

bool CanMove(TSquare from, TSquare to) {
  return OnBoard(from) && OnBoard(to) && Cell(from) == MySide && Cell(to) == 0 &&
         IsLegalMove(from.Column, from.Row, to.Column, to.Row);
}

QString ClickRefusal(TSquare square) {
  if (QString turn = TurnRefusal(); !turn.isEmpty()) return turn;
  if (!OnBoard(square)) return QCoreApplication::translate("MoveChecks", "Not a square of the board");
  if (Cell(square) == MySide) return HasSelection() && Selected != square ? PutDownFirst() : QString();
  if (!HasSelection()) return OccupantRefusal(square, TRemedy::PickUpYours);
  if (Cell(square) != 0) return OccupantRefusal(square);
  if (!CanMove(Selected, square)) return CannotReach(Selected, square);
  return {};
}

QString TypedMoveRefusal(const TMove& move) {
  const TSquare from{move.FromColumn, move.FromRow};
  const TSquare to{move.ToColumn, move.ToRow};
  if (!OnBoard(from) || !OnBoard(to))
    //: A typed move off the board; %1: the move, e.g. "9 3 to 4 4"
    return QCoreApplication::translate("MoveChecks", "%1: columns and rows go from 1 to 8").arg(MoveText(move));
  if (QString turn = TurnRefusal(); !turn.isEmpty()) return turn;
  if (Cell(from) != MySide) return OccupantRefusal(from, TRemedy::NoPieceOfYours);
  if (HasSelection() && Selected != from) return PutDownFirst();
  //: %1: a square as "column row", e.g. "4 3"
  if (Cell(to) == MySide)
    return QCoreApplication::translate("MoveChecks", "%1 holds a piece of yours").arg(SquareText(to));
  if (Cell(to) != 0) return OccupantRefusal(to);
  if (!CanMove(from, to)) return CannotReach(from, to);
  return {};
}
