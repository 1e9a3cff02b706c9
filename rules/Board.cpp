#include "Board.h"

#include "Corners.h"

void SetupBoard(TBoard& board) {
  board = TBoard{};
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      if (InHomeCornerOf(1, c, r)) board[c][r] = 1;
      if (InHomeCornerOf(-1, c, r)) board[c][r] = -1;
    }
}

void MovePiece(TBoard& board, Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow) {
  board[toColumn][toRow] = board[fromColumn][fromRow];
  board[fromColumn][fromRow] = 0;
}

void FlipBoard(TBoard& board) {
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 4; ++r) {
      const ShortInt a = board[c][r];
      board[c][r] = static_cast<ShortInt>(-board[9 - c][9 - r]);
      board[9 - c][9 - r] = static_cast<ShortInt>(-a);
    }
}

namespace {
// Whether every square of `side`'s target corner holds one of its pieces.
bool TargetFilled(const TBoard& board, ShortInt side) {
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (InTargetCornerOf(side, c, r) && board[c][r] != side) return false;
  return true;
}
}  // namespace

TGameEnd CheckGameEnd(const TBoard& board) {
  const bool lost = TargetFilled(board, -1);
  const bool won = TargetFilled(board, 1);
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
