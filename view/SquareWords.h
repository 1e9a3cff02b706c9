#pragma once
// Squares and moves in words, in the notation of the status bar and the move
// message: column, then row.
#include <QString>

#include "Board.h"

QString SquareText(TSquare square);  // "4 3"
QString MoveText(const TMove& move);  // "4 3 to 4 4"
