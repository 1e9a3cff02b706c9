#pragma once
// Drawing surfaces with the three raster copy modes the board drawing names.
// A canvas draws on a QImage it does not own (a bitmap's or a paint box's)
// and, when there is one, on the same surface at twice the resolution. Its
// coordinates are always those of the first: on the second every step works
// on the 2x pictures at doubled coordinates, so AND and OR stay exact.
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

class TBitmap;

// Delphi-style rectangle: Right and Bottom are exclusive, so
// Rect(0, 0, 330, 330) covers 330 x 330 pixels.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

// SRCCOPY, SRCAND and SRCPAINT: per pixel and per bit, destination := source,
// source AND destination, source OR destination.
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint };

struct TBrush {
  QColor Color = Qt::white;
};

struct TPen {
  QColor Color = Qt::black;
};

class TCanvas {
 public:
  // Called with the area a drawing step changed (already clipped to the image).
  using ChangeHandler = std::function<void(const QRect&)>;

  // target2x is a null image while the surface has no 2x image.
  TCanvas(QImage& target, QImage& target2x, ChangeHandler changed = {});
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TCopyMode CopyMode = cmSrcCopy;
  TBrush Brush;
  TPen Pen;

  // The whole picture at (x, y), unscaled, combined by CopyMode. An empty
  // picture draws nothing.
  void Draw(int x, int y, const TBitmap& picture);

  // sourceRect of source combined into dest by CopyMode (scaled only when the
  // two rectangles differ in size).
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

  // Interior in Brush.Color, one-pixel outline in Pen.Color; CopyMode unused.
  void FillRect(const TRect& rect);

  const QImage& Image() const { return target_; }
  const QImage& ImageAt2x() const { return target2x_; }

 private:
  void Combine(QImage& target, const QRect& dest, const QImage& source, const QRect& sourceRect);
  void Changed(const QRect& area);

  QImage& target_;
  QImage& target2x_;
  ChangeHandler changed_;
};
