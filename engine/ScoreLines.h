#pragma once
// The machine-readable line a match ends with, `score A B W D L`: A and B the
// players as the command line named them, W the games A won, D the draws
// (unfinished games among them), L the games B won. Read back from saved match
// output, which the reader does not trust.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

struct TPairScore {
  std::string First, Second;
  int Wins = 0, Draws = 0, Losses = 0;
  bool operator==(const TPairScore&) const = default;
};

// No match plays more games than this; a larger count is a damaged line, and
// the bound keeps every later sum far from overflowing.
constexpr int MaxScoreCount = 1000000;
// A player's name is a level's or a player's word: a-z, 0-9 and '-'.
constexpr std::size_t MaxPlayerName = 64;

// Appends the pairs of every score line of `in`, in order, and skips every
// other line. False, with `scores` as it was and `error` naming the line's
// number and the fault, at the first score line that is malformed.
bool ReadScores(std::istream& in, std::vector<TPairScore>& scores, std::string& error);
