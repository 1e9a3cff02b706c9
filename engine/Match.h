#pragma once
// Whole games between two players, headless: the three fixed-depth levels
// play through the computer's own turn, the master and the sparring
// partners through their own engines.
// Used by `vantrel-engine match`.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "Board.h"
#include "Master.h"
#include "MatchPlayer.h"

// The side whose moves the end test follows (Ending.h).
enum class TJudgedSide : std::uint8_t { FirstMover, SecondMover };

enum class TMatchOutcome : std::uint8_t { Unfinished, Draw, FirstMoverWins, SecondMoverWins };

// One game as it was played, for a caller that keeps it (a game record). The
// engine knows no records: it hands out the moves, and the caller writes them.
struct TMatchGame {
  int Number = 0;  // 1 for the match's first game
  // Who played it: [0] the side that moved first (White), [1] the other.
  TMatchPlayer Players[2] = {TMatchPlayer::Master, TMatchPlayer::Master};
  // Every ply from the starting position, the opening's included, in the view
  // of the side that moved first (its pieces are 1 on a board). All zeros: a
  // side that could not move passed.
  std::vector<TMove> Moves;
  TMatchOutcome Outcome = TMatchOutcome::Unfinished;
  bool ByRule = false;  // the loser broke the home-corner rule
  // The first named player's points: 1 for a win, 0.5 for a draw or an
  // unfinished game, 0 for a loss. Games 2k - 1 and 2k share an opening.
  double FirstNamedPoints = 0.5;
  TBoard Final;         // the position the game ended in, in the same view
};

struct TMatchOptions {
  TMatchPlayer Players[2] = {TMatchPlayer::Master, TMatchPlayer::Professional};
  int Games = 100;  // each opening is played twice, with the colours swapped
  std::uint64_t Seed = 1;
  bool Rule = true;
  TMasterLimits Master{};  // the time or fixed depth of every timed player (IsTimedPlayer)
  int PlyCap = 300;
  int OpeningPlies = 4;    // random forward plies from the start, chosen by the seed
  // A filled target ends a game only after a move of the judged side. By
  // default that is the side that moves first, as in the window's game
  // against the computer, where the player moves first and the end test
  // follows his moves: the second mover filling first gives the first one
  // a last move, which draws if it fills its target too.
  TJudgedSide JudgedSide = TJudgedSide::FirstMover;
  // Called after each game, once its line is written; false stops the match
  // there (the caller could not keep the game and says why itself, or has
  // seen enough games).
  std::function<bool(const TMatchGame&)> OnGame;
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

// Plays the match; writes one line per game to `log`. A match that OnGame
// stopped counts the games played up to it.
TMatchResult PlayMatch(const TMatchOptions& options, std::ostream& log);
