#pragma once
// The corners and the home-corner rule. Side 1's home corner is columns 1-4 x
// rows 1-3 and side -1's the mirror of it; each side's target is the other's
// home. Everything that knows a corner (the setup, the end test, the rule,
// the engines' tables, the board picture) asks here.
//
// The rule: a side that still has a piece in its own home corner after its
// 40th move, or after any later move of its own, loses. Without it one piece
// left at home blocks the other side's target corner for good and the game
// can never end.
#include "Board.h"

inline constexpr int HomeCornerColumns = 4;
inline constexpr int HomeCornerRows = 3;
inline constexpr int HomeCornerMoveLimit = 40;

// Whether (column, row) lies in side 1's home corner.
constexpr bool InHomeCorner(int column, int row) {
  return column >= 1 && column <= HomeCornerColumns && row >= 1 && row <= HomeCornerRows;
}
// Whether (column, row) lies in the home corner of `side` (1 or -1).
constexpr bool InHomeCornerOf(ShortInt side, int column, int row) {
  return side == 1 ? InHomeCorner(column, row) : InHomeCorner(9 - column, 9 - row);
}
// The target corner of `side` is the other side's home.
constexpr bool InTargetCornerOf(ShortInt side, int column, int row) {
  return InHomeCornerOf(ShortInt(-side), column, row);
}

// Pieces of `side` (1 or -1) standing in its own home corner.
int PiecesAtHome(const TBoard& board, ShortInt side);

// Whether `side`, which has just made its `movesMade`-th move, loses by the rule.
bool BreaksHomeCornerRule(const TBoard& board, ShortInt side, int movesMade);
