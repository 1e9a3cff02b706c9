#pragma once
// The "master" level: an engine of its own beside the three fixed-depth
// levels. It shares no state with them and never touches the caller's board:
// it takes a position and returns a move, so the window can run it on a
// worker thread.
#include <atomic>
#include <cstdint>

#include "Board.h"

// A position in any one player's view. Side 1's home corner is columns 1-4 x
// rows 1-3 and its target the mirror of it, as on every board.
struct TMasterPosition {
  TBoard Cells;                // [column][row], 1..8: 0, 1 or -1
  ShortInt Mover = 1;          // the side to move
  int MovesMade[2] = {};       // moves made so far by side 1 [0] and side -1 [1]
  bool HomeCornerRule = true;  // whether a piece left at home loses
  // The side whose moves the end test follows (Ending.h): the game is over
  // only after one of its moves, so it always gets the last move.
  ShortInt JudgedSide = 1;
};

struct TMasterLimits {
  int TimeMs = 1000;   // the answer comes within this time
  int FixedDepth = 0;  // above 0: exactly this deep and no clock, so results repeat
  int Threads = 0;     // searching threads for a timed search; 0: one per core, up to four
};

struct TMasterReply {
  bool Found = false;  // false: the mover has no legal move at all
  TMove Move{};        // in the position's own view
  int Depth = 0;       // the deepest search completed
  std::int32_t Score = 0;
  std::uint64_t Nodes = 0;
};

// `board` with `mover` to move: the one way from a board to an engine position.
TMasterPosition PositionFromBoard(const TBoard& board, ShortInt mover, int movesBySide1, int movesBySideMinus1,
                                  bool rule, ShortInt judged);

// The master's move. Setting `stop` from another thread makes it return at
// once with the best move found so far (callers that stop it discard that).
TMasterReply ChooseMasterMove(const TMasterPosition& position, const TMasterLimits& limits,
                              const std::atomic<bool>* stop = nullptr);
