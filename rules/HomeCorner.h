#pragma once
// The home-corner rule: a side that still has a piece in its own home corner after its
// 40th move, or after any later move of its own, loses. Without it one piece
// left at home blocks the other side's target corner for good and the game
// can never end.
#include "Board.h"
#include "Corners.h"

inline constexpr int HomeCornerMoveLimit = 40;

// Pieces of `side` (1 or -1) standing in its own home corner.
int PiecesAtHome(const TBoard& board, ShortInt side);

// Whether `side`, which has just made its `movesMade`-th move, loses by the rule.
bool BreaksHomeCornerRule(const TBoard& board, ShortInt side, int movesMade);
