#include "LiteralSearch.h"

#include <limits>

#include "Board.h"
#include "Evaluate.h"
#include "Legality.h"
#include "Search.h"

std::uint64_t LiteralEntries = 0;

std::int32_t LiteralSearchMove() {
  ++LiteralEntries;
  ++Depth;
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
        if (Board[c][r] != 0 || !IsLegalMove(from.Column, from.Row, c, r)) continue;
        BaseScore = Evaluate();
        MovePiece(from.Column, from.Row, c, r);
        std::int32_t v;
        if (Depth < MaxDepth && Evaluate() - BaseScore >= -1) {
          FlipBoard();
          v = LiteralSearchMove();
          FlipBoard();
        } else {
          v = (Depth % 2 == 1) ? Evaluate() : -Evaluate();
        }
        if (v > best) {
          best = v;
          bestHere = {from.Column, from.Row, c, r};
        }
        MovePiece(c, r, from.Column, from.Row);
      }
  }
  --Depth;
  BestMove = bestHere;
  return best;
}
