#pragma once
// A move as a screen reader says it: who moved, then the two squares in the
// player's own numbering, as the status bar shows squares ("5 7 to 5 5").
#include <QString>

#include "Board.h"

// "Computer: 5 7 to 5 5"
QString MoveAnnouncement(const QString& mover, const TMove& move);
