#pragma once
// Which board square lies under a pointer position on the board paint box.
#include "Board.h"

// The exact inverse of SquareToPixel: a pixel belongs to the square whose
// 38x38 picture holds it. The 13-pixel margin and anything beyond it (a
// captured pointer outside the box) give 0 on the left or bottom side and 9
// on the right or top side, never a square of 1..8.
TSquare PixelToSquare(int x, int y);

// A square of the board rather than a margin value.
constexpr bool OnBoard(TSquare square) {
  return square.Column >= 1 && square.Column <= 8 && square.Row >= 1 && square.Row <= 8;
}
