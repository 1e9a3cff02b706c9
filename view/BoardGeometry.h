#pragma once
// Where the squares are on the board paint box, and which square a pixel
// belongs to. Drawing, the pointer, the keyboard frame and the accessible
// board all ask here, so that they cannot disagree by a pixel.
#include <QPoint>
#include <QRect>

#include "Board.h"

// A 13-pixel frame around 8 x 8 squares of 38 pixels; row 1 at the bottom.
constexpr int BoardMargin = 13;
constexpr int SquareSize = 38;
constexpr int BoardLastPixel = BoardMargin + 8 * SquareSize - 1;  // 316

// Top-left pixel of a square: x = 38*column - 25, y = 317 - 38*row.
constexpr QPoint SquareToPixel(Byte column, Byte row) {
  return {BoardMargin + SquareSize * (column - 1), BoardLastPixel + 1 - SquareSize * row};
}

// The 38x38 area a square's picture covers.
constexpr QRect SquareRect(TSquare square) {
  return QRect(SquareToPixel(square.Column, square.Row), QSize(SquareSize, SquareSize));
}

namespace BoardGeometryDetail {
// Offset measured from the first pixel of square 1 towards square 8.
constexpr Byte Line(int offset) {
  if (offset < 0) return 0;
  if (offset > BoardLastPixel - BoardMargin) return 9;
  return static_cast<Byte>(offset / SquareSize + 1);
}
}  // namespace BoardGeometryDetail

// The exact inverse of SquareToPixel: a pixel belongs to the square whose
// 38x38 picture holds it. The 13-pixel margin and anything beyond it (a
// captured pointer outside the box) give 0 on the left or bottom side and 9
// on the right or top side, never a square of 1..8.
constexpr TSquare PixelToSquare(int x, int y) {
  return {BoardGeometryDetail::Line(x - BoardMargin), BoardGeometryDetail::Line(BoardLastPixel - y)};
}

