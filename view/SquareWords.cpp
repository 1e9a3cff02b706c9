#include "SquareWords.h"

QString SquareText(TSquare square) { return QStringLiteral("%1 %2").arg(square.Column).arg(square.Row); }

QString MoveText(const TMove& move) {
  return SquareText({move.FromColumn, move.FromRow}) + QStringLiteral(" to ") +
         SquareText({move.ToColumn, move.ToRow});
}
