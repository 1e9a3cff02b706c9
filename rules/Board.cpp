#include "Board.h"

ShortInt Board[9][9];

void SetupBoard() {
  for (auto& column : Board)
    for (auto& cell : column) cell = 0;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) Board[c][r] = 1;
  for (int c = 5; c <= 8; ++c)
    for (int r = 6; r <= 8; ++r) Board[c][r] = -1;
}

void MovePiece(Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow) {
  Board[toColumn][toRow] = Board[fromColumn][fromRow];
  Board[fromColumn][fromRow] = 0;
}

void FlipBoard() {
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 4; ++r) {
      const ShortInt a = Board[c][r];
      Board[c][r] = static_cast<ShortInt>(-Board[9 - c][9 - r]);
      Board[9 - c][9 - r] = static_cast<ShortInt>(-a);
    }
}

namespace {
bool CornerHolds(int firstColumn, int firstRow, ShortInt value) {
  for (int c = firstColumn; c < firstColumn + 4; ++c)
    for (int r = firstRow; r < firstRow + 3; ++r)
      if (Board[c][r] != value) return false;
  return true;
}
}  // namespace

TGameEnd CheckGameEnd() {
  const bool lost = CornerHolds(1, 1, -1);
  const bool won = CornerHolds(5, 6, 1);
  TGameEnd end;
  end.Over = (won || lost) ? 1 : 0;
  if (won && lost)
    end.Outcome = 3;
  else if (won)
    end.Outcome = 1;
  else if (lost)
    end.Outcome = 2;
  return end;
}
