#include "Placement.h"

namespace {
// The least shift along one axis that puts [start, start + length) inside
// [first, first + room), or that puts it at `first` when it cannot fit.
int Shift(int start, int length, int first, int room) {
  if (start + length > first + room) start = first + room - length;
  return start < first ? first : start;
}
}  // namespace

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
  return {Shift(frame.left(), frame.width(), available.left(), available.width()),
          Shift(frame.top(), frame.height(), available.top(), available.height())};
}
