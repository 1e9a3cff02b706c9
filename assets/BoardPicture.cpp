// The empty board: inlaid maple and walnut squares in a walnut frame with a
// brass line, numbered like the status bar counts squares (column, row).
#include "Artwork.h"
#include "BoardWoods.h"
#include "Corners.h"
#include "Numerals.h"

#include <array>

namespace {

constexpr int kSize = 330;
constexpr int kMargin = 13;
constexpr int kSquare = 38;

const Rgb kNumeral{236, 206, 140};

// 5x7 numerals 1..8, one string per row.
constexpr std::array<std::array<const char*, 7>, 8> kDigits{{
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
}};

// (x, y) is the picture's pixel, which sets the bevels; (gx, gy) where its
// wood grain is sampled, the same point at 1x and finer at 2x.
Rgb FramePixel(int x, int y, double gx, double gy) {
  const int fromLeft = x, fromTop = y, fromRight = kSize - 1 - x, fromBottom = kSize - 1 - y;
  const int depth = std::min({fromLeft, fromTop, fromRight, fromBottom});
  // Mitred corners: each pixel belongs to the nearest side, grain along it.
  const bool horizontal = std::min(fromTop, fromBottom) <= std::min(fromLeft, fromRight);
  const bool litSide = horizontal ? fromTop <= fromBottom : fromLeft <= fromRight;
  Rgb c = horizontal ? WoodAt(kFrameWood, gx, gy, fromTop <= fromBottom ? 11 : 12)
                     : WoodAt(kFrameWood, gy, gx, fromLeft <= fromRight ? 13 : 14);
  c = c * (litSide ? 1.12 : 0.86);
  switch (depth) {
    case 0: return c * 0.45;
    case 1: return c * (litSide ? 1.55 : 0.75);
    case 2: return c * (litSide ? 1.30 : 0.85);
    case 10: return c * 0.55;
    case 11: return kBrass * (litSide ? 0.85 : 1.05);
    case 12: return c * 0.40;
    default: return c;
  }
}

// Both home corners are tinted.
bool InEitherHomeCorner(int column, int row) { return InHomeCornerOf(1, column, row) || InHomeCornerOf(-1, column, row); }

// (px, py) is the pixel inside the square, (gx, gy) the grain's sample point.
Rgb SquarePixel(int column, int row, int px, int py, double gx, double gy) {
  const bool dark = (column + row) % 2 == 0;  // (1, 1) is dark, as on a chessboard
  const auto seed = static_cast<std::uint32_t>(column * 16 + row);
  Rgb c = WoodAt(dark ? kWalnut : kMaple, gx + 57.0 * column, gy + 31.0 * row, seed);
  if (InEitherHomeCorner(column, row)) c = Mix(c, dark ? Rgb{130, 60, 40} : Rgb{244, 172, 124}, 0.35);
  // A faint seam around each inlaid square.
  if (px == 0 || py == 0) c = c * 1.05;
  if (px == kSquare - 1 || py == kSquare - 1) c = c * 0.90;
  return c;
}

// The frame casts a short shadow onto the squares below and right of it;
// (x, y) in 1x pixels, fractional at 2x for a smoother fall-off.
double FrameShadow(double x, double y) {
  const double d = std::max(0.0, std::min(x - kMargin, y - kMargin));
  return d < 3 ? 0.80 + 0.065 * d : 1.0;
}

void DrawNumeral(QImage& image, int digit, int centreX, int centreY) {
  const auto& rows = kDigits[digit - 1];
  // Engraved: first the dark cut below-right of every stroke, then the strokes.
  for (int pass = 0; pass < 2; ++pass)
    for (int dy = 0; dy < 7; ++dy)
      for (int dx = 0; dx < 5; ++dx) {
        if (rows[dy][dx] != '#') continue;
        const int x = centreX - 2 + dx, y = centreY - 3 + dy;
        if (pass == 0)
          image.setPixel(x + 1, y + 1, ToQRgb(FromQRgb(image.pixel(x + 1, y + 1)) * 0.55));
        else
          image.setPixel(x, y, ToQRgb(kNumeral));
      }
}

}  // namespace

QImage BoardPicture(int scale) {
  const int side = kSize * scale;
  QImage image(side, side, QImage::Format_RGB32);
  for (int dy = 0; dy < side; ++dy)
    for (int dx = 0; dx < side; ++dx) {
      // Lines, seams and squares keep their 1x pixels; the wood is sampled at
      // the middle of each device pixel, which at 1x is the pixel itself.
      const int x = dx / scale, y = dy / scale;
      const double gx = (dx + 0.5) / scale - 0.5, gy = (dy + 0.5) / scale - 0.5;
      const bool inSquares = x >= kMargin && x < kSize - kMargin && y >= kMargin && y < kSize - kMargin;
      if (!inSquares) {
        image.setPixel(dx, dy, ToQRgb(FramePixel(x, y, gx, gy)));
        continue;
      }
      const int column = (x - kMargin) / kSquare + 1;
      const int row = 8 - (y - kMargin) / kSquare;
      const int px = (x - kMargin) % kSquare, py = (y - kMargin) % kSquare;
      const Rgb c = SquarePixel(column, row, px, py, px + (gx - x), py + (gy - y));
      image.setPixel(dx, dy, ToQRgb(c * FrameShadow(gx, gy)));
    }
  for (int n = 1; n <= 8; ++n) {
    const QPoint columnAt(38 * n - 6, kSize - 7), rowAt(6, 336 - 38 * n);  // under and left of the board
    if (scale == 1) {
      DrawNumeral(image, n, columnAt.x(), columnAt.y());
      DrawNumeral(image, n, rowAt.x(), rowAt.y());
    } else {
      DrawSmoothNumeral(image, scale, n, columnAt, QColor(ToQRgb(kNumeral)));
      DrawSmoothNumeral(image, scale, n, rowAt, QColor(ToQRgb(kNumeral)));
    }
  }
  return image;
}
