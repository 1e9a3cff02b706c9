#pragma once
// Whether a side can take its last pieces out of its home by force: within
// a few of its own moves, whatever the other side does between them. The
// evaluation sees a piece that can leave within the search as safe, so the
// search puts such an escape off while the jump chains elsewhere come first,
// and the other side, arriving in its target, closes it one square at a
// time; the master takes a forced escape while it is there (LeaveHomeFirst).
#include "MasterPosition.h"

namespace master {

// Moves the other side's answers are searched for at most, so an escape
// that cannot be proven quickly counts as none.
inline constexpr int EscapeBudget = 20'000;

// Puts first the moves of `list` after which the side to move of `p` gets
// every piece out of its home within `moves` of its own moves (this one
// included) against any answer, and returns how many they are. The other
// side may also pass: it nearly always has a move elsewhere. Only moves near
// the pieces at home are tried on either side, since the others change
// nothing there. `p` is as it was on return.
int KeepForcedEscapes(Position& p, Move* list, int count, int moves);

}  // namespace master
