#pragma once
// Keeping a window on its screen.
#include <QPoint>
#include <QRect>

// Where the top-left corner of a window frame goes so that the whole frame
// lies inside the available area of its screen: where it is when it fits,
// else moved the least distance that puts it inside. A frame larger than the
// area keeps its top and left edges on it, where the title bar and menu are.
QPoint FitOnScreen(const QRect& frame, const QRect& available);
