// The game's own artwork: every picture, cursor and the help text the program
// reads at run time, drawn in code so the files can be made again at will.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

enum class PieceColour { White, Black };

// The empty board, 330x330: a 13-pixel frame around 8x8 squares of 38 pixels.
QImage BoardPicture();

// 38x38 pictures drawn at a square's top-left corner. A piece picture (plain or
// selected) is pure black wherever its mask is white, and the mask is strictly
// black and white, so (square AND mask) OR piece puts a clean piece on the board.
QImage PiecePicture(PieceColour colour);
QImage SelectedPiecePicture(PieceColour colour);
QImage PieceMask(PieceColour colour);

// Chequered-board pictures for the main window (32x32) and the About box (33x33).
QImage WindowIconImage();
QImage AboutIconImage();

// A 32x32 cursor: ARGB picture plus the pixel that is its hotspot.
struct CursorPicture {
  QImage image;
  QPoint hotspot;
};
CursorPicture ArrowCursor();
CursorPicture BusyCursor();
CursorPicture NoEntryCursor();

// The committed help file, "Help.hlp", as UTF-8 text.
QByteArray HelpFileText();

// Writes the seven pictures, three cursors and the help file into an existing
// folder. Returns an empty string on success, else what went wrong.
QString WriteArtworkFiles(const QString& folder);
