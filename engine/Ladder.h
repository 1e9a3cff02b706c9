#pragma once
// Ratings from match scores: a maximum-likelihood fit of Elo ratings with a
// fitted draw width, and intervals from the fit's curvature. Used by
// `vantrel-engine ladder`.
//
// A game between players rated Ra and Rb, with draw width d:
//   P(A wins) = 1 / (1 + 10^((Rb - Ra + d) / 400))
//   P(B wins) = 1 / (1 + 10^((Ra - Rb + d) / 400))
//   P(draw)   = the rest.
// The ratings and d are those that make the games most likely, with two
// priors of virtual games on top of the real ones:
// - every pair that played also drew LadderPriorDraws times: without them a
//   player who won every game would be rated infinitely far above the other;
// - two equal players played LadderWidthPriorDecisive games won by each side
//   and LadderWidthPriorDraws draws, which bears on d alone: a pair that only
//   ever won (or only drew) tells nothing of d, which would run off to
//   infinity and take the pair's ratings with it.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScoreLines.h"

struct TRating {
  std::string Name;
  double Elo = 0;
  double Low = 0, High = 0;  // the 95 % interval; the anchor's is 0 .. 0
  int Games = 0;             // real games only, not the virtual draws
  double Points = 0;         // wins, and half the draws
};

class ELadderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr double LadderPriorDraws = 2;
// One win for each side and one draw: a width of 120 Elo, which a few dozen
// real games outweigh.
constexpr double LadderWidthPriorDecisive = 1;
constexpr double LadderWidthPriorDraws = 1;
// The fit is dense in the players: a bound on them bounds its memory and time
// whatever the input.
constexpr std::size_t MaxLadderPlayers = 200;

// The ratings of every player with games, the anchor at 0, best first (equal
// ratings in the order the players first appear). Lines of the same pair, in
// either order, add up; lines with no games are left out. `drawElo`, when
// given, receives the fitted draw width. Throws ELadderError when there are
// no games, when the anchor played none, when a player has no chain of games
// to the anchor, or past MaxLadderPlayers or 2^31 games for one player.
std::vector<TRating> FitRatings(const std::vector<TPairScore>& scores, const std::string& anchor,
                                double* drawElo = nullptr);
