#pragma once
// Qt's name for a file's picture at twice the density: "Chessb.bmp" ->
// "Chessb@2x.bmp", "arraw.cur" -> "arraw@2x.cur".
#include <QString>

inline QString NameAt2x(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf('/');
  const qsizetype dot = fileName.lastIndexOf('.');
  if (dot <= slash + 1) return fileName + QStringLiteral("@2x");
  return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}
