#include "CursorWriter.h"

#include <QtEndian>

namespace {

void Put16(QByteArray& out, quint16 v) {
  const quint16 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 2);
}

void Put32(QByteArray& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

// Layout: ICONDIR (type 2 = cursor), one ICONDIRENTRY whose two "planes/bit
// count" words hold the hotspot, then a DIB of doubled height: the BGRA rows
// and the 1-bit AND mask, both bottom-up, the mask rows padded to 32 bits.
QByteArray CursorFileBytes(const CursorPicture& cursor) {
  const QImage image = cursor.image.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  const int maskStride = (w + 31) / 32 * 4;
  const quint32 pixelBytes = w * h * 4, maskBytes = maskStride * h;
  const quint32 headerBytes = 40, dataOffset = 6 + 16;

  QByteArray out;
  Put16(out, 0);
  Put16(out, 2);
  Put16(out, 1);
  out.append(char(w < 256 ? w : 0));
  out.append(char(h < 256 ? h : 0));
  out.append(char(0));  // no palette
  out.append(char(0));
  Put16(out, quint16(cursor.hotspot.x()));
  Put16(out, quint16(cursor.hotspot.y()));
  Put32(out, headerBytes + pixelBytes + maskBytes);
  Put32(out, dataOffset);

  Put32(out, headerBytes);
  Put32(out, w);
  Put32(out, 2 * h);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, pixelBytes + maskBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);

  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = image.pixel(x, y);
      out.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p))).append(char(qAlpha(p)));
    }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}
