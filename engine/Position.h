#pragma once
// The 64-character text form of a position, in the local player's view:
// character (column-1)*8 + (row-1) is square (column, row); 'W' the local
// player's piece (1), 'B' the opponent's (-1), '.' empty.
#include <string>
#include <string_view>

// Puts the position on the Board when it is well formed and has exactly 12
// pieces a side; otherwise leaves the Board alone and says why in `error`.
bool ParsePosition(std::string_view text, std::string& error);

// The Board in the same text form.
std::string FormatPosition();
