#pragma once
// The computer's search exactly as the rules of play describe it, step by
// step: a flood fill per (piece, square) pair and Evaluate from scratch.
// Kept only as a yardstick and an oracle for the fast search.
#include <cstdint>

#include "Board.h"
#include "Search.h"

// Same contract as SearchMove: searches `board` in place and restores it,
// keeps its levels, base score, best move and entries in `context`.
std::int32_t LiteralSearchMove(TBoard& board, TSearchContext& context);
