#include "Legality.h"

#include <cmath>
#include <cstdlib>

namespace {
// Half the sum of two coordinates, rounded to nearest with ties to even.
ShortInt Middle(int a, int b) {
  return static_cast<ShortInt>(std::nearbyint((a + b) / 2.0));
}
}  // namespace

bool IsLegalMove(TBoard& Board, Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow) {
  const int dc = std::abs(int(fromColumn) - int(toColumn));
  const int dr = std::abs(int(toRow) - int(fromRow));
  if (dc == 1 && fromRow == toRow) return true;
  if (dr == 1 && fromColumn == toColumn) return true;
  if (dc % 2 == 1) return false;
  if (dr % 2 == 1) return false;

  Board[fromColumn][fromRow] = ReachMark;
  MarkJumps(Board, static_cast<ShortInt>(fromColumn), static_cast<ShortInt>(fromRow));
  Board[fromColumn][fromRow] = 1;
  const bool result = Board[toColumn][toRow] == ReachMark;
  ClearMarks(Board);
  return result;
}

bool CanJump(const TBoard& Board, ShortInt fromColumn, ShortInt fromRow, ShortInt toColumn, ShortInt toRow) {
  if (toColumn < 1 || toColumn > 8 || toRow < 1 || toRow > 8) return false;
  const ShortInt middleColumn = Middle(fromColumn, toColumn);
  const ShortInt middleRow = Middle(fromRow, toRow);
  return Board[middleColumn][middleRow] != 0 && Board[toColumn][toRow] == 0;
}

void MarkJumps(TBoard& Board, ShortInt column, ShortInt row) {
  static constexpr int Steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
  for (const auto& step : Steps) {
    const auto toColumn = static_cast<ShortInt>(column + step[0]);
    const auto toRow = static_cast<ShortInt>(row + step[1]);
    if (CanJump(Board, column, row, toColumn, toRow)) {
      Board[toColumn][toRow] = ReachMark;
      MarkJumps(Board, toColumn, toRow);
    }
  }
}

void ClearMarks(TBoard& Board) {
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (Board[c][r] == ReachMark) Board[c][r] = 0;
}
