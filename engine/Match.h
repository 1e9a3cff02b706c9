#pragma once
// Whole games between two levels, headless: the three fixed-depth levels
// play through the computer's own turn, the master through its own engine.
// Used by `vantrel-engine match`.
#include <cstdint>
#include <iosfwd>

#include "Level.h"
#include "Master.h"

// The side whose moves the end test follows (Ending.h).
enum class TJudgedSide : std::uint8_t { FirstMover, SecondMover };

struct TMatchOptions {
  TLevel Levels[2] = {TLevel::Master, TLevel::Professional};
  int Games = 100;  // each opening is played twice, with the colours swapped
  std::uint64_t Seed = 1;
  bool Rule = true;
  TMasterLimits Master{};  // the master's time or fixed depth
  int PlyCap = 300;
  int OpeningPlies = 4;    // random forward plies from the start, chosen by the seed
  // A filled target ends a game only after a move of the judged side. By
  // default that is the side that moves first, as in the window's game
  // against the computer, where the player moves first and the end test
  // follows his moves: the second mover filling first gives the first one
  // a last move, which draws if it fills its target too.
  TJudgedSide JudgedSide = TJudgedSide::FirstMover;
};

// How one player (the first or the second named) fared.
struct TPlayerResult {
  int Wins = 0;
  int WinsByRule = 0;  // of those, games the other side lost by the home-corner rule
  int Moves = 0;
  double TotalMs = 0;
  double MaxMs = 0;
};

struct TMatchResult {
  TPlayerResult Players[2];
  int Games = 0;
  int Draws = 0;
  int Unfinished = 0;
  long Plies = 0;  // over all games
  int MaxPlies = 0;
};

// Plays the match; writes one line per game to `log`.
TMatchResult PlayMatch(const TMatchOptions& options, std::ostream& log);
