// Deterministic noise and wood grain: the same picture on every build.
#pragma once

#include "Colour.h"

#include <cstdint>

double ValueNoise(double x, double y, std::uint32_t seed);  // 0..1, smooth
double FractalNoise(double x, double y, std::uint32_t seed, int octaves);

struct WoodTone {
  Rgb base;         // the wood's mean colour
  Rgb late;         // colour of the dark growth lines
  double lineFreq;  // growth lines per pixel across the grain
  double figure;    // how strongly the lines wave
};

// Colour of the wood at (along, across) the grain; seed picks the plank.
Rgb WoodAt(const WoodTone& tone, double along, double across, std::uint32_t seed);
