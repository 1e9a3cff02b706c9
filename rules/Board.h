#pragma once
// The one position of the program and the plain operations on it.
// Board[column][row], both 1..8; index 0 is never used, so the eight cells of
// a column are consecutive and coordinates stay 1-based everywhere.
#include <cstdint>

using Byte = std::uint8_t;
using ShortInt = std::int8_t;

struct TSquare {
  Byte Column = 0;
  Byte Row = 0;
  friend bool operator==(const TSquare&, const TSquare&) = default;
};

// From column, from row, to column, to row.
struct TMove {
  Byte FromColumn = 0;
  Byte FromRow = 0;
  Byte ToColumn = 0;
  Byte ToRow = 0;
  friend bool operator==(const TMove&, const TMove&) = default;
};

struct TGameEnd {
  Byte Over = 0;
  Byte Outcome = 0;  // 1 side 1 finished, 2 side -1 finished, 3 both
};

constexpr ShortInt ReachMark = 100;

extern ShortInt Board[9][9];

void SetupBoard();
void MovePiece(Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow);
void FlipBoard();
TGameEnd CheckGameEnd();
