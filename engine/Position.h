#pragma once
// The 64-character text form of a position, in the local player's view:
// character (column-1)*8 + (row-1) is square (column, row); 'W' the local
// player's piece (1), 'B' the opponent's (-1), '.' empty.
#include <string>
#include <string_view>

#include "Board.h"

// Puts the position on `board` when it is well formed and has exactly 12
// pieces a side; otherwise leaves `board` alone and says why in `error`.
bool ParsePosition(std::string_view text, TBoard& board, std::string& error);

// `board` in the same text form.
std::string FormatPosition(const TBoard& board);
