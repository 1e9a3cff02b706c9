#pragma once
// A picture held in memory: empty, or a QImage in Format_RGB32, with its own
// canvas. Not copyable: its canvas refers to its image.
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
  void LoadFromFile(const QString& fileName);

  // New size; the old content stays at the top left, new area is white.
  // A zero or negative size empties the picture.
  void SetSize(int width, int height);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }

  TCanvas& Canvas() { return canvas_; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  TCanvas canvas_;
};
