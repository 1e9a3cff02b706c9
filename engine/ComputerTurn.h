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

// Mirrors the Board so the computer's pieces count as 1, searches to
// `maxDepth`, mirrors back. The Board is left as it was; the move is not made.
TComputerReply ChooseComputerMove(std::uint16_t maxDepth);
