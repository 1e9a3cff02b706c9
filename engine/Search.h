#pragma once
// The computer's search: a fixed-depth search in which every level, the
// opponent's included, takes the maximum. The side to move is always the side
// counted as 1. Its whole state lives in a context the caller owns, so
// searches on different boards never meet.
#include <cstdint>

#include "Board.h"

struct TSearchContext {
  std::uint16_t Depth = 0;          // level of the caller; 0 for the outermost call
  std::uint16_t MaxDepth = 0;       // depth limit: 3, 4 or 5 from the level menu
  std::int32_t BaseScore = 0;       // score before the last candidate move looked at
  TMove BestMove{};                 // best move of the outermost call; all zero when it has none
  std::uint64_t SearchEntries = 0;  // entries into the search, added up over the calls
};

// Value of the best move of `board` from the point of view of the side to
// move at the outermost level; INT32_MIN when no move obtains a value. Leaves
// the board and context.Depth as it found them.
std::int32_t SearchMove(TBoard& board, TSearchContext& context);
