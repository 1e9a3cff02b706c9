/*
 * Tries each move of the pieces marked 1 on one shared board, flipping it so the deeper level sees
 * the other side as 1, and undoes everything on return.
 */
#include "LiteralSearch.h"

#include <limits>

#include "Evaluate.h"
#include "Legality.h"

std::int32_t LiteralSearchMove(TBoard& Board, TSearchContext& context) {
  ++context.SearchEntries;
  ++context.Depth;
  std::int32_t best = std::numeric_limits<std::int32_t>::min();
  TMove bestHere{};
  TSquare pieces[13];
  int slot = 1;
  for (Byte c = 1; c <= 8; ++c)
    for (Byte r = 1; r <= 8; ++r)
      if (Board[c][r] == 1 && slot <= 12) pieces[slot++] = {c, r};

  for (int k = 1; k < slot; ++k) {
    const TSquare from = pieces[k];
    for (Byte c = 1; c <= 8; ++c)
      for (Byte r = 1; r <= 8; ++r) {
        if (Board[c][r] != 0 || !IsLegalMove(Board, from.Column, from.Row, c, r)) continue;
        // Taken afresh for each move, since the recursion overwrites it.
        context.BaseScore = Evaluate(Board);
        MovePiece(Board, from.Column, from.Row, c, r);
        std::int32_t v;
        // Goes deeper only if the move loses at most one point: from 10, 9 continues, 8 is scored
        // here.
        if (context.Depth < context.MaxDepth && Evaluate(Board) - context.BaseScore >= -1) {
          FlipBoard(Board);
          v = LiteralSearchMove(Board, context);
          FlipBoard(Board);
        } else {
          v = (context.Depth % 2 == 1) ? Evaluate(Board) : -Evaluate(Board);
        }
        if (v > best) {
          best = v;
          bestHere = {from.Column, from.Row, c, r};
        }
        MovePiece(Board, c, r, from.Column, from.Row);
      }
  }
  --context.Depth;
  // Stored last because deeper levels write it too; all zeros without a legal move.
  context.BestMove = bestHere;
  return best;
}
