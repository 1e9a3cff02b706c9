#include "WoodGrain.h"

#include <numbers>

namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double Lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  return (Hash(x, y, seed) & 0xFFFFFF) / double(0x1000000);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
  const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

double FractalNoise(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + 101u * i) * amplitude;
    total += amplitude;
    x *= 2.03;
    y *= 2.03;
    amplitude *= 0.5;
  }
  return sum / total;
}

Rgb WoodAt(const WoodTone& tone, double along, double across, std::uint32_t seed) {
  // Growth lines run along the grain and wander slowly; fine pores add texture.
  const double wander = FractalNoise(along * 0.018, across * 0.06, seed, 4);
  const double phase = across * tone.lineFreq * 2 * std::numbers::pi + wander * tone.figure;
  const double line = std::pow(0.5 + 0.5 * std::sin(phase), 4.0);
  const double pores = FractalNoise(along * 0.35, across * 1.7, seed + 7u, 2);
  const double blotch = FractalNoise(along * 0.03, across * 0.03, seed + 13u, 3);
  Rgb c = Mix(tone.base, tone.late, 0.55 * line);
  return c * (0.93 + 0.10 * blotch + 0.06 * (pores - 0.5));
}
