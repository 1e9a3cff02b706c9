#pragma once
// A sequential probability ratio test on a match: after each pair of games
// (one opening, played with both colours), whether the first named player is
// Elo1 or more stronger than the second (H1), Elo0 or less (H0), or whether it
// needs more games. Used by `vantrel-engine match --sprt`, so a change to the
// master is accepted or rejected in as few games as the evidence allows.
//
// The pair is the unit: its two games share the opening's bias, which their
// sum (0, 0.5, 1, 1.5 or 2 points) cancels. The log-likelihood ratio is the
// normal approximation of the generalised test: with N pairs whose score per
// game has mean m and variance v,
//   LLR = N (s1 - s0) (2m - s0 - s1) / (2v),   s = 1 / (1 + 10^(-Elo / 400)),
// and the test stops at log(beta / (1 - alpha)) for H0 and at
// log((1 - beta) / alpha) for H1. The Elo here is the plain logistic one, not
// the ladder's, which models draws apart.
#include <array>
#include <string>

struct TSprtSettings {
  double Elo0 = 0, Elo1 = 50;
  double Alpha = 0.05, Beta = 0.05;
};

enum class TSprtVerdict { Continue, AcceptH0, AcceptH1 };

class TSprt {
 public:
  explicit TSprt(const TSprtSettings& settings) : settings_(settings) {}

  // The first named player's points from the two games of one opening, 0..2
  // in steps of 0.5.
  void AddPair(double points);

  int Pairs() const { return pairs_; }
  double Llr() const;
  double LowerBound() const;
  double UpperBound() const;
  TSprtVerdict Verdict() const;

 private:
  TSprtSettings settings_;
  std::array<int, 5> counts_{};  // pairs by points: 0, 0.5, 1, 1.5, 2
  int pairs_ = 0;
};

// "ELO0:ELO1", each a whole number from -1000 to 1000, ELO0 below ELO1.
bool ParseSprtSettings(const std::string& text, TSprtSettings& settings, std::string& error);

const char* VerdictName(TSprtVerdict verdict);
