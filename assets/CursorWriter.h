// Windows cursor (.cur) files: one 32-bit image with its AND mask and hotspot.
#pragma once

#include "Artwork.h"

QByteArray CursorFileBytes(const CursorPicture& cursor);
