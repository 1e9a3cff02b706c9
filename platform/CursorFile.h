#pragma once
// Reading a Windows cursor file (.cur): the first image and its hot spot.
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

struct TCursorImage {
  QImage Image;
  QPoint HotSpot;  // inside Image
};

// Nothing when the file is missing, unreadable, or no cursor file.
std::optional<TCursorImage> ReadCursorFile(const QString& fileName);
