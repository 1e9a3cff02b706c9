#include "SquareWords.h"

#include <QCoreApplication>

#include "BoardView.h"
#include "Game.h"

namespace {
QString PiecesOf(const TBoard& Board, ShortInt side) {
  QStringList squares;
  for (Byte c = 1; c <= 8; ++c)
    for (Byte r = 1; r <= 8; ++r)
      if (Board[c][r] == side) squares << SquareText({c, r});
  //: P key: a side that has no piece on the board
  return squares.isEmpty() ? QCoreApplication::translate("SquareWords", "none") : squares.join(QStringLiteral(", "));
}

// The two halves of a move: "4 3" and "_ _" while being typed.
QString TypedSquare(const QString& digits, int first) {
  auto digit = [&](int i) { return i < digits.size() ? digits[i] : QChar('_'); };
  return QString(digit(first)) + QLatin1Char(' ') + digit(first + 1);
}
}  // namespace

// Two numbers, column then row, as the status bar and the move message have
// them; the same in every language.
QString SquareText(TSquare square) { return QStringLiteral("%1 %2").arg(square.Column).arg(square.Row); }

QString MoveText(const TMove& move) {
  //: A move; %1: the square it starts from, %2: the square it goes to, each as "column row", e.g. "4 3"
  return QCoreApplication::translate("SquareWords", "%1 to %2")
      .arg(SquareText({move.FromColumn, move.FromRow}), SquareText({move.ToColumn, move.ToRow}));
}

QString SquareName(const TBoardView& view, TSquare square) {
  static const TGame NoGame;
  const TGame& game = view.Game() ? *view.Game() : NoGame;
  const ShortInt MySide = game.MySide;
  const ShortInt cell = game.Board[square.Column][square.Row];
  QString occupant;
  if (MySide != 0 && cell == MySide)
    //: A square's content, as in "4 3, white piece"
    occupant = QCoreApplication::translate("SquareWords", "white piece");
  else if (MySide != 0 && cell == -MySide)
    //: A square's content, as in "5 5, black piece"
    occupant = QCoreApplication::translate("SquareWords", "black piece");
  else
    //: A square's content, as in "4 4, empty"
    occupant = QCoreApplication::translate("SquareWords", "empty");
  //: A square's screen-reader name; %1: the square as "column row", e.g. "4 3",
  //: %2: its content ("white piece", "empty" ...)
  QString name = QCoreApplication::translate("SquareWords", "%1, %2").arg(SquareText(square), occupant);
  if (game.IsSelectedPiece(square))
    //: %1: a square's name so far, e.g. "4 3, white piece"; the piece is picked up
    name = QCoreApplication::translate("SquareWords", "%1, selected").arg(name);
  if (view.ShowsLastMoveMark(square))
    //: %1: a square's name so far, e.g. "4 3, white piece"; the square is marked as part of the last move
    name = QCoreApplication::translate("SquareWords", "%1, last move").arg(name);
  if (view.ShowsHintMark(square))
    //: %1: a square's name so far, e.g. "4 3, empty"; the square is marked as part of a hint
    name = QCoreApplication::translate("SquareWords", "%1, hint").arg(name);
  return name;
}

QString TypedMoveText(const QString& digits) {
  //: A move being typed with the digit keys; %1: the from-square, %2: the to-square, each "column row",
  //: a missing digit as "_", e.g. "Move: 4 3 to _ _"
  return QCoreApplication::translate("SquareWords", "Move: %1 to %2")
      .arg(TypedSquare(digits, 0), TypedSquare(digits, 2));
}

QString TypedMoveCancelledText() { return QCoreApplication::translate("SquareWords", "Typed move cancelled"); }

QString LastMovesText(const TMove& yours, const TMove& opponents, bool partner) {
  const TMove none{};
  auto said = [&](const TMove& move) {
    //: L key: a side that has not moved yet, as in "You: no move yet."
    return move == none ? QCoreApplication::translate("SquareWords", "no move yet") : MoveText(move);
  };
  if (partner)
    //: L key in a network game; %1: your last move, %2: your partner's, each e.g. "4 3 to 4 4" or "no move yet"
    return QCoreApplication::translate("SquareWords", "You: %1. Partner: %2.").arg(said(yours), said(opponents));
  //: L key; %1: your last move, %2: the computer's, each e.g. "4 3 to 4 4" or "no move yet"
  return QCoreApplication::translate("SquareWords", "You: %1. Computer: %2.").arg(said(yours), said(opponents));
}

QString PiecesText(const TGame& game) {
  if (game.MySide == 0) return QCoreApplication::translate("SquareWords", "No pieces on the board");
  //: P key; %1: the squares of the white pieces, %2: those of the black ones, each a list like "1 1, 1 2" or "none"
  return QCoreApplication::translate("SquareWords", "White: %1. Black: %2.")
      .arg(PiecesOf(game.Board, game.MySide), PiecesOf(game.Board, ShortInt(-game.MySide)));
}

QString StatusBarText(const QStringList& panels) {
  //: S key, when no status panel has a text
  return panels.isEmpty() ? QCoreApplication::translate("SquareWords", "The status bar is empty")
                          : panels.join(QStringLiteral(" "));
}
