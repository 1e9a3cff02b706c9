#include "Ending.h"

TGameEnd EndAfterMove(const TBoard& board, ShortInt mover, ShortInt judged) {
  if (mover != judged) return {};
  TGameEnd end = CheckGameEnd(board);
  // The end test speaks for side 1: won and lost change places for side -1.
  if (judged == -1 && (end.Outcome == 1 || end.Outcome == 2)) end.Outcome = Byte(3 - end.Outcome);
  return end;
}
