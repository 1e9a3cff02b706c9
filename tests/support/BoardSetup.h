#pragma once
// Small helpers to put test positions on a board.
#include <initializer_list>
#include <set>
#include <utility>

#include "Board.h"

inline void ClearBoard(TBoard& board) { board = TBoard{}; }

inline void Put(TBoard& board, std::initializer_list<std::pair<int, int>> squares, ShortInt value) {
  for (auto [c, r] : squares) board[c][r] = value;
}

using SquareSet = std::set<std::pair<int, int>>;

// Side 1 with its whole target corner filled, and side -1 with its own.
inline void PutWhiteHome(TBoard& board) {
  for (int c = 5; c <= 8; ++c)
    for (int r = 6; r <= 8; ++r) board[c][r] = 1;
}
inline void PutBlackHome(TBoard& board) {
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) board[c][r] = -1;
}

// Side 1 one move from winning: eleven pieces in its target corner, (5, 6) open.
inline void PutWhiteNearlyHome(TBoard& board) {
  PutWhiteHome(board);
  board[5][6] = 0;
}

// The position from the middle of a game used by several suites: side 1 to move.
inline void PutMidGame(TBoard& board) {
  ClearBoard(board);
  Put(board, {{1, 1}, {2, 1}, {4, 1}, {4, 2}, {3, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {3, 5}, {5, 6}, {7, 6}}, 1);
  Put(board, {{2, 3}, {4, 3}, {6, 4}, {4, 5}, {5, 5}, {7, 5}, {4, 6}, {6, 6}, {5, 7}, {5, 8}, {6, 8}, {7, 8}}, -1);
}
inline TBoard MidGameBoard() {
  TBoard board;
  PutMidGame(board);
  return board;
}
