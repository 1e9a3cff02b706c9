// Puts every file the program reads at run time into one folder.
#include "Artwork.h"
#include "CursorWriter.h"

#include <QDir>
#include <QFile>

namespace {

QString WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
    return path + ": " + file.errorString();
  return {};
}

QString WriteBitmap(const QString& path, const QImage& image) {
  // RGB32 without alpha makes Qt write a plain, uncompressed 24-bit BMP.
  if (!image.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) return path + ": cannot write bitmap";
  return {};
}

}  // namespace

QByteArray HelpFileText() {
  QFile file(":/vantrel/Help.hlp");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString WriteArtworkFiles(const QString& folder) {
  const QDir dir(folder);
  const struct {
    const char* name;
    QImage image;
  } bitmaps[] = {
      {"Chessb.bmp", BoardPicture()},
      {"FigW.bmp", PiecePicture(PieceColour::White)},
      {"FigB.bmp", PiecePicture(PieceColour::Black)},
      {"FigW_M.bmp", PieceMask(PieceColour::White)},
      {"FigB_M.bmp", PieceMask(PieceColour::Black)},
      {"FigW_S.bmp", SelectedPiecePicture(PieceColour::White)},
      {"FigB_S.bmp", SelectedPiecePicture(PieceColour::Black)},
  };
  for (const auto& b : bitmaps)
    if (QString e = WriteBitmap(dir.filePath(b.name), b.image); !e.isEmpty()) return e;
  const struct {
    const char* name;
    CursorPicture cursor;
  } cursors[] = {
      {"arraw.cur", ArrowCursor()},
      {"busy.cur", BusyCursor()},
      {"no.cur", NoEntryCursor()},
  };
  for (const auto& c : cursors)
    if (QString e = WriteBytes(dir.filePath(c.name), CursorFileBytes(c.cursor)); !e.isEmpty()) return e;
  const QByteArray help = HelpFileText();
  if (help.isEmpty()) return "the help text is missing from the program";
  return WriteBytes(dir.filePath("Help.hlp"), help);
}
