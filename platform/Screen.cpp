#include "Screen.h"

#include <QGuiApplication>
#include <QPixmap>

#include "NameAt2x.h"

TScreen Screen;

void TScreen::SetCursorFromFile(int index, const QString& fileName) {
  std::optional<TCursorImage> cursor = ReadCursorFile(fileName);
  if (!cursor) {
    table_.erase(index);
    return;
  }
  Entry entry{std::move(*cursor), ReadCursorFile(NameAt2x(fileName))};
  // A 2x file of another size is no picture of this cursor.
  if (entry.at2x && entry.at2x->Image.size() != entry.at1x.Image.size() * 2) entry.at2x.reset();
  table_[index] = std::move(entry);
}

QCursor TScreen::CursorFor(int index) const {
  const auto found = table_.find(index);
  if (found == table_.end()) return QCursor(Qt::ArrowCursor);
  const Entry& entry = found->second;
  if (ratio_ <= 1 || !entry.at2x) {
    const TCursorImage& cursor = entry.at1x;
    return QCursor(QPixmap::fromImage(cursor.Image), cursor.HotSpot.x(), cursor.HotSpot.y());
  }
  // Between 1 and 2 the 2x picture is brought down smoothly to the size the
  // screen needs; a pixmap's device pixel ratio tells Qt its logical size.
  const QSize logical = entry.at1x.Image.size();
  QImage image = entry.at2x->Image;
  const QSize device = (QSizeF(logical) * ratio_).toSize();
  if (device != image.size()) image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(image);
  const qreal pixmapRatio = qreal(device.width()) / logical.width();
  pixmap.setDevicePixelRatio(pixmapRatio);
  // Qt takes the hot spot in logical pixels, but its X11 backend hands it to
  // the server unscaled, next to the image's device pixels.
  const QPointF hotSpot = QPointF(entry.at2x->HotSpot) / 2;
  const bool deviceHotSpot = QGuiApplication::platformName() == QLatin1String("xcb");
  const QPoint spot = (deviceHotSpot ? hotSpot * pixmapRatio : hotSpot).toPoint();
  return QCursor(pixmap, spot.x(), spot.y());
}

void TScreen::SetDevicePixelRatio(qreal ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  if (screenCursor_ != crDefault) QGuiApplication::changeOverrideCursor(CursorFor(screenCursor_));
}

void TScreen::SetScreenCursor(int index) {
  const bool overriding = screenCursor_ != crDefault;
  screenCursor_ = index;
  if (index == crDefault) {
    if (overriding) QGuiApplication::restoreOverrideCursor();
  } else if (overriding) {
    QGuiApplication::changeOverrideCursor(CursorFor(index));
  } else {
    QGuiApplication::setOverrideCursor(CursorFor(index));
  }
}
