#include "Bitmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "Density.h"
#include "Errors.h"
#include "NameAt2x.h"

namespace {
// Nothing when the file is missing or no readable BMP.
QImage ReadBmp(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file, "BMP");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
  // Qt marks a file named "@2x" as of ratio 2, and a painter on it would then
  // double every coordinate: the canvas keeps device pixels itself.
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

TBitmap::TBitmap() : canvas_(image_, image2x_) {}

void TBitmap::LoadFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(QCoreApplication::translate("Errors", "Cannot open file %1").arg(fileName).toStdString());
  QImageReader reader(&file, "BMP");
  reader.setAutoDetectImageFormat(false);
  QImage loaded;
  if (!reader.read(&loaded))
    throw EInvalidGraphic(QCoreApplication::translate("Errors", "Bitmap image is not valid").toStdString());
  image_ = loaded.convertToFormat(QImage::Format_RGB32);
  // A 2x file of any other size belongs to some other picture.
  const QImage at2x = ReadBmp(NameAt2x(fileName));
  image2x_ = at2x.size() == image_.size() * 2 ? at2x : QImage();
}

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    image2x_ = QImage();
    return;
  }
  if (image_.width() == width && image_.height() == height) return;
  image_ = Resized(image_, QSize(width, height), Qt::white);
  if (!image2x_.isNull()) image2x_ = Resized(image2x_, QSize(2 * width, 2 * height), Qt::white);
}

void TBitmap::KeepImageAt2x(bool keep) {
  if (!keep || image_.isNull()) {
    image2x_ = QImage();
  } else if (image2x_.isNull()) {
    image2x_ = Resized(QImage(), image_.size() * 2, Qt::white);
  }
}
