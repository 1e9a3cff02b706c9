/*
 * Converts between a board and its text form; both directions walk the columns and, within each,
 * the rows, so a parsed position formats back to the same text.
 */
#include "Position.h"

bool ParsePosition(std::string_view text, TBoard& board, std::string& error) {
  if (text.size() != 64) {
    error = "position must be 64 characters, got " + std::to_string(text.size());
    return false;
  }
  // Filled first, so that a bad character found late leaves the caller's board untouched.
  ShortInt cells[64];
  int white = 0, black = 0;
  for (std::size_t i = 0; i < 64; ++i) {
    switch (text[i]) {
      case 'W': cells[i] = 1; ++white; break;
      case 'B': cells[i] = -1; ++black; break;
      case '.': cells[i] = 0; break;
      default:
        error = "position character " + std::to_string(i + 1) + " must be W, B or .";
        return false;
    }
  }
  if (white != 12 || black != 12) {
    error = "position must hold 12 W and 12 B pieces, got " + std::to_string(white) + " W and " +
            std::to_string(black) + " B";
    return false;
  }
  // Square (2, 3) takes index 1 * 8 + 2 = 10, the eleventh character.
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) board[c][r] = cells[(c - 1) * 8 + (r - 1)];
  return true;
}

std::string FormatPosition(const TBoard& board) {
  std::string text;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) text += board[c][r] == 1 ? 'W' : board[c][r] == -1 ? 'B' : '.';
  return text;
}
