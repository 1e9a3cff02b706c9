// Round stones with a rolled rim and an engraved ring, lit from the top left.
// Anti-aliasing cannot blend with a board the picture never sees, so the edge
// pixels blend into a dark outline colour instead; the mask stays binary.
#include "Artwork.h"
#include "Colour.h"

namespace {

constexpr int kSize = 38;
constexpr double kCentre = 19.0;
constexpr double kRadius = 15.5;
constexpr int kSamples = 4;  // per axis, for the edge coverage and shading

struct StoneLook {
  Rgb body;        // lit colour of the top face
  Rgb rim;         // colour of the rolled rim
  Rgb outline;     // what the partly covered edge pixels blend into
  double ambient;  // share of light that reaches the shadow side
  double gloss;    // strength of the specular highlight
  double shine;    // its tightness
};

const StoneLook kWhiteStone{{244, 238, 222}, {226, 216, 194}, {70, 60, 50}, 0.42, 0.60, 30};
const StoneLook kBlackStone{{52, 50, 58}, {44, 42, 50}, {8, 8, 10}, 0.50, 1.10, 22};
const StoneLook kWhiteSelected{{250, 228, 160}, {255, 178, 24}, {110, 60, 0}, 0.55, 0.75, 30};
const StoneLook kBlackSelected{{74, 60, 40}, {255, 170, 20}, {90, 50, 0}, 0.55, 0.85, 40};

// Height of the stone's surface at distance r (in radii) from its centre.
double Height(double r) {
  constexpr double kRimStart = 0.78, kRimRadius = 1.0 - kRimStart;
  double h = 0.30 - 0.06 * r * r;                            // gently domed face
  const double g = (r - 0.62) / 0.045;
  h -= 0.030 * std::exp(-g * g);                             // engraved ring
  if (r > kRimStart) {                                       // rolled rim
    const double e = std::min(r - kRimStart, kRimRadius * 0.999);
    h -= kRimRadius - std::sqrt(kRimRadius * kRimRadius - e * e);
  }
  return h;
}

Rgb Shade(const StoneLook& look, double dx, double dy) {
  const double r = std::hypot(dx, dy);
  constexpr double kStep = 1e-3;
  const double slope = (Height(r + kStep) - Height(r - kStep)) / (2 * kStep);
  const double ux = r > 0 ? dx / r : 0, uy = r > 0 ? dy / r : 0;
  double nx = -slope * ux, ny = -slope * uy, nz = 1;
  const double nLen = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= nLen, ny /= nLen, nz /= nLen;
  const double lx = -0.50, ly = -0.62, lz = 0.61;            // light: up and to the left
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  const double hx = lx, hy = ly, hz = lz + 1;                // half vector towards the eye
  const double hLen = std::sqrt(hx * hx + hy * hy + hz * hz);
  const double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hLen), look.shine);
  const Rgb surface = Mix(look.body, look.rim, std::clamp((r - 0.74) / 0.08, 0.0, 1.0));
  const Rgb lit = surface * (look.ambient + (1 - look.ambient) * 1.25 * diffuse);
  return lit + Rgb{255, 255, 250} * (look.gloss * specular);
}

// Fraction of the pixel (x, y) covered by the stone, on a picture drawn
// `scale` times larger than 1x.
double Coverage(int x, int y, int scale) {
  int inside = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx) {
      const double px = x + (sx + 0.5) / kSamples - kCentre * scale, py = y + (sy + 0.5) / kSamples - kCentre * scale;
      inside += std::hypot(px, py) < kRadius * scale;
    }
  return inside / double(kSamples * kSamples);
}

bool InShape(int x, int y, int scale) { return Coverage(x, y, scale) >= 0.5; }

// A binary mask cannot darken the board by half, but blacking out every other
// pixel of the shadow does the same to the eye, and stays binary.
bool InShadow(int x, int y, int scale) {
  return !InShape(x, y, scale) && (x + y) % 2 == 0 && InShape(x - 2 * scale, y - 2 * scale, scale);
}

QImage Stone(const StoneLook& look, int scale) {
  const int side = kSize * scale;
  const double centre = kCentre * scale, radius = kRadius * scale;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (!InShape(x, y, scale)) continue;
      Rgb sum;
      int n = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = x + (sx + 0.5) / kSamples - centre, py = y + (sy + 0.5) / kSamples - centre;
          if (std::hypot(px, py) >= radius) continue;  // the same test as Coverage
          sum = sum + Shade(look, px / radius, py / radius);
          ++n;
        }
      const double coverage = n / double(kSamples * kSamples);
      image.setPixel(x, y, ToQRgb(Mix(look.outline, sum * (1.0 / n), coverage)));
    }
  return image;
}

}  // namespace

QImage PiecePicture(PieceColour colour, int scale) {
  return Stone(colour == PieceColour::White ? kWhiteStone : kBlackStone, scale);
}

QImage SelectedPiecePicture(PieceColour colour, int scale) {
  return Stone(colour == PieceColour::White ? kWhiteSelected : kBlackSelected, scale);
}

QImage PieceMask(PieceColour, int scale) {
  // Both stones, plain and selected, share one round shape.
  const int side = kSize * scale;
  QImage mask(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      mask.setPixel(x, y, InShape(x, y, scale) || InShadow(x, y, scale) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return mask;
}
