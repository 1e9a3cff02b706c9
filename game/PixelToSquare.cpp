#include "PixelToSquare.h"

namespace {
constexpr int Margin = 13;
constexpr int SquareSize = 38;
constexpr int LastPixel = Margin + 8 * SquareSize - 1;  // 316

// Offset measured from the first pixel of square 1 towards square 8.
Byte Line(int offset) {
  if (offset < 0) return 0;
  if (offset > LastPixel - Margin) return 9;
  return static_cast<Byte>(offset / SquareSize + 1);
}
}  // namespace

// Columns grow to the right; rows grow upwards, from the bottom edge at 316.
TSquare PixelToSquare(int x, int y) { return {Line(x - Margin), Line(LastPixel - y)}; }
