#pragma once
// The way a piece went: for a jump move, the squares it landed on one after
// the other, so that the move can be shown hop by hop. Any shortest chain
// will do; the rules only ask that one exists.
#include <vector>

#include "Board.h"

// The landing squares of a shortest chain of jumps from `from` to `to` on the
// `board`, in order and ending with `to`; empty for a step (or when
// no chain leads there). The moving piece may stand on either square, so the
// path can be asked before or after the move. The board is not changed.
std::vector<TSquare> JumpPath(const TBoard& board, TSquare from, TSquare to);
