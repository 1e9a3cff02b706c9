#include "DesignFont.h"

#include <QStringList>

namespace {
// Same widths first; what then remains is left to the system's own matching.
QStringList LookAlikes(const QString& family) {
  if (family == QLatin1String("MS Sans Serif"))
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")};
  if (family == QLatin1String("Times New Roman"))
    return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Times"),
            QStringLiteral("Nimbus Roman")};
  if (family == QLatin1String("Comic Sans MS"))
    return {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief")};
  return {};
}
}  // namespace

QFont DesignFont(const QString& family, int pixelHeight) {
  QFont font(family);
  font.setFamilies(QStringList{family} + LookAlikes(family));
  font.setPixelSize(pixelHeight);
  return font;
}
