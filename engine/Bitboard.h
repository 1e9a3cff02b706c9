#pragma once
// What the engines add to the square sets of the rules: the weight table by
// square index and a bit count.
#include <array>
#include <cstdint>

#include "Evaluate.h"
#include "SquareSets.h"

// Weights by square index, for the side that started in the bottom-left
// corner (0) and for the other side (1), both seen from the first.
inline constexpr auto Weights = [] {
  std::array<std::array<std::int32_t, 64>, 2> w{};
  for (int i = 0; i < 64; ++i) {
    w[0][i] = WeightTable[RowOf(i)][ColumnOf(i)];
    w[1][Mirror(i)] = w[0][i];
  }
  return w;
}();

// Baseline x86-64 has no popcount instruction; this avoids a library call.
constexpr int CountBits(Bits b) {
  b = b - ((b >> 1) & 0x5555555555555555ULL);
  b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
  b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return int((b * 0x0101010101010101ULL) >> 56);
}
