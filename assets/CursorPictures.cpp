// The three screen cursors, 32x32 with alpha.
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr int kSize = 32;

QImage Blank(int scale) {
  QImage image(kSize * scale, kSize * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// The pointer is drawn pixel by pixel: at cursor size crisp beats smooth.
constexpr std::array<const char*, 21> kArrow{
    "O",
    "OO",
    "OWO",
    "OWWO",
    "OWWWO",
    "OWWWWO",
    "OWWWWWO",
    "OWWWWWWO",
    "OWWWWWWWO",
    "OWWWWWWWWO",
    "OWWWWWWWWWO",
    "OWWWWWWWWWWO",
    "OWWWWWWOOOOO",
    "OWWWOWWO",
    "OWWOOWWWO",
    "OWO..OWWO",
    "OO...OWWWO",
    "O.....OWWO",
    "......OWWWO",
    ".......OWWO",
    ".......OOO",
};

// Above 1x the pointer is a polygon through the middles of the outline pixels
// above, so its edges come out smooth rather than stepped.
QImage SmoothArrow(int scale) {
  QImage image = Blank(scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QPolygonF outline({{0.5, 0.5}, {11.5, 11.5}, {11.5, 12.5}, {7.5, 12.5}, {10.5, 19.0}, {9.5, 20.5},
                           {7.5, 20.5}, {4.5, 14.0}, {0.5, 17.5}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPolygon(outline.translated(2, 2));
  QLinearGradient ivory(0, 0, 0, 21);
  ivory.setColorAt(0, QColor(255, 250, 235));
  ivory.setColorAt(1, QColor(255, 208, 151));
  p.setBrush(ivory);
  p.setPen(QPen(QColor(24, 16, 8), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(outline);
  return image;
}

}  // namespace

CursorPicture ArrowCursor(int scale) {
  if (scale != 1) return {SmoothArrow(scale), QPoint(0, 0)};
  QImage image = Blank(1);
  // A soft shadow one pixel down and right, then the outlined ivory pointer.
  for (int y = 0; y < int(kArrow.size()); ++y)
    for (int x = 0; kArrow[y][x]; ++x)
      if (kArrow[y][x] != '.') image.setPixel(x + 2, y + 2, qRgba(0, 0, 0, 70));
  for (int y = 0; y < int(kArrow.size()); ++y)
    for (int x = 0; kArrow[y][x]; ++x) {
      const char c = kArrow[y][x];
      if (c == 'O') image.setPixel(x, y, qRgba(24, 16, 8, 255));
      if (c == 'W') image.setPixel(x, y, qRgba(255, 250 - 2 * y, 235 - 4 * y, 255));
    }
  return {image, QPoint(0, 0)};
}

CursorPicture BusyCursor(int scale) {
  QImage image = Blank(scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QColor wood(120, 72, 34), woodEdge(50, 28, 10), glassEdge(40, 40, 48);
  // Glass bulbs.
  QPainterPath glass;
  glass.moveTo(9, 6.5);
  glass.lineTo(23, 6.5);
  glass.cubicTo(23, 13, 18, 14, 17.2, 16);
  glass.cubicTo(18, 18, 23, 19, 23, 25.5);
  glass.lineTo(9, 25.5);
  glass.cubicTo(9, 19, 14, 18, 14.8, 16);
  glass.cubicTo(14, 14, 9, 13, 9, 6.5);
  p.setPen(QPen(glassEdge, 1.2));
  p.setBrush(QColor(230, 240, 250, 210));
  p.drawPath(glass);
  // Sand: what is left on top, the heap below and the falling thread.
  const QColor sand(232, 176, 60);
  p.setPen(Qt::NoPen);
  p.setBrush(sand);
  QPainterPath top;
  top.moveTo(11.5, 10.5);
  top.lineTo(20.5, 10.5);
  top.cubicTo(20, 13, 17, 14, 16, 15.5);
  top.cubicTo(15, 14, 12, 13, 11.5, 10.5);
  p.drawPath(top);
  QPainterPath heap;
  heap.moveTo(10, 25);
  heap.cubicTo(11, 21, 14, 19.5, 16, 19.5);
  heap.cubicTo(18, 19.5, 21, 21, 22, 25);
  heap.closeSubpath();
  p.drawPath(heap);
  p.fillRect(QRectF(15.5, 15.5, 1, 5), sand);
  // Wooden caps.
  p.setPen(QPen(woodEdge, 1));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(6.5, 3.5, 19, 3.5), 1.2, 1.2);
  p.drawRoundedRect(QRectF(6.5, 25, 19, 3.5), 1.2, 1.2);
  p.setPen(QPen(QColor(200, 150, 90), 1));
  p.drawLine(QPointF(8, 4.5), QPointF(24, 4.5));
  p.drawLine(QPointF(8, 26), QPointF(24, 26));
  p.end();
  return {image, QPoint(16, 16) * scale};
}

CursorPicture NoEntryCursor(int scale) {
  QImage image = Blank(scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QPointF centre(16.5, 16.5);  // the middle of pixel (16, 16), the hotspot
  const double radius = 10.5;
  const double d = radius * 0.7071;
  // A white rim and a milky inside keep the sign readable on dark wood and black stones.
  p.setPen(QPen(QColor(255, 255, 255, 235), 6.5));
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(centre, radius, radius);
  const QColor red(206, 22, 22);
  p.setPen(QPen(red, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(red, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
  p.end();
  return {image, QPoint(16, 16) * scale};
}
