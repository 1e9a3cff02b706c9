/*
 * Checks a rating ladder in three stages: reading score lines out of match output, fitting Elo
 * ratings and a draw width to the counts, and running the command that joins the two. The fit
 * tests mostly build their tables from the same win formula they test against, or compare two fits
 * that must agree, so few ratings are written out as numbers. The command tests run in the same
 * process on files in a scratch folder and look at the status and both output streams. Small
 * helpers carry the shared checks; they report failures without stopping the test, so a caller
 * must assert sizes itself before it indexes a result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Ladder.h"
#include "LadderCommand.h"
#include "ScoreLines.h"
#include "support/ScratchFolder.h"

namespace {

// ---- the score lines ----

std::vector<TPairScore> Parsed(const std::string& text) {
  // A refused text fails the expectation here with the reader's message, but the scores are still
  // returned, so the caller's comparison runs as well.
  std::istringstream in(text);
  std::vector<TPairScore> scores;
  std::string error;
  EXPECT_TRUE(ReadScores(in, scores, error)) << error;
  return scores;
}

TEST(ScoreLines, TakesTheScoreLinesOfAMatchAndSkipsEverythingElse) {
  // Lines two and three differ from a score line only in their first word, "score:" and "scores":
  // the whole word has to match, not its beginning.
  const std::string output =
      "game 1 opening 1, master W against beginner B: master (W) wins, 88 plies\n"
      "score: not a score line\n"
      "scores master beginner 1 2 3\n"
      "  score   master\tbeginner 9 1 0\r\n"  // spaces, a tab and a Windows line end
      "master wins 9, draws 1\n"
      "\n"
      "score previous-2 baseline 0 0 1000000";  // no line end at the end of the file
  const std::vector<TPairScore> expected = {{"master", "beginner", 9, 1, 0}, {"previous-2", "baseline", 0, 0, 1000000}};
  EXPECT_EQ(Parsed(output), expected);

  // Appended to what the caller holds: the scores of several files add up.
  std::istringstream in("score a b 1 0 0\n");
  std::vector<TPairScore> scores{{"x", "y", 1, 1, 1}};
  std::string error;
  ASSERT_TRUE(ReadScores(in, scores, error));
  EXPECT_EQ(scores.size(), 2u);

  // Leading zeros and the longest name are still good.
  const std::string longest(MaxPlayerName, 'z');
  // The count has ten characters but the value 1000000, which is exactly the limit, so a bound on
  // the number of digits would wrongly refuse it.
  EXPECT_EQ(Parsed("score " + longest + " a 0001000000 000 0\n"),
            (std::vector<TPairScore>{{longest, "a", 1000000, 0, 0}}));
}

// Each case breaks one rule, and the message must name the offending field. 4294967297 is 2^32 + 1
// and would turn into an innocent 1 if it wrapped in 32 bits, hence the range check has to come
// before any narrowing. The last case has five good fields and is refused for its trailing spaces
// alone, because the length limit counts the whole line.
TEST(ScoreLines, AMalformedScoreLineIsRefusedWithItsNumber) {
  const struct {
    std::string line, fault;
  } cases[] = {
      {"score", "two names and three counts"},
      {"score a b 1 2", "two names and three counts"},
      {"score a b 1 2 3 4", "two names and three counts"},
      {"score a b x 2 3", "the wins 'x' are no number"},
      {"score a b 1 2.5 3", "the draws '2.5' are no number"},
      {"score a b +1 2 3", "no number"},
      {"score a b 0x10 2 3", "no number"},
      {"score a b 1e3 2 3", "no number"},
      {"score a b - 2 3", "no number"},
      {"score a b 1 -2 3", "the draws are negative"},
      {"score a b 1 2 1000001", "the losses are over 1000000"},
      {"score a b 99999999999999999999999999 0 0", "the wins are over 1000000"},
      {"score a b 4294967297 0 0", "the wins are over 1000000"},
      {"score Master b 1 2 3", "'Master' is no player name"},
      {"score a b_c 1 2 3", "'b_c' is no player name"},
      {"score a b\x01 1 2 3", "no player name"},
      {"score " + std::string(MaxPlayerName + 1, 'a') + " b 1 2 3", "over 64 characters"},
      {"score beginner beginner 1 2 3", "'beginner' plays against itself"},
      {"score a b 1 2 3" + std::string(5000, ' '), "the score line is over 4096 characters"},
  };
  for (const auto& c : cases) {
    // The bad line is the third, after a skipped line and a good score line. The number in the
    // message therefore counts every line of the input, and the good line before the fault must
    // not reach the caller either.
    std::istringstream in("game 1: draw\nscore a b 1 1 1\n" + c.line + "\nscore c d 1 1 1\n");
    std::vector<TPairScore> scores{{"x", "y", 1, 1, 1}};
    std::string error;
    EXPECT_FALSE(ReadScores(in, scores, error)) << c.line;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.line << " -> " << error;
    EXPECT_EQ(scores.size(), 1u) << c.line << ": the caller's scores stay as they were";
  }
}

// A long line that is no score line costs nothing and stops nothing; a file
// of noise never fails unless a line starts with "score".
TEST(ScoreLines, NoiseIsSkipped) {
  std::string noise(200000, 'x');
  // Puts byte values of all kinds, zero and control characters included, among the x's. They stand
  // 97 apart, so no run of letters can spell "score" by chance.
  for (std::size_t k = 0; k < noise.size(); k += 97) noise[k] = char(k % 256);
  for (std::size_t k = 0; k < noise.size(); k += 1013) noise[k] = '\n';
  // The line break in front makes the score line start a line of its own. The tail of 100000
  // characters is far over the limit for score lines and has no line end, yet is skipped.
  EXPECT_EQ(Parsed(noise + "\nscore a b 1 2 3\n" + std::string(100000, 'y')),
            (std::vector<TPairScore>{{"a", "b", 1, 2, 3}}));
}

// ---- the fit ----

double WinChance(double ra, double rb, double drawElo) { return 1 / (1 + std::pow(10, (rb - ra + drawElo) / 400)); }

// Scores as the model expects them of `games` games for each pair.
std::vector<TPairScore> ExpectedScores(const std::vector<std::pair<std::string, double>>& players, double drawElo,
                                       int games) {
  std::vector<TPairScore> scores;
  for (std::size_t a = 0; a < players.size(); ++a)
    for (std::size_t b = a + 1; b < players.size(); ++b) {
      // Wins and losses are rounded and the draws take the remainder, so each pair has exactly
      // `games` games. For ratings 0 and 200, a width of 120 and 20000 games that gives 2736 wins,
      // 12263 losses and 5001 draws.
      const int wins = int(std::lround(games * WinChance(players[a].second, players[b].second, drawElo)));
      const int losses = int(std::lround(games * WinChance(players[b].second, players[a].second, drawElo)));
      scores.push_back({players[a].first, players[b].first, wins, games - wins - losses, losses});
    }
  return scores;
}

// The reference points into the caller's vector, so it must not outlive it; with a temporary
// vector, read the field within the same expression.
const TRating& Of(const std::vector<TRating>& ratings, const std::string& name) {
  for (const TRating& rating : ratings)
    if (rating.Name == name) return rating;
  ADD_FAILURE() << name << " is not in the ladder";
  // Static, so that the reference returned for a missing name stays valid after the failure is
  // recorded and the test can go on.
  static const TRating none{};
  return none;
}

// The rules every fitted ladder must keep, whatever its scores. The anchor's zeros are compared
// exactly, since its rating is the fixed point and carries no uncertainty of its own.
void ExpectAnchoredAndSorted(const std::vector<TRating>& ratings, const std::string& anchor) {
  EXPECT_EQ(Of(ratings, anchor).Elo, 0);
  EXPECT_EQ(Of(ratings, anchor).Low, 0);
  EXPECT_EQ(Of(ratings, anchor).High, 0);
  for (std::size_t k = 0; k < ratings.size(); ++k) {
    const TRating& r = ratings[k];
    // Needed beside the order checks below: an infinite High would pass as not less than Elo.
    EXPECT_TRUE(std::isfinite(r.Elo) && std::isfinite(r.Low) && std::isfinite(r.High)) << r.Name;
    EXPECT_LE(r.Low, r.Elo) << r.Name;
    EXPECT_GE(r.High, r.Elo) << r.Name;
    if (k > 0) {
      EXPECT_GE(ratings[k - 1].Elo, r.Elo) << "best first";
    }
  }
}

const std::vector<std::pair<std::string, double>> ThreeLevels = {
    {"beginner", 0}, {"advanced", 200}, {"professional", 400}};

TEST(LadderFit, RecoversTheRatingsThatMadeTheScores) {
  double drawElo = 0;
  const std::vector<TRating> ratings = FitRatings(ExpectedScores(ThreeLevels, 120, 20000), "beginner", &drawElo);
  // Stops the test here on a wrong size, because the next lines index the vector.
  ASSERT_EQ(ratings.size(), 3u);
  ExpectAnchoredAndSorted(ratings, "beginner");
  EXPECT_EQ(ratings[0].Name, "professional");
  for (const auto& [name, elo] : ThreeLevels) {
    const TRating& r = Of(ratings, name);
    // The slack of 2 Elo leaves room for the rounding to whole games and for the virtual draws,
    // which pull the players slightly together.
    EXPECT_NEAR(r.Elo, elo, 2) << name;
    // The anchor's interval is the single point 0, which no strict comparison could hold.
    if (name != "beginner") {
      EXPECT_TRUE(r.Low < elo && elo < r.High) << name;
    }
    // Everyone meets two opponents for 20000 games each.
    EXPECT_EQ(r.Games, 40000) << name;
  }
  EXPECT_NEAR(drawElo, 120, 2);
}

// The half-width of the interval between two equal players follows from the
// information of one game, sum over the outcomes of (dP/dx)^2 / P: at a
// rating difference of 0 that is 2 K^2 p (1-p)^2, p the chance of a win. The
// draw width adds nothing there, as its cross information is 0.
TEST(LadderFit, IntervalsFollowTheInformationOfTheGames) {
  // p is about 0.297 here, so 1000 games should give a half-width near 19.9 Elo and 16000 games
  // one near 5.0. k turns the natural logarithm of the logistic curve into Elo points.
  const double drawElo = 150, p = WinChance(0, 0, drawElo), k = std::numbers::ln10 / 400;
  double halfWidth[2] = {};
  const int games[2] = {1000, 16000};
  for (int run = 0; run < 2; ++run) {
    const std::vector<TRating> ratings = FitRatings(ExpectedScores({{"a", 0}, {"b", 0}}, drawElo, games[run]), "a");
    const TRating& b = Of(ratings, "b");
    EXPECT_NEAR(b.Elo, 0, 1e-6);
    halfWidth[run] = (b.High - b.Low) / 2;
    // 1.96 standard errors on either side make the 95 % interval; the standard error is one over
    // the root of the summed information.
    EXPECT_NEAR(halfWidth[run], 1.96 / (k * std::sqrt(games[run] * 2 * p * (1 - p) * (1 - p))), 0.03 * halfWidth[run])
        << games[run] << " games";
  }
  EXPECT_NEAR(halfWidth[1] / halfWidth[0], 0.25, 0.01) << "sixteen times the games, a quarter of the interval";
}

TEST(LadderFit, AnotherAnchorShiftsEveryRatingAlike) {
  const std::vector<TPairScore> scores = ExpectedScores(ThreeLevels, 80, 500);
  const std::vector<TRating> byBeginner = FitRatings(scores, "beginner");
  const std::vector<TRating> byAdvanced = FitRatings(scores, "advanced");
  ExpectAnchoredAndSorted(byAdvanced, "advanced");
  // Only differences between ratings mean anything, so the advanced player's rating in the first
  // fit is exactly what every player loses in the second.
  const double shift = Of(byBeginner, "advanced").Elo;
  for (const auto& [name, elo] : ThreeLevels)
    EXPECT_NEAR(Of(byAdvanced, name).Elo, Of(byBeginner, name).Elo - shift, 1e-6) << name;
  EXPECT_GT(Of(byAdvanced, "beginner").High - Of(byAdvanced, "beginner").Low, 1) << "no longer the anchor";
}

// The virtual draws belong to a pair, not to a line: a pair's games told in
// several lines, or with its names the other way round, rate as one line.
TEST(LadderFit, NeitherTheOrderOfNamesNorTheSplitOfLinesMatters) {
  // The variants below must all sum to this table. In the split one, a's wins against b are 10
  // from the first line and 20 from the losses of the reversed line, 30 together, and the draws
  // are 5 + 5.
  const std::vector<TPairScore> base = {{"a", "b", 30, 10, 20}, {"b", "c", 25, 15, 20}, {"a", "c", 5, 5, 5}};
  const struct {
    const char* name;
    std::vector<TPairScore> scores;
  } variants[] = {
      {"names swapped", {{"b", "a", 20, 10, 30}, {"c", "b", 20, 15, 25}, {"c", "a", 5, 5, 5}}},
      {"a pair in two lines",
       {{"a", "b", 10, 5, 5}, {"b", "a", 15, 5, 20}, {"b", "c", 25, 15, 20}, {"a", "c", 5, 5, 5}}},
      {"another order, and a line without games",
       {{"c", "a", 5, 5, 5}, {"x", "a", 0, 0, 0}, {"b", "c", 25, 15, 20}, {"a", "b", 30, 10, 20}}},
  };
  double baseDraw = 0;
  const std::vector<TRating> expected = FitRatings(base, "a", &baseDraw);
  ExpectAnchoredAndSorted(expected, "a");
  // A draw is half a point: a has 30 + 5 against b and 5 + 2.5 against c, 42.5 from 75 games. The
  // points of all three add up to the 135 games played. Halves are exact in binary, so these
  // values can be compared with plain equality.
  const std::pair<int, double> played[] = {{75, 42.5}, {120, 57.5}, {75, 35}};  // a, b, c
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Of(expected, std::string(1, char('a' + k))).Games, played[k].first);
    EXPECT_EQ(Of(expected, std::string(1, char('a' + k))).Points, played[k].second);
  }
  for (const auto& variant : variants) {
    double draw = 0;
    const std::vector<TRating> ratings = FitRatings(variant.scores, "a", &draw);
    // Also shows that x, named only in a line without games, gets no rating.
    ASSERT_EQ(ratings.size(), 3u) << variant.name;
    // Ratings and width get a small tolerance, as sums taken in another order may differ in their
    // last bits; games and points below must match exactly.
    EXPECT_NEAR(draw, baseDraw, 1e-7) << variant.name;
    for (const TRating& want : expected) {
      const TRating& got = Of(ratings, want.Name);
      EXPECT_NEAR(got.Elo, want.Elo, 1e-7) << variant.name << " " << want.Name;
      EXPECT_NEAR(got.Low, want.Low, 1e-7) << variant.name << " " << want.Name;
      EXPECT_NEAR(got.High, want.High, 1e-7) << variant.name << " " << want.Name;
      EXPECT_EQ(got.Games, want.Games) << variant.name << " " << want.Name;
      EXPECT_EQ(got.Points, want.Points) << variant.name << " " << want.Name;
    }
  }
}

TEST(LadderFit, DegenerateTablesGiveFiniteRatings) {
  // The values double as signs: multiplied by b's rating, the expected side gives a positive
  // product.
  enum { Below = -1, Level = 0, Above = 1 };  // where b lands against a
  const struct {
    const char* name;
    std::vector<TPairScore> scores;
    int b;
  } cases[] = {
      {"one game", {{"a", "b", 1, 0, 0}}, Below},
      {"a perfect score", {{"a", "b", 100, 0, 0}}, Below},
      {"the largest perfect score", {{"a", "b", MaxScoreCount, 0, 0}}, Below},
      {"only losses", {{"a", "b", 0, 0, 100}}, Above},
      {"only draws", {{"a", "b", 0, 100, 0}}, Level},
      {"a million draws", {{"a", "b", 0, MaxScoreCount, 0}}, Level},
      {"a million draws and one win", {{"a", "b", 1, MaxScoreCount, 0}}, Below},
      {"no draw in two million games", {{"a", "b", MaxScoreCount, 0, MaxScoreCount}}, Level},
      {"one beats everyone", {{"a", "b", 50, 0, 0}, {"c", "a", 0, 0, 50}, {"b", "c", 10, 5, 10}}, Below},
  };
  for (const auto& c : cases) {
    // Starts at a value the check below rejects, so a fit that forgot to write the width would be
    // noticed.
    double drawElo = -1;
    const std::vector<TRating> ratings = FitRatings(c.scores, "a", &drawElo);
    SCOPED_TRACE(c.name);
    ExpectAnchoredAndSorted(ratings, "a");
    // The width has to stay above 0 even for the table of two million games without a draw, which
    // by itself would push it down to nothing.
    EXPECT_TRUE(drawElo > 0 && std::isfinite(drawElo)) << drawElo;
    const double b = Of(ratings, "b").Elo;
    if (c.b == Level) {
      EXPECT_NEAR(b, 0, 1e-6);
    } else {
      EXPECT_GT(c.b * b, 0);
    }
    EXPECT_GT(Of(ratings, "b").High - Of(ratings, "b").Low, 0) << "the other player's interval";
  }
}

// A lone pair that never drew or never lost says nothing of the draw width:
// only its prior keeps the width, and the winner's rating with it, in bounds.
TEST(LadderFit, APerfectScoreRisesWithItsGamesButStaysFinite) {
  double last = 0;
  for (const int games : {1, 10, 100, 10000, MaxScoreCount}) {
    double drawElo = 0;
    const double elo = Of(FitRatings({{"a", "b", games, 0, 0}}, "b", &drawElo), "a").Elo;
    // Each step multiplies the wins by at least ten and must lift the rating by more than 50. The
    // first step is measured from 0, the anchor's own rating.
    EXPECT_GT(elo, last + 50) << games << " wins";
    EXPECT_LT(elo, games == 1 ? 300 : 5000) << games << " wins";
    EXPECT_LT(drawElo, 400) << games << " wins";
    last = elo;
  }
}

TEST(LadderFit, RefusesWhatCannotBeRated) {
  std::vector<TPairScore> crowd;
  // Links p0 to p1, p1 to p2 and so on, one player more than the limit. The chain is unbroken, so
  // the number of players is the only reason to refuse it.
  for (std::size_t k = 0; k < MaxLadderPlayers; ++k)
    crowd.push_back({"p" + std::to_string(k), "p" + std::to_string(k + 1), 1, 1, 1});
  // 2148 lines of 1000000 games make 2148000000, just over the largest 32-bit int; 2147 lines
  // would still fit.
  const std::vector<TPairScore> busy(2148, TPairScore{"a", "b", MaxScoreCount, 0, 0});
  const struct {
    const char* name;
    std::vector<TPairScore> scores;
    std::string anchor, fault;
  } cases[] = {
      {"two islands", {{"a", "b", 1, 1, 1}, {"c", "d", 1, 1, 1}}, "a", "no chain of games links c, d to the anchor 'a'"},
      {"linked by a line without games",
       {{"a", "b", 1, 1, 1}, {"b", "c", 0, 0, 0}, {"c", "d", 1, 0, 0}},
       "a",
       "no chain of games links c, d"},
      {"an anchor who did not play", {{"a", "b", 1, 1, 1}}, "beginner", "the anchor 'beginner' played no games"},
      {"an anchor without games", {{"a", "b", 1, 1, 1}, {"a", "z", 0, 0, 0}}, "z", "the anchor 'z' played no games"},
      {"nothing", {}, "a", "no games to rate"},
      {"no games", {{"a", "b", 0, 0, 0}}, "a", "no games to rate"},
      {"a crowd", crowd, "p0", "more than 200 players"},
      {"more games than a count holds", busy, "a", "over 2147483647 games"},
  };
  for (const auto& c : cases) {
    // Only the ladder's own error counts as a refusal. Another exception escapes the handler and
    // fails the test.
    try {
      FitRatings(c.scores, c.anchor);
      ADD_FAILURE() << c.name << ": rated";
    } catch (const ELadderError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

// ---- the command ----

struct CommandRun {
  // 0 when the table was printed, 2 when the command refused.
  int status;
  std::string out, err;
};

// The command on files of its own.
class LadderCommandTest : public ScratchFolderTest {
 protected:
  // Takes the arguments by value because the command's own name has to go in front of them, as on
  // a command line.
  static CommandRun Ladder(std::vector<std::string> args) {
    args.insert(args.begin(), "ladder");
    std::ostringstream out, err;
    const int status = LadderCommand(args, out, err);
    return {status, out.str(), err.str()};
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Keeps empty lines in the middle, but the line break at the very end adds no extra one, so
    // the count is that of the printed lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(LadderCommandTest, PrintsAMarkdownTableBestFirst) {
  const std::string path = Write("match.txt",
                                 "game 1 opening 1, master W against beginner B: master (W) wins, 88 plies\n"
                                 "score master beginner 40 5 5\n"
                                 "score advanced beginner 30 10 10\n"
                                 "score master advanced 35 10 5\n");
  const CommandRun run = Ladder({path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // Two lines of heading, three players, the blank line and the note.
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_EQ(lines[0], "| Player | Elo | 95 % interval | Games | Score |");
  EXPECT_EQ(lines[1], "|---|---|---|---|---|");
  // The same counts in the same order as in the file, fitted directly, so the printed numbers can
  // be compared with the rounded fit without tolerance.
  const std::vector<TRating> fit = FitRatings(
      {{"master", "beginner", 40, 5, 5}, {"advanced", "beginner", 30, 10, 10}, {"master", "advanced", 35, 10, 5}},
      "beginner");
  // A number is either a bare 0 or has a sign and no leading zero, so "+0" and "-0", which
  // rounding a tiny rating could produce, do not match.
  const std::regex row(R"(\| ([a-z]+) \| (0|[+-][1-9][0-9]*) \| (0|[+-][1-9][0-9]*) \.\. (0|[+-][1-9][0-9]*) \| )"
                       R"(([0-9]+) \| ([0-9]+\.[0-9]) % \|)");
  // Master scores 40 + 2.5 against beginner and 35 + 5 against advanced, 82.5 of 100. The trailing
  // zero of 45.0 must be printed too.
  const std::string expected[][3] = {{"master", "100", "82.5"}, {"advanced", "100", "45.0"}, {"beginner", "100", "22.5"}};
  for (int k = 0; k < 3; ++k) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[2 + k], m, row)) << lines[2 + k];
    EXPECT_EQ(m[1], expected[k][0]);
    EXPECT_EQ(std::stol(m[2]), std::lround(fit[k].Elo)) << lines[2 + k];
    EXPECT_EQ(std::stol(m[3]), std::lround(fit[k].Low)) << lines[2 + k];
    EXPECT_EQ(std::stol(m[4]), std::lround(fit[k].High)) << lines[2 + k];
    EXPECT_EQ(m[5], expected[k][1]);
    EXPECT_EQ(m[6], expected[k][2]);
  }
  EXPECT_EQ(lines[4], "| beginner | 0 | 0 .. 0 | 100 | 22.5 % |");
  EXPECT_EQ(lines[5], "") << "a line right under the table would be one of its rows";
  EXPECT_EQ(lines[6].rfind("Elo relative to beginner (0), ", 0), 0u) << lines[6];
  EXPECT_NE(lines[6].find("2 virtual draws"), std::string::npos) << lines[6];
}

// In the third case beginner and master are named first, but in a line without games. Neither
// counts as having played, so the anchor is professional.
TEST_F(LadderCommandTest, TheAnchorIsBeginnerWhenItPlayedElseTheFirstNamed) {
  const struct {
    std::string text;
    std::vector<std::string> options;
    std::string anchor;
  } cases[] = {
      {"score master advanced 5 0 5\nscore advanced beginner 5 0 5\n", {}, "beginner"},
      {"score master advanced 5 0 5\nscore advanced professional 5 0 5\n", {}, "master"},
      {"score beginner master 0 0 0\nscore professional advanced 5 0 5\n", {}, "professional"},
      {"score master advanced 5 0 5\nscore advanced beginner 5 0 5\n", {"--anchor", "advanced"}, "advanced"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back(Write("match.txt", c.text));
    const CommandRun run = Ladder(args);
    ASSERT_EQ(run.status, 0) << c.text << run.err;
    EXPECT_NE(run.out.find("| " + c.anchor + " | 0 | 0 .. 0 | "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Elo relative to " + c.anchor + " (0)"), std::string::npos) << run.out;
  }
}

// The second file tells the pair the other way round: b's 10 losses are a's wins, and 10 + 10, 0 +
// 1 and 0 + 2 make the 20 1 2 of the single file. The option stands behind the files in one run
// and before them in the other.
TEST_F(LadderCommandTest, SeveralFilesAddUpAsOne) {
  const std::string first = Write("first.txt", "score a b 10 0 0\nscore b c 5 5 5\n");
  const std::string second = Write("second.txt", "game 9: draw\nscore b a 2 1 10\n");
  const std::string whole = Write("whole.txt", "score a b 20 1 2\nscore b c 5 5 5\n");
  const CommandRun apart = Ladder({first, second, "--anchor", "b"});
  const CommandRun together = Ladder({"--anchor", "b", whole});
  EXPECT_EQ(apart.status, 0) << apart.err;
  // The whole text is compared, so even the note under the table may not depend on how the games
  // were divided into files.
  EXPECT_EQ(apart.out, together.out);
}

TEST_F(LadderCommandTest, RefusesWithOneLine) {
  const std::string good = Write("good.txt", "score a b 3 1 2\n");
  const std::string bad = Write("bad.txt", "game 1: draw\nscore a b 1 2\n");
  const std::string empty = Write("empty.txt", "game 1: draw\n");
  const std::string islands = Write("islands.txt", "score a b 3 1 2\nscore c d 1 1 1\n");
  // One empty file is named in its message, while several are only called "the files". The last
  // path holds a line break and an escape character, both of which must come out as spaces, or the
  // message would spill over its line and reach the terminal raw.
  const struct {
    std::vector<std::string> args;
    std::string fault;
  } cases[] = {
      {{}, "ladder needs a FILE"},
      {{PathOf("none.txt")}, "cannot read '" + PathOf("none.txt") + "': no such file"},
      {{good, PathOf("none.txt")}, "no such file"},
      {{folder_.string()}, "is a folder"},
      {{bad}, "'" + bad + "': line 2: a score line is 'score A B W D L'"},
      {{empty}, "no score line in '" + empty + "'"},
      {{empty, empty}, "no score line in the files"},
      {{good, "--anchor"}, "--anchor needs a player's NAME"},
      {{good, "--anchor", "a", "--anchor", "b"}, "--anchor is given twice"},
      {{good, "--prior", "3"}, "ladder knows no option --prior"},
      {{good, "--anchor", "nobody"}, "the anchor 'nobody' played no games"},
      {{islands}, "no chain of games links c, d to the anchor 'a'"},
      {{PathOf("new\nline\x1b")}, "new line "},
  };
  for (const auto& c : cases) {
    const CommandRun run = Ladder(c.args);
    // back() on an empty vector is undefined, so the case without arguments gets a label of its
    // own.
    const std::string shown = c.args.empty() ? "no arguments" : c.args.back();
    EXPECT_EQ(run.status, 2) << shown;
    // A refused run prints no part of a table, so output sent to a file never looks like a result.
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_EQ(run.err.rfind("vantrel-engine: ", 0), 0u) << shown << ": " << run.err;
    // The first line break must be the last character. An empty message would pass this
    // comparison, since both sides become the largest size value; the prefix check above catches
    // that.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": one line";
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << shown << ": " << run.err;
  }
}

}  // namespace
