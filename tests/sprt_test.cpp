#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "Sprt.h"

namespace {

TSprtSettings Hypotheses(double elo0, double elo1) {
  TSprtSettings s;
  s.Elo0 = elo0;
  s.Elo1 = elo1;
  return s;
}

// Pairs of games added in turn from `points`, until the test decides or
// the pairs run out.
TSprtVerdict AddUntilDecided(TSprt& sprt, std::initializer_list<double> points, int rounds) {
  for (int r = 0; r < rounds; ++r)
    for (double p : points) {
      sprt.AddPair(p);
      if (sprt.Verdict() != TSprtVerdict::Continue) return sprt.Verdict();
    }
  return sprt.Verdict();
}

TEST(Sprt, BoundsFollowTheErrorRates) {
  const TSprt sprt(Hypotheses(0, 50));
  EXPECT_NEAR(sprt.LowerBound(), -2.944439, 1e-6);
  EXPECT_NEAR(sprt.UpperBound(), 2.944439, 1e-6);
  EXPECT_EQ(sprt.Llr(), 0);
  EXPECT_EQ(sprt.Verdict(), TSprtVerdict::Continue);
}

// Four openings won 1.5 to 0.5 and four shared, against 0 and +100 Elo:
// mean 0.6176 a game, variance 0.02292 a pair (with the small prior),
// s0 = 0.5, s1 = 0.6401, so LLR = 8 * 0.1401 * 0.0952 / 0.0458.
TEST(Sprt, LogLikelihoodRatioOfAKnownMatch) {
  TSprt sprt(Hypotheses(0, 100));
  for (int k = 0; k < 4; ++k) {
    sprt.AddPair(1.5);
    sprt.AddPair(1.0);
  }
  EXPECT_EQ(sprt.Pairs(), 8);
  EXPECT_NEAR(sprt.Llr(), 2.327402, 1e-5);
  EXPECT_EQ(sprt.Verdict(), TSprtVerdict::Continue);
}

TEST(Sprt, DecidesForTheStrongerAndAgainstTheEqual) {
  const struct {
    const char* name;
    std::initializer_list<double> points;  // one round of pairs
    TSprtVerdict verdict;
  } cases[] = {
      // About 75 %: far above +50.
      {"clearly stronger", {1.5, 2.0, 1.0, 1.5}, TSprtVerdict::AcceptH1},
      // Exactly even: no gain, so H0.
      {"equal", {1.0, 0.5, 1.5, 1.0}, TSprtVerdict::AcceptH0},
      // About 40 %: weaker, so H0.
      {"weaker", {0.5, 1.0, 0.5, 1.0, 1.0}, TSprtVerdict::AcceptH0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSprt sprt(Hypotheses(0, 50));
    EXPECT_EQ(AddUntilDecided(sprt, c.points, 500), c.verdict);
    // Decided well before the match cap, and never on the first pair.
    EXPECT_GT(sprt.Pairs(), 1);
    EXPECT_LT(sprt.Pairs(), 1000);
  }
}

// A first pair that is all wins has no variance of its own: the prior keeps
// one lucky opening from deciding the match.
TEST(Sprt, OnePairDecidesNothing) {
  for (double points : {0.0, 2.0}) {
    TSprt sprt(Hypotheses(0, 50));
    sprt.AddPair(points);
    EXPECT_EQ(sprt.Verdict(), TSprtVerdict::Continue) << points;
    EXPECT_TRUE(std::isfinite(sprt.Llr())) << points;
  }
}

TEST(Sprt, ParsesTheHypotheses) {
  const struct {
    std::string text;
    bool ok;
    double elo0, elo1;
  } cases[] = {
      {"0:50", true, 0, 50},       {"-10:10", true, -10, 10}, {"-1000:1000", true, -1000, 1000},
      {"50:0", false, 0, 0},       {"5:5", false, 0, 0},      {"0:1001", false, 0, 0},
      {"0", false, 0, 0},          {"", false, 0, 0},         {":5", false, 0, 0},
      {"0:", false, 0, 0},         {"a:b", false, 0, 0},      {"0:5:9", false, 0, 0},
      {"--5:0", false, 0, 0},      {"1.5:3", false, 0, 0},    {"-:5", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TSprtSettings s;
    std::string error;
    EXPECT_EQ(ParseSprtSettings(c.text, s, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(s.Elo0, c.elo0);
      EXPECT_EQ(s.Elo1, c.elo1);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
