#pragma once
// Static score of a board for the side whose pieces are 1.
#include <cstdint>

#include "Board.h"

// WeightTable[row][column], 1-based, in side 1's orientation; row and column 0 unused.
inline constexpr ShortInt WeightTable[9][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 5, 10, 4, 1, 1, 0},
    {0, 2, 5, 10, 15, 5, 4, 5, 0},
    {0, 10, 15, 25, 20, 40, 20, 10, 5},
    {0, 20, 25, 40, 45, 50, 30, 20, 10},
    {0, 3, 15, 40, 60, 65, 66, 65, 60},
    {0, 5, 10, 30, 67, 92, 93, 94, 95},
    {0, 0, 10, 20, 65, 94, 96, 97, 96},
    {0, 0, 0, 10, 60, 95, 96, 96, 99},
};

std::int32_t Evaluate(const TBoard& board);
