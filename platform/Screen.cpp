#include "Screen.h"

#include <QGuiApplication>
#include <QPixmap>

TScreen Screen;

void TScreen::SetCursorFromFile(int index, const QString& fileName) {
  if (std::optional<TCursorImage> cursor = ReadCursorFile(fileName))
    table_[index] = std::move(*cursor);
  else
    table_.erase(index);
}

QCursor TScreen::CursorFor(int index) const {
  const auto found = table_.find(index);
  if (found == table_.end()) return QCursor(Qt::ArrowCursor);
  const TCursorImage& cursor = found->second;
  return QCursor(QPixmap::fromImage(cursor.Image), cursor.HotSpot.x(), cursor.HotSpot.y());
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
