#include "Bitmap.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "Errors.h"

TBitmap::TBitmap() : canvas_(image_) {}

void TBitmap::LoadFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(("Cannot open file " + fileName).toStdString());
  QImageReader reader(&file, "BMP");
  reader.setAutoDetectImageFormat(false);
  QImage loaded;
  if (!reader.read(&loaded)) throw EInvalidGraphic("Bitmap image is not valid");
  image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  if (image_.width() == width && image_.height() == height) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(Qt::white);
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
}
