#include <gtest/gtest.h>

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

TEST(EngineCommand, BenchTotalIsTheSearchSignature) {
  const CommandRun run = Engine({"bench"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("total entries 187666 time "), std::string::npos) << run.out;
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

}  // namespace
