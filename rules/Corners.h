#pragma once
// Where the corners are. Side 1's home corner is columns 1-4 x rows 1-3 and
// side -1's the mirror of it; each side's target is the other's home.
// Everything that knows a corner (the setup, the end test, the rule, the
// engines' tables, the board picture) asks here.

inline constexpr int HomeCornerColumns = 4;
inline constexpr int HomeCornerRows = 3;

// Whether (column, row) lies in side 1's home corner.
constexpr bool InHomeCorner(int column, int row) {
  return column >= 1 && column <= HomeCornerColumns && row >= 1 && row <= HomeCornerRows;
}
// Whether (column, row) lies in the home corner of `side` (1 or -1).
constexpr bool InHomeCornerOf(int side, int column, int row) {
  return side == 1 ? InHomeCorner(column, row) : InHomeCorner(9 - column, 9 - row);
}
// The target corner of `side` is the other side's home.
constexpr bool InTargetCornerOf(int side, int column, int row) {
  return InHomeCornerOf(-side, column, row);
}

