#pragma once
// The words a player reads or hears about the board: squares and moves in
// the notation of the status bar and the move message (column, then row),
// the squares' names a screen reader speaks, and the keyboard's answers.
#include <QString>
#include <QStringList>

#include "Board.h"

class TBoardView;
struct TGame;

QString SquareText(TSquare square);  // "4 3"
QString MoveText(const TMove& move);  // "4 3 to 4 4"

// A square's accessible name: "4 3, white piece, selected", "5 5, black
// piece", "4 4, empty"; a square of the last move, while its mark shows,
// adds ", last move", and a square of a hint ", hint".
QString SquareName(const TBoardView& view, TSquare square);

// A typed move: from column, from row, to column, to row.
constexpr int DigitsOfAMove = 4;
// A move being typed, its missing digits as "_": "Move: 4 3 to _ _".
QString TypedMoveText(const QString& digits);
QString TypedMoveCancelledText();

// L: each side's last move; `partner` names the opponent as the partner
// rather than the computer. A move of all zeros reads "no move yet".
QString LastMovesText(const TMove& yours, const TMove& opponents, bool partner);
// P: the squares of each side's pieces.
QString PiecesText(const TGame& game);
// S: the status bar's texts that are not empty.
QString StatusBarText(const QStringList& panels);
