#include "CursorFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {
// A cursor is a few kilobytes; anything far larger is no cursor of ours.
constexpr qint64 MaxCursorFileSize = 1 << 20;
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;

// Little-endian 16-bit field; callers have checked the size.
int Word(const QByteArray& data, int offset) {
  return static_cast<uchar>(data[offset]) | static_cast<uchar>(data[offset + 1]) << 8;
}
}  // namespace

// The directory is read here because Qt's icon reader drops the hot spot,
// which a cursor's directory entry keeps where an icon keeps its planes and
// bit count.
std::optional<TCursorImage> ReadCursorFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.read(MaxCursorFileSize + 1);
  if (data.size() < DirectorySize + EntrySize || data.size() > MaxCursorFileSize) return std::nullopt;
  const bool isCursorFile = Word(data, 0) == 0 && Word(data, 2) == 2 && Word(data, 4) >= 1;
  if (!isCursorFile) return std::nullopt;
  const QPoint hotSpot(Word(data, DirectorySize + 4), Word(data, DirectorySize + 6));

  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "cur");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;

  TCursorImage cursor;
  cursor.Image = image.convertToFormat(QImage::Format_ARGB32);
  cursor.HotSpot = QPoint(qBound(0, hotSpot.x(), image.width() - 1), qBound(0, hotSpot.y(), image.height() - 1));
  return cursor;
}
