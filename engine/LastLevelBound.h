#pragma once
// An upper bound on the best gain of the side about to move at the search's
// depth limit, for every child of one node, without generating the children's
// moves: a piece can only land on an empty square of its own parity class or
// of the two next to it, and a move only frees the square it left.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "Bitboard.h"

// Parity class of a square: jumps stay in it, a step changes the row's
// parity (class ^ 1) or the column's (class ^ 2).
constexpr int ClassOf(int square) { return ((square >> 3) & 1) << 1 | (square & 1); }

// The squares of each parity class by weight, heaviest first, for each side.
inline constexpr auto ByWeight = [] {
  std::array<std::array<std::array<std::int8_t, 16>, 4>, 2> order{};
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 4; ++k) {
      int n = 0;
      for (int i = 0; i < 64; ++i)
        if (ClassOf(i) == k) order[side][k][n++] = std::int8_t(i);
      for (int a = 0; a < 16; ++a)
        for (int b = a + 1; b < 16; ++b)
          if (Weights[side][order[side][k][b]] > Weights[side][order[side][k][a]])
            std::swap(order[side][k][a], order[side][k][b]);
    }
  return order;
}();

class LastLevelBound {
 public:
  LastLevelBound(Bits mover, Bits empty, int side, int sign) : w_(Weights[side]), sign_(sign) {
    // For sign +1 the gain is w[to] - w[from]: best with the heaviest empty
    // square and the lightest piece. For sign -1 the other way round.
    std::int32_t piece[4], landing[4];
    for (int k = 0; k < 4; ++k) {
      piece[k] = Unset;
      landing[k] = Unset;
      const auto& order = ByWeight[side][k];
      if (sign > 0) {
        for (int n = 0; n < 16; ++n)
          if (empty & Bit(order[n])) {
            landing[k] = w_[order[n]];
            break;
          }
      } else {
        for (int n = 15; n >= 0; --n)
          if (empty & Bit(order[n])) {
            landing[k] = -w_[order[n]];
            break;
          }
      }
    }
    for (Bits b = mover; b;) {
      const int i = PopLowest(b);
      Keep(piece[ClassOf(i)], -sign * w_[i]);
    }
    bound_ = Unset;
    for (int k = 0; k < 4; ++k) {
      nearPiece_[k] = std::max({piece[k], piece[k ^ 1], piece[k ^ 2]});
      const std::int32_t land = std::max({landing[k], landing[k ^ 1], landing[k ^ 2]});
      if (piece[k] != Unset && land != Unset) bound_ = std::max(bound_, piece[k] + land);
    }
  }

  // Bound for the child in which the other side left `freed`.
  std::int32_t After(int freed) const {
    const std::int32_t near = nearPiece_[ClassOf(freed)];
    if (near == Unset) return bound_;
    return std::max(bound_, near + sign_ * w_[freed]);
  }

  static constexpr std::int32_t Unset = std::numeric_limits<std::int32_t>::min() / 4;

 private:
  static void Keep(std::int32_t& best, std::int32_t v) { best = std::max(best, v); }

  const std::array<std::int32_t, 64>& w_;
  int sign_;
  std::int32_t bound_;
  std::int32_t nearPiece_[4];
};
