/*
 * Sums table weights over the board; pieces of -1 are subtracted, read at the mirrored square.
 */
#include "Evaluate.h"

std::int32_t Evaluate(const TBoard& board) {
  std::int32_t score = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      if (board[c][r] == 1) score += WeightTable[r][c];
      if (board[c][r] == -1) score -= WeightTable[9 - r][9 - c];
    }
  return score;
}
