// vantrel-icons OUTDIR ID: writes the application icon into OUTDIR/NxN/apps/ID.png
// for every hicolor size, the layout of an icon theme.
#include "AppIcons.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTDIR ID\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const int size : AppIconSizes()) {
    const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
    const QString file = QDir(folder).filePath(QString::fromLocal8Bit(argv[2]) + ".png");
    if (!QDir().mkpath(folder) || !AppIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
