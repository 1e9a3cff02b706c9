#pragma once
// What the board must show, composed here straight from the picture files with
// plain AND and OR, at 1x or from the 2x files at 2x.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "Board.h"

// In device pixels: Qt would give a "@2x" file a device pixel ratio of 2.
inline QImage FilePicture(const QString& name) {
  QImage image(name, "BMP");
  image.setDevicePixelRatio(1);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Top-left pixel of a square, worked out apart from SquareToPixel, on a
// picture `scale` times the 1x size.
inline QPoint Corner(int column, int row, int scale = 1) {
  return QPoint(13 + (column - 1) * 38, 13 + (8 - row) * 38) * scale;
}

inline QRect SquareRect(int column, int row, int scale = 1) {
  return QRect(Corner(column, row, scale), QSize(38, 38) * scale);
}

inline QImage SquareOf(const QImage& image, int column, int row, int scale = 1) {
  return image.copy(SquareRect(column, row, scale));
}

// (destination AND mask) OR picture; a missing picture leaves the AND only.
inline void Sprite(QImage& destination, QPoint at, const QImage& mask, const QImage& picture) {
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      QRgb pixel = destination.pixel(at.x() + x, at.y() + y) & mask.pixel(x, y);
      if (!picture.isNull()) pixel |= picture.pixel(x, y);
      destination.setPixel(at.x() + x, at.y() + y, pixel);
    }
}

// The picture files of the current folder, at 1x or their 2x files.
struct Pictures {
  explicit Pictures(int scale = 1) : scale(scale) {}

  int scale;
  QImage board = File("Chessb");
  QImage white = File("FigW");
  QImage black = File("FigB");
  QImage whiteMask = File("FigW_M");
  QImage blackMask = File("FigB_M");
  QImage whiteSelected = File("FigW_S");
  QImage mark = File("Mark");
  QImage markMask = File("Mark_M");

  // `image` with the last move's mark on each of `squares`.
  template <typename Squares>
  QImage Marked(QImage image, const Squares& squares) const {
    for (const auto& square : squares) Sprite(image, Corner(square.Column, square.Row, scale), markMask, mark);
    return image;
  }

  // What the window must show for `position` and `selected`.
  QImage Position(const TBoard& position, TSquare selected = {}, bool withSelectedPicture = true) const {
    QImage image = board;
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) {
        if (position[c][r] == 1) Sprite(image, Corner(c, r, scale), whiteMask, white);
        if (position[c][r] == -1) Sprite(image, Corner(c, r, scale), blackMask, black);
      }
    if (selected.Column && selected.Row)
      Sprite(image, Corner(selected.Column, selected.Row, scale), whiteMask,
             withSelectedPicture ? whiteSelected : QImage());
    return image;
  }

 private:
  QImage File(const char* stem) const {
    return FilePicture(QString::fromLatin1(stem) + (scale == 1 ? QString() : QStringLiteral("@2x")) + ".bmp");
  }
};
