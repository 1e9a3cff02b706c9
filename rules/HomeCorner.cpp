#include "HomeCorner.h"

int PiecesAtHome(const TBoard& board, ShortInt side) {
  int count = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (board[c][r] == side && InHomeCornerOf(side, c, r)) ++count;
  return count;
}

bool BreaksHomeCornerRule(const TBoard& board, ShortInt side, int movesMade) {
  return movesMade >= HomeCornerMoveLimit && PiecesAtHome(board, side) > 0;
}
