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
}  // namespace

TCanvas::TCanvas(QImage& target, ChangeHandler changed) : target_(target), changed_(std::move(changed)) {}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const QImage& image = picture.Image();
  if (image.isNull()) return;
  Combine(QRect(QPoint(x, y), image.size()), image, image.rect());
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  if (source.target_.isNull()) return;
  // Copying within one surface must read the pixels as they were before.
  if (&source.target_ == &target_) {
    const QRect from = sourceRect.ToQRect();
    const QImage snapshot = target_.copy(from);
    Combine(dest.ToQRect(), snapshot, QRect(QPoint(0, 0), from.size()));
    return;
  }
  Combine(dest.ToQRect(), source.target_, sourceRect.ToQRect());
}

void TCanvas::FillRect(const TRect& rect) {
  const QRect r = rect.ToQRect().normalized();
  if (target_.isNull() || r.isEmpty()) return;
  {
    QPainter painter(&target_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(r, Brush.Color);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Pen.Color);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Pen.Color);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Pen.Color);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Pen.Color);
  }
  Changed(r);
}

void TCanvas::Combine(const QRect& dest, const QImage& source, const QRect& sourceRect) {
  if (target_.isNull() || source.isNull() || dest.isEmpty() || sourceRect.isEmpty()) return;
  {
    QPainter painter(&target_);
    painter.setCompositionMode(CompositionFor(CopyMode));
    painter.drawImage(dest, source, sourceRect);
  }
  Changed(dest);
}

void TCanvas::Changed(const QRect& area) {
  const QRect visible = area.intersected(target_.rect());
  if (changed_ && !visible.isEmpty()) changed_(visible);
}
