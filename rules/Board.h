#pragma once
// A position and the plain operations on it. Board[column][row], both 1..8;
// index 0 is never used, so the eight cells of a column are consecutive and
// coordinates stay 1-based everywhere. Every routine takes the board it works
// on: a game, an engine and a test each own theirs.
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

// Both coordinates 1..8; (0, 0) stands for no square.
constexpr bool OnBoard(TSquare square) {
  return square.Column >= 1 && square.Column <= 8 && square.Row >= 1 && square.Row <= 8;
}

struct TBoard {
  ShortInt Cells[9][9] = {};
  ShortInt* operator[](int column) { return Cells[column]; }
  const ShortInt* operator[](int column) const { return Cells[column]; }
  friend bool operator==(const TBoard&, const TBoard&) = default;
};

void SetupBoard(TBoard& board);
void MovePiece(TBoard& board, Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow);
void FlipBoard(TBoard& board);
TGameEnd CheckGameEnd(const TBoard& board);
