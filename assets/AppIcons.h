// The application icon for menus and launchers, in the style of the window
// icon: a corner of the board with stones of both sides.
#pragma once

#include <QImage>
#include <QList>

// The hicolor sizes the icon is drawn at.
QList<int> AppIconSizes();

// The icon at one of AppIconSizes(), laid out for that size: small ones keep
// few, large squares and stones on dark squares only; large ones show more
// board, wood grain and shaded stones. ARGB, transparent outside the frame.
QImage AppIcon(int size);
