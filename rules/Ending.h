#pragma once
// When a game is over. The end test follows the moves of one side only, as
// the game against the computer has it (the test runs after the player's own
// moves): that side filling its target corner ends the game at once, while
// the other side's filling is seen after the judged side's next move, which
// draws when it fills its corner too. So the side not judged never gets a
// last move, and the judged side always does.
//
// The window judges after the local player's moves; the engines' games and
// searches name the side they judge (the side that moved first, as in the
// window's game against the computer), so every place that ends a game ends
// it the same way.
#include "Board.h"

// After a move of `mover`, the end test's outcome in `judged`'s view: 1 the
// judged side won, 2 it lost, 3 drawn; nothing when `mover` is not `judged`.
TGameEnd EndAfterMove(const TBoard& board, ShortInt mover, ShortInt judged);
