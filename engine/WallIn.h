#pragma once
// How far a piece left at home is from getting out, and whether it can get
// out at all. A piece the other side has walled in with pieces settled in
// their target (this side's home) never gets out: with the home-corner rule
// that is a lost game, though the loss comes only at the 40th move, far
// beyond any search. The evaluation reads it here so the master leaves home
// in time and walls in an opponent that lingers.
#include "MasterPosition.h"

namespace master {

inline constexpr int NoWayOut = 99;

// The fewest own moves that take the piece on `square` out of `home`, steps
// and jump chains alike, with `blockers` standing still; NoWayOut when none
// does.
constexpr int MovesOut(int square, Bits home, Bits blockers) {
  const Bits occupied = blockers & ~Bit(square);
  Bits reached = Bit(square), frontier = reached;
  for (int moves = 1; moves <= 12; ++moves) {
    Bits jumped = 0;
    for (Bits from = frontier; from;) {
      from = Jumps(from, occupied) & ~jumped;
      jumped |= from;
    }
    const Bits next = ((Neighbours(frontier) & ~occupied) | jumped) & ~reached;
    if (next & ~home) return moves;
    if (!next) return NoWayOut;
    reached |= next;
    frontier = next;
  }
  return NoWayOut;
}

}  // namespace master
