#pragma once
// 64-bit square sets: the fast form of the board that the engines and the
// move paths share. Bit (column-1)*8 + (row-1): a column's eight squares are
// consecutive, so ascending bit order is the column-then-row scan order of
// the Board. How far a jump reaches is decided here and nowhere else.
#include <bit>
#include <cstdint>

#include "Board.h"

using Bits = std::uint64_t;

constexpr int SquareIndex(int column, int row) { return (column - 1) * 8 + (row - 1); }
constexpr int ColumnOf(int index) { return index / 8 + 1; }
constexpr int RowOf(int index) { return index % 8 + 1; }
constexpr Bits Bit(int index) { return Bits{1} << index; }
// (c, r) -> (9 - c, 9 - r) is index -> 63 - index.
constexpr int Mirror(int index) { return 63 - index; }

inline constexpr Bits Row1 = 0x0101010101010101ULL;
inline constexpr Bits Row8 = Row1 << 7;

constexpr Bits Up(Bits b) { return (b << 1) & ~Row1; }
constexpr Bits Down(Bits b) { return (b >> 1) & ~Row8; }
constexpr Bits Right(Bits b) { return b << 8; }
constexpr Bits Left(Bits b) { return b >> 8; }

constexpr Bits Neighbours(Bits b) { return Up(b) | Down(b) | Right(b) | Left(b); }

// Landing squares one jump away from any square of `from`, over an occupied
// middle square onto an empty one.
constexpr Bits Jumps(Bits from, Bits occupied) {
  return (Up(Up(from) & occupied) | Down(Down(from) & occupied) | Right(Right(from) & occupied) |
          Left(Left(from) & occupied)) &
         ~occupied;
}

// Every empty square a chain of one or more jumps from `square` reaches.
constexpr Bits JumpReach(int square, Bits occupied) {
  Bits reached = 0;
  Bits frontier = Bit(square);
  while (frontier) {
    frontier = Jumps(frontier, occupied) & ~reached;
    reached |= frontier;
  }
  return reached;
}

// Every empty square a piece on `square` may move to.
constexpr Bits Targets(int square, Bits occupied) {
  return (Neighbours(Bit(square)) & ~occupied) | JumpReach(square, occupied);
}

inline constexpr int PopLowest(Bits& b) {
  const int i = std::countr_zero(b);
  b &= b - 1;
  return i;
}

// The squares holding `value` on a board.
constexpr Bits SquaresHolding(const TBoard& board, ShortInt value) {
  Bits squares = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (board[c][r] == value) squares |= Bit(SquareIndex(c, r));
  return squares;
}
