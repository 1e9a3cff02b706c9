// Floating-point colour arithmetic for the hand-shaded pictures.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }

inline int ClampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }
inline QRgb ToQRgb(Rgb c) { return qRgb(ClampByte(c.r), ClampByte(c.g), ClampByte(c.b)); }
inline QRgb ToQRgba(Rgb c, double alpha) {
  return qRgba(ClampByte(c.r), ClampByte(c.g), ClampByte(c.b), ClampByte(alpha * 255));
}
inline Rgb FromQRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
