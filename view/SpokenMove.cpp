#include "SpokenMove.h"

QString MoveAnnouncement(const QString& mover, const TMove& move) {
  return QStringLiteral("%1: %2 %3 to %4 %5")
      .arg(mover)
      .arg(move.FromColumn)
      .arg(move.FromRow)
      .arg(move.ToColumn)
      .arg(move.ToRow);
}
