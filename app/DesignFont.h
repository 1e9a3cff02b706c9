#pragma once
// The fonts the windows were designed with. Where a family is not installed,
// the nearest look-alike that is takes its place, so that the texts keep about
// the widths the layout was made for.
#include <QFont>
#include <QString>

QFont DesignFont(const QString& family, int pixelHeight);
