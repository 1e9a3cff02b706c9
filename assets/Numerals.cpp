#include "Numerals.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Strokes through the middles of the 5x7 cell's pixels: x 0..4, y 0..6, the
// same shapes as the pixel digits.
QPainterPath Digit(int digit) {
  QPainterPath p;
  switch (digit) {
    case 1:
      p.moveTo(0.9, 1.1);
      p.lineTo(2, 0);
      p.lineTo(2, 6);
      p.moveTo(0.9, 6);
      p.lineTo(3.1, 6);
      break;
    case 2:
      p.moveTo(0, 1.2);
      p.cubicTo(0.3, -0.4, 3.7, -0.4, 4, 1.3);
      p.cubicTo(4.2, 2.8, 1.5, 4.2, 0, 6);
      p.lineTo(4, 6);
      break;
    case 3:
      p.moveTo(0, 0);
      p.lineTo(4, 0);
      p.lineTo(2, 2.3);
      p.cubicTo(3.6, 2.3, 4.2, 3.4, 4, 4.6);
      p.cubicTo(3.8, 6.3, 0.7, 6.4, 0, 5);
      break;
    case 4:
      p.moveTo(3, 6);
      p.lineTo(3, 0);
      p.lineTo(0, 4);
      p.lineTo(4, 4);
      break;
    case 5:
      p.moveTo(4, 0);
      p.lineTo(0, 0);
      p.lineTo(0, 2.3);
      p.cubicTo(1.2, 1.8, 4.1, 1.9, 4, 4.3);
      p.cubicTo(3.9, 6.3, 0.7, 6.4, 0, 5);
      break;
    case 6:
      p.moveTo(3.2, 0);
      p.cubicTo(1.2, 0.3, 0, 2.2, 0, 4.3);
      p.addEllipse(QPointF(2, 4.4), 2, 1.6);
      break;
    case 7:
      p.moveTo(0, 0);
      p.lineTo(4, 0);
      p.cubicTo(2.6, 1.8, 1.2, 3.6, 1, 6);
      break;
    case 8:
      p.addEllipse(QPointF(2, 1.45), 1.7, 1.45);
      p.addEllipse(QPointF(2, 4.55), 2, 1.55);
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

void DrawSmoothNumeral(QImage& image, int scale, int digit, QPoint centre, const QColor& ink) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  // The cell's pixel (0, 0) is centre - (2, 3); strokes run through pixel middles.
  painter.translate(centre.x() - 2 + 0.5, centre.y() - 3 + 0.5);
  const QPainterPath path = Digit(digit);
  // Engraved: the dark cut below and right of every stroke, then the stroke.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 115), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path.translated(0.5, 0.5));
  painter.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}
