#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "EngineCommand.h"

namespace {

struct CommandRun {
  int status;
  std::string out, err;
};

CommandRun Engine(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunEngineCommand(args, out, err);
  return {status, out.str(), err.str()};
}

const std::string AfterOpening = "WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB";

TEST(EngineCommand, TurnPrintsTheReplyInThePlayersView) {
  const CommandRun run = Engine({"turn", "3", AfterOpening});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "move 5 7 5 5 value 88 entries 186\n");
  EXPECT_EQ(run.err, "");
}

// The bench totals are the engines' signatures: a change to either search
// that changes its results changes them, so only deliberate engine work may
// move these numbers. Optimised and sanitizer builds must agree on them.
TEST(EngineCommand, BenchTotalsAreTheSearchSignatures) {
  const CommandRun run = Engine({"bench"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\ntotal entries 187666 time "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nmaster total nodes 278376 time "), std::string::npos) << run.out;

  // The master's part alone is the same part.
  const CommandRun master = Engine({"bench", "--level", "master"});
  EXPECT_EQ(master.status, 0);
  const auto upToTheTime = [](const std::string& text) {
    return text.substr(0, text.find(" time ", text.find("master total nodes ")));
  };
  EXPECT_EQ(upToTheTime(master.out), upToTheTime(run.out.substr(run.out.find("master depth "))));
}

TEST(EngineCommand, HelpAndVersionGoToStdoutWithStatusZero) {
  const struct {
    std::vector<std::string> args;
    std::string starts;
  } cases[] = {
      {{"--help"}, "Usage: vantrel-engine turn DEPTH POSITION\n"},
      {{"-h"}, "Usage: vantrel-engine turn DEPTH POSITION\n"},
      {{"--version"}, "vantrel-engine " VANTREL_VERSION "\n"},
      {{"-v"}, "vantrel-engine " VANTREL_VERSION "\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Engine(c.args);
    EXPECT_EQ(run.status, 0) << c.args[0];
    EXPECT_EQ(run.out.rfind(c.starts, 0), 0u) << c.args[0] << ": " << run.out;
    EXPECT_EQ(run.err, "") << c.args[0];
  }
}

TEST(EngineCommand, BadInputIsOneLineOnStderrAndStatusTwo) {
  std::string thirteenWhite = AfterOpening;
  thirteenWhite[20] = 'W';
  std::string elevenBlack = AfterOpening;
  elevenBlack[63] = '.';
  std::string badCharacter = AfterOpening;
  badCharacter[5] = 'x';
  const std::vector<std::vector<std::string>> cases = {
      {"turn"},
      {"turn", "3"},
      {"turn", "0", AfterOpening},
      {"turn", "6", AfterOpening},
      {"turn", "", AfterOpening},
      {"turn", "33", AfterOpening},
      {"turn", "-3", AfterOpening},
      {"turn", "3", AfterOpening + "."},
      {"turn", "3", AfterOpening.substr(1)},
      {"turn", "3", ""},
      {"turn", "3", badCharacter},
      {"turn", "3", thirteenWhite},
      {"turn", "3", elevenBlack},
      {"turn", "3", AfterOpening, "extra"},
      {"bench", "now"},
      {"play"},
      {"--help", "turn"},
      {"--version", "bench"},
      {"--verbose"},
      {"-x"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    const CommandRun run = Engine(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.rfind("vantrel-engine: ", 0), 0u) << shown << run.err;
  }
  EXPECT_EQ(Engine({"turn", "3", badCharacter}).err,
            "vantrel-engine: position character 6 must be W, B or .\n");
  EXPECT_EQ(Engine({}).status, 2);
}

TEST(EngineCommand, LevelsAnswerAsTheirDepth) {
  const struct {
    const char* level;
    const char* depth;
  } cases[] = {{"beginner", "3"}, {"advanced", "4"}, {"professional", "5"}};
  for (const auto& c : cases) {
    const CommandRun byDepth = Engine({"turn", c.depth, AfterOpening});
    const CommandRun byLevel = Engine({"turn", "--level", c.level, AfterOpening});
    EXPECT_EQ(byLevel.status, 0) << c.level;
    EXPECT_EQ(byLevel.out, byDepth.out) << c.level;
    EXPECT_EQ(byLevel.err, "") << c.level;
  }
}

TEST(EngineCommand, MasterTurnAtFixedDepthRepeats) {
  const std::vector<std::string> args = {"turn", "--level", "master", AfterOpening, "--moves", "1", "--depth", "4"};
  const CommandRun first = Engine(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "");
  // The move is the computer's (B) in the player's view, value and entries the master's own.
  int fc = 0, fr = 0, tc = 0, tr = 0;
  long long value = 0;
  unsigned long long entries = 0;
  ASSERT_EQ(std::sscanf(first.out.c_str(), "move %d %d %d %d value %lld entries %llu", &fc, &fr, &tc, &tr, &value,
                        &entries),
            6)
      << first.out;
  EXPECT_EQ(AfterOpening[std::size_t((fc - 1) * 8 + (fr - 1))], 'B') << first.out;
  EXPECT_EQ(AfterOpening[std::size_t((tc - 1) * 8 + (tr - 1))], '.') << first.out;
  EXPECT_GT(entries, 0u);
  EXPECT_EQ(Engine(args).out, first.out);

  const CommandRun timed = Engine({"turn", "--level", "master", AfterOpening, "--time", "50"});
  EXPECT_EQ(timed.status, 0);
  EXPECT_EQ(timed.out.rfind("move ", 0), 0u) << timed.out;
}

TEST(EngineCommand, MatchGamesEndWithTheRule) {
  const CommandRun run = Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("match master against beginner, 2 games, seed 3, rule on, judged first, master depth 1\n", 0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("\ngame 1 opening 1, master W against beginner B: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\ngame 2 opening 1, beginner W against master B: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\ngames 2, draws "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(", unfinished 0, plies mean "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("unfinished ("), std::string::npos) << run.out;
  // Same seed, same depth: the same games.
  const CommandRun again = Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3"});
  const auto games = [](const std::string& out) { return out.substr(0, out.find("\nfirst ")); };
  EXPECT_EQ(games(again.out), games(run.out));

  // Judging the second mover is an option of its own; its games end too.
  const CommandRun second =
      Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3", "--judged", "second"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out.rfind("match master against beginner, 2 games, seed 3, rule on, judged second, master depth 1\n",
                             0),
            0u)
      << second.out;
  EXPECT_NE(second.out.find(", unfinished 0, plies mean "), std::string::npos) << second.out;
}

TEST(EngineCommand, BadLevelAndMatchInputIsStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"turn", "--level"},
      {"turn", "--level", "master"},
      {"turn", "--level", "grandmaster", AfterOpening},
      {"turn", "--level", "Master", AfterOpening},
      {"turn", "--level", "master", AfterOpening.substr(1)},
      {"turn", "--level", "master", AfterOpening, "--moves"},
      {"turn", "--level", "master", AfterOpening, "--moves", "-1"},
      {"turn", "--level", "master", AfterOpening, "--moves", "1000"},
      {"turn", "--level", "master", AfterOpening, "--moves", "x"},
      {"turn", "--level", "master", AfterOpening, "--moves", "1", "--moves", "2"},
      {"turn", "--level", "master", AfterOpening, "--games", "2"},
      {"turn", "--level", "master", AfterOpening, "--depth", "0"},
      {"turn", "--level", "master", AfterOpening, "--depth", "31"},
      {"turn", "--level", "master", AfterOpening, "--time", "9"},
      {"turn", "--level", "master", AfterOpening, "--time", "100", "--depth", "2"},
      {"turn", "--level", "beginner", AfterOpening, "--depth", "2"},
      {"turn", "--level", "master", AfterOpening, "extra"},
      {"match"},
      {"match", "master"},
      {"match", "master", "expert"},
      {"match", "master", "beginner", "--games"},
      {"match", "master", "beginner", "--games", "0"},
      {"match", "master", "beginner", "--games", "10001"},
      {"match", "master", "beginner", "--games", "1e3"},
      {"match", "master", "beginner", "--seed", "-1"},
      {"match", "master", "beginner", "--seed", "99999999999999999999"},
      {"match", "master", "beginner", "--rule", "yes"},
      {"match", "master", "beginner", "--rule", "on", "--rule", "off"},
      {"match", "master", "beginner", "--moves", "3"},
      {"match", "master", "beginner", "--verbose"},
      {"match", "master", "beginner", "--judged"},
      {"match", "master", "beginner", "--judged", "both"},
      {"match", "master", "beginner", "--judged", "first", "--judged", "second"},
      {"turn", "--level", "master", AfterOpening, "--judged", "first"},
      {"bench", "--level"},
      {"bench", "--level", "beginner"},
      {"bench", "--level", "master", "now"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    const CommandRun run = Engine(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.rfind("vantrel-engine: ", 0), 0u) << shown << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": one line";
  }
}

}  // namespace
