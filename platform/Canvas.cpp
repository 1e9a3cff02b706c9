/*
 * Carries out each drawing step on the 1x image and, when there is one, again on the 2x image with
 * all coordinates doubled. Draw and CopyRect go through Combine, which applies CopyMode; FillRect
 * paints directly and ignores it. A step that is not turned away early ends in Changed, so the
 * handler runs at most once per step, after both images have been drawn.
 */
#include "Canvas.h"

#include <QPainter>

#include "Bitmap.h"

namespace {
QPainter::CompositionMode CompositionFor(TCopyMode mode) {
  switch (mode) {
    case cmSrcAnd:
      return QPainter::RasterOp_SourceAndDestination;
    case cmSrcPaint:
      return QPainter::RasterOp_SourceOrDestination;
    case cmSrcCopy:
      break;
  }
  return QPainter::CompositionMode_Source;
}

// Size doubles along with position: a 3 x 2 area at (5, 4) becomes 6 x 4 at (10, 8).
QRect Doubled(const QRect& r) { return QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()); }

// A picture without a 2x image shows on a 2x surface with every pixel doubled,
// which keeps black and white masks black and white.
QImage PixelsDoubled(const QImage& image) {
  return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
}  // namespace

TCanvas::TCanvas(QImage& target, QImage& target2x, ChangeHandler changed)
    : target_(target), target2x_(target2x), changed_(std::move(changed)) {}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const QImage& image = picture.Image();
  if (image.isNull()) return;
  const QRect dest(QPoint(x, y), image.size());
  Combine(target_, dest, image, image.rect());
  if (!target2x_.isNull()) {
    const QImage source = picture.HasImageAt2x() ? picture.ImageAt2x() : PixelsDoubled(image);
    Combine(target2x_, Doubled(dest), source, source.rect());
  }
  Changed(dest);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  if (source.target_.isNull()) return;
  const QRect to = dest.ToQRect(), from = sourceRect.ToQRect();
  // Copying within one surface must read the pixels as they were before.
  const bool self = &source.target_ == &target_;
  Combine(target_, to, self ? target_.copy(from) : source.target_,
          self ? QRect(QPoint(0, 0), from.size()) : from);
  if (!target2x_.isNull()) {
    if (!source.target2x_.isNull()) {
      Combine(target2x_, Doubled(to), self ? target2x_.copy(Doubled(from)) : source.target2x_,
              self ? QRect(QPoint(0, 0), from.size() * 2) : Doubled(from));
    } else {
      // Only the part inside from is cut out and doubled, so the source rectangle starts at (0, 0)
      // again instead of at Doubled(from).
      const QImage doubled = PixelsDoubled(source.target_.copy(from));
      Combine(target2x_, Doubled(to), doubled, doubled.rect());
    }
  }
  Changed(to);
}

void TCanvas::FillRect(const TRect& rect) {
  const QRect r = rect.ToQRect().normalized();
  if (target_.isNull() || r.isEmpty()) return;
  // The outline is one pixel of the 1x surface: two on the 2x one.
  auto fill = [this](QImage& image, const QRect& area, int line) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Brush.Color);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), line), Pen.Color);
    painter.fillRect(QRect(area.left(), area.bottom() - line + 1, area.width(), line), Pen.Color);
    painter.fillRect(QRect(area.left(), area.top(), line, area.height()), Pen.Color);
    painter.fillRect(QRect(area.right() - line + 1, area.top(), line, area.height()), Pen.Color);
  };
  fill(target_, r, 1);
  if (!target2x_.isNull()) fill(target2x_, Doubled(r), 2);
  Changed(r);
}

void TCanvas::Combine(QImage& target, const QRect& dest, const QImage& source, const QRect& sourceRect) {
  if (target.isNull() || source.isNull() || dest.isEmpty() || sourceRect.isEmpty()) return;
  QPainter painter(&target);
  painter.setCompositionMode(CompositionFor(CopyMode));
  painter.drawImage(dest, source, sourceRect);
}

void TCanvas::Changed(const QRect& area) {
  // The area comes in 1x coordinates and may reach past the image; a step wholly outside it, or on
  // a null image, is not reported.
  const QRect visible = area.intersected(target_.rect());
  if (changed_ && !visible.isEmpty()) changed_(visible);
}
