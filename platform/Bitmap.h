#pragma once
// A picture held in memory: empty, or a QImage in Format_RGB32, with its own
// canvas. It may also hold the same picture at twice the resolution, for
// screens of twice the density; its canvas then draws on both. Not copyable:
// its canvas refers to its images.
#include <QImage>
#include <QString>

#include "Canvas.h"

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // Reads a BMP file. Throws EFOpenError("Cannot open file <name>") when the
  // file cannot be opened and EInvalidGraphic("Bitmap image is not valid")
  // when it is no readable BMP; the picture keeps its content then.
  // Beside "X.bmp" a readable "X@2x.bmp" of exactly twice the size becomes the
  // picture at 2x; without one the picture has none.
  void LoadFromFile(const QString& fileName);

  // New size; the old content stays at the top left, new area is white.
  // A zero or negative size empties the picture.
  void SetSize(int width, int height);

  // With `keep`, the picture also holds itself at 2x (white where new) and
  // drawing on its canvas draws on both; without, it drops its 2x image.
  void KeepImageAt2x(bool keep);
  bool HasImageAt2x() const { return !image2x_.isNull(); }

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }

  TCanvas& Canvas() { return canvas_; }
  const QImage& Image() const { return image_; }
  // A null image when the picture has none at 2x.
  const QImage& ImageAt2x() const { return image2x_; }

 private:
  QImage image_;
  QImage image2x_;
  TCanvas canvas_;
};
