#pragma once
// The computer's search over the global Board: a fixed-depth search in which
// every level, the opponent's included, takes the maximum. The side to move is
// always the side counted as 1.
#include <cstdint>

#include "Board.h"

extern std::uint16_t Depth;       // level of the caller; 0 for the outermost call
extern std::uint16_t MaxDepth;    // depth limit: 3, 4 or 5 from the level menu
extern std::int32_t BaseScore;    // score before the last candidate move looked at
extern TMove BestMove;            // best move of the outermost call; all zero when it has none
extern std::uint64_t SearchEntries;  // entries into the search since the last reset

// Value of the best move from the point of view of the side to move at the
// outermost level; INT32_MIN when no move obtains a value. Leaves the Board
// as it found it.
std::int32_t SearchMove();
