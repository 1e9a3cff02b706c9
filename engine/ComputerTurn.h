#pragma once
// The computer's choice in a position held in the local player's view.
#include <cstdint>

#include "Board.h"

struct TComputerReply {
  bool Found = false;      // false: the computer has no legal move at all
  TMove Move{};            // in the local player's view; 1..8 when Found
  std::int32_t Value = 0;  // what the search returned
  std::uint64_t Entries = 0;
};

// Mirrors a copy of `board` so the computer's pieces count as 1, searches it
// to `maxDepth` and mirrors the chosen move back. The move is not made.
TComputerReply ChooseComputerMove(const TBoard& board, std::uint16_t maxDepth);
