// The board's engraved numerals drawn as strokes, for pictures above 1x, where
// the hand-set 5x7 pixel digits would only come out as blocks.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Digit 1..8 in the 5x7 cell whose middle pixel is `centre` (1x pixels), on a
// picture drawn `scale` times larger; `ink` is the colour of the strokes.
void DrawSmoothNumeral(QImage& image, int scale, int digit, QPoint centre, const QColor& ink);
