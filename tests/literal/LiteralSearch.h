#pragma once
// The computer's search exactly as the rules of play describe it, step by
// step: a flood fill per (piece, square) pair and Evaluate from scratch.
// Kept only as a yardstick and an oracle for the fast search.
#include <cstdint>

// Uses the engine's globals Depth, MaxDepth, BaseScore and BestMove.
std::int32_t LiteralSearchMove();

// Entries into LiteralSearchMove since the last reset.
extern std::uint64_t LiteralEntries;
