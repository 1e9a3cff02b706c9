#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EngineCommand.h"
#include "Match.h"
#include "Position.h"
#include "RecordCommands.h"
#include "RecordText.h"
#include "support/ScratchFolder.h"

namespace {

struct CommandRun {
  // In these tests 0 means the command did its work and 2 means its arguments or files were
  // refused.
  int status;
  std::string out, err;
};

// Gives the command two string streams in place of stdout and stderr, so both can be checked apart
// and no process is started. The streams are copied into strings before they go out of scope.
CommandRun Engine(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunEngineCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// Sixty-four characters, column after column, eight rows each: the square at column c, row r is at
// index (c-1)*8 + (r-1). Here the piece from 43 (index 26) stands on 44 (index 27), and every
// other piece is at home.
const std::string AfterOpening = "WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB";

TEST(EngineCommand, TurnPrintsTheReplyInThePlayersView) {
  // At depth 3 the reply goes from column 5 row 7 (index 38, a B) to column 5 row 5 (index 36,
  // empty), jumping the piece on row 6. Value and entries are those the search test expects for
  // the same opening and depth.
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
  EXPECT_NE(run.out.find("\nmaster total nodes 200278 time "), std::string::npos) << run.out;
  // Late positions, where pieces at home cost and the rule is near.
  EXPECT_NE(run.out.find("\nmaster late total nodes 68269 time "), std::string::npos) << run.out;
  // The previous master is kept as it was: its signature is the old master's.
  EXPECT_NE(run.out.find("\nprevious total nodes 278376 time "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nprevious late total nodes 193704 time "), std::string::npos) << run.out;

  // The masters' part alone is the same part.
  const CommandRun master = Engine({"bench", "--level", "master"});
  EXPECT_EQ(master.status, 0);
  // Everything the masters print but the times, which vary from run to run.
  const auto withoutTimes = [](const std::string& text) {
    std::istringstream lines(text.substr(text.find("master depth ")));
    std::string kept, line;
    while (std::getline(lines, line)) kept += line.substr(0, line.find(" time ")) + "\n";
    return kept;
  };
  EXPECT_EQ(withoutTimes(master.out), withoutTimes(run.out));
}

TEST(EngineCommand, HelpAndVersionGoToStdoutWithStatusZero) {
  // VANTREL_VERSION is joined to the text around it at compile time, so it has to be defined as a
  // string literal.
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
    // rfind with position 0 can match only at the very start, so this is a "starts with" check;
    // the rest of the help text is free to change.
    EXPECT_EQ(run.out.rfind(c.starts, 0), 0u) << c.args[0] << ": " << run.out;
    EXPECT_EQ(run.err, "") << c.args[0];
  }
  const std::string help = Engine({"--help"}).out;
  // Seven spaces line the further usage lines up under the first one, after "Usage: ".
  EXPECT_NE(help.find("\n       vantrel-engine replay FILE\n"), std::string::npos) << help;
  EXPECT_NE(help.find("[--records DIR]"), std::string::npos) << help;
}

TEST(EngineCommand, BadInputIsOneLineOnStderrAndStatusTwo) {
  // Both counts must be exactly twelve. Index 20 is column 3 row 5, an empty square, so White gets
  // a thirteenth piece; index 63 is column 8 row 8, so Black is left with eleven. The lengths stay
  // at 64, which makes the piece count the only thing wrong.
  std::string thirteenWhite = AfterOpening;
  thirteenWhite[20] = 'W';
  std::string elevenBlack = AfterOpening;
  elevenBlack[63] = '.';
  std::string badCharacter = AfterOpening;
  badCharacter[5] = 'x';
  // Depths 0 and 6 lie just outside the range, as 3, 4 and 5 are accepted elsewhere in these
  // tests. "33" catches a reader that looks at the first digit only, and the positions of 65, 63
  // and 0 characters catch a loose length check. Help and version options take no further
  // arguments.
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
    // The brackets make an empty argument visible in a failure message, as [].
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    const CommandRun run = Engine(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.rfind("vantrel-engine: ", 0), 0u) << shown << run.err;
  }
  // The message counts characters from 1, so the bad character at index 5 is reported as character
  // 6.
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
    // The whole line has to agree, the entries count included, so a level must run the same search
    // as its depth and not merely find the same move.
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
  for (const char* threads : {"1", "3"}) {
    const CommandRun run = Engine({"turn", "--level", "master", AfterOpening, "--time", "50", "--threads", threads});
    EXPECT_EQ(run.status, 0) << threads;
    EXPECT_EQ(run.out.rfind("move ", 0), 0u) << run.out;
  }
  // A fixed depth repeats whatever the threads asked for.
  std::vector<std::string> threaded = args;
  threaded.insert(threaded.end(), {"--threads", "4"});
  EXPECT_EQ(Engine(threaded).out, first.out);
}

TEST(EngineCommand, MatchGamesEndWithTheRule) {
  const CommandRun run = Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("match master against beginner, 2 games, seed 3, rule on, judged first, depth 1\n", 0),
            0u)
      << run.out;
  // Games come in pairs that share an opening, with the colours swapped for the second game. That
  // is why both lines name opening 1.
  EXPECT_NE(run.out.find("\ngame 1 opening 1, master W against beginner B: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\ngame 2 opening 1, beginner W against master B: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\ngames 2, draws "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(", unfinished 0, plies mean "), std::string::npos) << run.out;
  // The summary's "unfinished 0" does not match this text, because the search includes the opening
  // bracket.
  EXPECT_EQ(run.out.find("unfinished ("), std::string::npos) << run.out;
  // Same seed, same depth: the same games.
  const CommandRun again = Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3"});
  // Keeps the text before the first line that begins with "first ". The heading also contains
  // "judged first", but not at the start of a line, so it is not cut there.
  const auto games = [](const std::string& out) { return out.substr(0, out.find("\nfirst ")); };
  EXPECT_EQ(games(again.out), games(run.out));

  // Judging the second mover is an option of its own; its games end too.
  const CommandRun second =
      Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3", "--judged", "second"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out.rfind("match master against beginner, 2 games, seed 3, rule on, judged second, depth 1\n",
                             0),
            0u)
      << second.out;
  EXPECT_NE(second.out.find(", unfinished 0, plies mean "), std::string::npos) << second.out;
}

// A match under a sequential test stops at the pair of games that decides it,
// and only then: the master at depth 1 wins every game against the
// professional, which shows it stronger than +100 after three openings.
TEST(EngineCommand, MatchStopsWhenTheSequentialTestDecides) {
  // Thirty games is only the upper limit. The test is decided after three pairs, so game 6 must be
  // the last one printed and game 7 must not appear.
  const CommandRun run =
      Engine({"match", "master", "professional", "--games", "30", "--depth", "1", "--seed", "3", "--sprt", "0:100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\ngame 6 opening 3, "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("\ngame 7 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nsprt elo0 0 elo1 100 alpha 0.05 beta 0.05, pairs 3, llr "), std::string::npos) << run.out;
  // The text runs over the line break on purpose: the summary has to follow the verdict directly
  // and count the six games played, not the thirty asked for.
  EXPECT_NE(run.out.find(": H1 accepted\ngames 6, "), std::string::npos) << run.out;
  // The numbers are wins, draws and losses of the first player named, the order in which the
  // ladder test below reads them.
  EXPECT_NE(run.out.find("\nscore master professional 6 0 0\n"), std::string::npos) << run.out;

  // Undecided by the last game: the match plays them all and says so.
  const CommandRun short_ =
      Engine({"match", "master", "professional", "--games", "4", "--depth", "1", "--seed", "3", "--sprt", "0:100"});
  EXPECT_EQ(short_.status, 0) << short_.err;
  // Four games make two pairs, one fewer than the three that the same players, seed and limits
  // needed above.
  EXPECT_NE(short_.out.find(", pairs 2, llr "), std::string::npos) << short_.out;
  EXPECT_NE(short_.out.find(": no verdict\ngames 4, "), std::string::npos) << short_.out;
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
      {"turn", "--level", "master", AfterOpening, "--threads", "0"},
      {"turn", "--level", "master", AfterOpening, "--threads", "17"},
      {"turn", "--level", "advanced", AfterOpening, "--threads", "2"},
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
      {"match", "master", "beginner", "--sprt"},
      {"match", "master", "beginner", "--sprt", "50:0"},
      {"match", "master", "beginner", "--sprt", "0:50", "--sprt", "0:10"},
      {"turn", "--level", "master", AfterOpening, "--sprt", "0:50"},
      {"turn", "--level", "master", AfterOpening, "--judged", "first"},
      {"turn", "--level", "previous", AfterOpening},
      {"match", "master", "Previous"},
      {"match", "baseline", "base"},
      {"ladder"},
      {"ladder", "--anchor"},
      {"bench", "--level"},
      {"bench", "--level", "beginner"},
      {"bench", "--level", "master", "now"},
      {"match", "master", "beginner", "--records"},
      {"match", "master", "beginner", "--records", ""},
      {"match", "master", "beginner", "--records", "a", "--records", "b"},
      {"turn", "--level", "master", AfterOpening, "--records", "a"},
      {"replay"},
      {"replay", "a.vantrel", "b.vantrel"},
      {"replay", "a.vantrel", "--depth", "1"},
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

// Engine commands given files of their own.
class EngineRecords : public ScratchFolderTest {};

// Every stderr line of a refused command: status 2, nothing on stdout, one
// line that starts with the command's name.
void ExpectRefused(const CommandRun& run, const std::string& shown) {
  EXPECT_EQ(run.status, 2) << shown;
  EXPECT_EQ(run.out, "") << shown;
  EXPECT_EQ(run.err.rfind("vantrel-engine: ", 0), 0u) << shown << ": " << run.err;
  // The first newline must also be the last character. An empty text has already failed the check
  // for the command's name above.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": one line: " << run.err;
}

// After 1. 43-44 57-55 2. 41-43-45, with White (the side that moved first) as W.
const std::string AfterChain = "WWW.....WWW.....WWW......W.WW.......BB.B.....BBB.....BBB.....BBB";

TEST_F(EngineRecords, ReplayPrintsThePositionInWhitesViewTheMovesAndTheResult) {
  // The leading newline becomes the blank line between the tags and the moves.
  const std::string moves = "\n1. 43-44 57-55 2. 41-43-45 *\n";
  std::string loss;  // White keeps a piece at home until its 40th move
  // Each round holds two numbered moves that step a piece of each side out and back. The last
  // round leaves out Black's final step, so there are 19*4 + 3 = 79 moves and the game ends on
  // White's 40th. White is then back in its starting squares and Black's piece from 56 still
  // stands on 55, as the expected position shows.
  for (int k = 0; k < 20; ++k) loss += std::to_string(2 * k + 1) + ". 43-44 56-55 " + std::to_string(2 * k + 2) +
                                       ". 44-43 " + (k < 19 ? "55-56 " : "");
  // The first three cases share their moves and differ only in the tag, so they must give the same
  // position whichever tag the record carries.
  const struct {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"against the computer", "[Level \"master\"]\n" + moves, "position " + AfterChain + "\nmoves 3\nresult *\n"},
      {"saved by the server", "[White \"Player\"]\n" + moves, "position " + AfterChain + "\nmoves 3\nresult *\n"},
      // The client's game is in Black's view: it must come out the same.
      {"saved by the client", "[Side \"Black\"]\n" + moves, "position " + AfterChain + "\nmoves 3\nresult *\n"},
      {"lost by the rule", "[Level \"beginner\"]\n\n" + loss + "0-1\n",
       "position WWW.....WWW.....WWW.....WWW.........B.BB.....BBB.....BBB.....BBB\nmoves 79\nresult 0-1\n"},
      {"no moves", "[Level \"beginner\"]\n\n*\n",
       "position WWW.....WWW.....WWW.....WWW..........BBB.....BBB.....BBB.....BBB\nmoves 0\nresult *\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Engine({"replay", Write("game.vantrel", c.text)});
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
  }
}

TEST_F(EngineRecords, ReplayRefusesWhatIsNotAPlayableRecordFile) {
  const std::string good = "[Level \"master\"]\n\n1. 43-44 *\n";
  // Exactly the largest file a record may be: blanks may follow the result.
  const std::string largest = Write("largest.vantrel", good + std::string(MaxRecordBytes - good.size(), ' '));
  EXPECT_EQ(Engine({"replay", largest}).status, 0) << Engine({"replay", largest}).err;

  const struct {
    std::string path;
    std::string says;
  } cases[] = {
      {PathOf("missing.vantrel"), "cannot read '" + PathOf("missing.vantrel") + "': no such file"},
      {folder_.string(), "'" + folder_.string() + "' is a folder, not a game record"},
      {Write("huge.vantrel", good + std::string(MaxRecordBytes - good.size() + 1, ' ')), "over 1 MiB"},
      {Write("illegal.vantrel", "[Level \"master\"]\n\n1. 43-44 57-55 2. 43-45 *\n"),
       "illegal.vantrel': Line 3: move 2. 43-45 is not a legal move of that side"},
      {Write("square.vantrel", "[Level \"master\"]\n\n1. 43-44 57-59 *\n"), "square.vantrel': Line 3: "},
      {Write("result.vantrel", "[Level \"master\"]\n\n1. 43-44 1-0\n"),
       "The record gives the result 1-0, but its moves lead to *"},
      // A tag value cannot break the message into lines.
      {Write("level.vantrel", "[Level \"ex\tpert\"]\n\n*\n"), "Level is 'ex pert'"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Engine({"replay", c.path});
    ExpectRefused(run, c.path);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// One match to play and replay, set through the options structure because the cases need a ply cap
// as well as the players and the rule.
struct MatchCase {
  const char* name;
  TMatchPlayer players[2];
  // The judged side also decides the view a record is written in: with the second mover judged,
  // the record carries the Side tag "Black", so replay has to turn the game round to White's view.
  TJudgedSide judged;
  bool rule;
  // At 300 the games have room to finish; the case with a lower cap must end Unfinished.
  int plyCap;
};

// Every game a match writes replays, through the game's own rules, to the
// position and the result the match itself reached.
TEST_F(EngineRecords, MatchRecordsReplayToTheMatchesOwnGames) {
  const MatchCase cases[] = {
      {"master first, judged first", {TMatchPlayer::Master, TMatchPlayer::Beginner}, TJudgedSide::FirstMover, true, 300},
      {"judged second: the client's view", {TMatchPlayer::Master, TMatchPlayer::Beginner}, TJudgedSide::SecondMover, true, 300},
      {"fixed levels, rule off", {TMatchPlayer::Beginner, TMatchPlayer::Advanced}, TJudgedSide::FirstMover, false, 300},
      {"stopped by the ply cap", {TMatchPlayer::Master, TMatchPlayer::Master}, TJudgedSide::SecondMover, true, 30},
      {"the sparring partners", {TMatchPlayer::Previous, TMatchPlayer::Baseline}, TJudgedSide::FirstMover, true, 300},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMatchOptions options;
    options.Players[0] = c.players[0];
    options.Players[1] = c.players[1];
    options.Games = 2;
    options.Seed = 5;
    options.Rule = c.rule;
    options.JudgedSide = c.judged;
    // Depth 1 keeps the master fast and its games the same on every run.
    options.Master.FixedDepth = 1;
    options.PlyCap = c.plyCap;
    const std::filesystem::path records = folder_ / "records";
    // The cases share one folder name, so it is emptied first; otherwise a file from the case
    // before could stand in for one this match failed to write.
    std::filesystem::remove_all(records);
    // The date is passed in as fixed text, so the records do not depend on the day the test runs.
    const TMatchRecords writer(records.string(), c.judged, c.rule, "2026.12.17");
    std::string error;
    ASSERT_TRUE(writer.Prepare(error)) << error;
    std::vector<TMatchGame> games;
    // Keeps a copy of each game next to writing it, so that the replayed file can be compared with
    // the game as the match itself saw it. The lambda refers to local variables and may be called
    // only until PlayMatch returns.
    options.OnGame = [&](const TMatchGame& game) {
      games.push_back(game);
      return writer.Write(game, error);
    };
    std::ostringstream log;
    PlayMatch(options, log);
    // Checked before the number of games, so that a failed write shows its own message rather than
    // just a wrong count.
    ASSERT_EQ(error, "");
    ASSERT_EQ(games.size(), 2u);
    for (const TMatchGame& game : games) {
      const std::string file = writer.FileOf(game.Number);
      EXPECT_EQ(file, (records / ("game-00" + std::to_string(game.Number) + ".vantrel")).string());
      const CommandRun replay = Engine({"replay", file});
      EXPECT_EQ(replay.status, 0) << replay.err;
      // The expected text is built from the game in memory, while the actual one comes from the
      // file alone. A fault in writing, in parsing or in turning the view round would make them
      // differ.
      EXPECT_EQ(replay.out, "position " + FormatPosition(game.Final) + "\nmoves " + std::to_string(game.Moves.size()) +
                                "\nresult " + ResultText(game.Outcome) + "\n")
          << Read(file);
      if (c.plyCap < 300) {
        EXPECT_EQ(game.Outcome, TMatchOutcome::Unfinished);
      }
    }
    // Each opening is played with both colours.
    EXPECT_EQ(games[0].Players[0], games[1].Players[1]);
  }
}

// A match's output is what the ladder reads: its last line scores the match,
// and the ladder rates the two players from it.
TEST_F(EngineRecords, LadderRatesWhatAMatchPrinted) {
  const CommandRun match =
      Engine({"match", "baseline", "previous", "--games", "2", "--depth", "1", "--seed", "4"});
  ASSERT_EQ(match.status, 0) << match.err;
  // Takes the last such line and includes the newline before it. The same text is measured below
  // to skip past it, so the two strings must stay equal.
  const std::size_t last = match.out.rfind("\nscore baseline previous ");
  ASSERT_NE(last, std::string::npos) << match.out;
  std::istringstream score(match.out.substr(last + std::string("\nscore baseline previous ").size()));
  // Starting at -1 lets a missing number show in the sum: "2 0" with no third number gives 2 + 0 -
  // 1 = 1, not 2.
  int wins = -1, draws = -1, losses = -1;
  score >> wins >> draws >> losses;
  EXPECT_EQ(wins + draws + losses, 2) << match.out;
  EXPECT_EQ(match.out.back(), '\n');

  // The whole output of the match is handed over, not just its score line, so the ladder has to
  // find that line among the others. The anchor is the player held at 0, which the last check
  // relies on.
  const CommandRun ladder = Engine({"ladder", Write("match.txt", match.out), "--anchor", "previous"});
  ASSERT_EQ(ladder.status, 0) << ladder.err;
  EXPECT_EQ(ladder.out.rfind("| Player | Elo |", 0), 0u) << ladder.out;
  EXPECT_NE(ladder.out.find("\n| baseline | "), std::string::npos) << ladder.out;
  EXPECT_NE(ladder.out.find("\n| previous | 0 | "), std::string::npos) << ladder.out;
}

TEST_F(EngineRecords, MatchWritesEachGameAsARecordFile) {
  for (const char* judged : {"first", "second"}) {
    SCOPED_TRACE(judged);
    const std::string records = PathOf(std::string("new/") + judged);  // made with its parent
    const CommandRun run = Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--seed", "3",
                                   "--judged", judged, "--records", records});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Two games must leave exactly the files 001 and 002; a third would mean a game was written
    // that was not asked for.
    EXPECT_FALSE(std::filesystem::exists(records + "/game-003.vantrel"));
    // Captures the game number, the player with W, the player with B, and the outcome up to the
    // first comma. The printed lines are thus the source that the tags of each file are checked
    // against.
    const std::regex line("\ngame (\\d) opening 1, (\\w+) W against (\\w+) B: ([^,]*),");
    // Counts the matched lines. If the line format changed, the loop would run zero times and
    // check nothing, and only the count at the end would notice.
    int seen = 0;
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), line), end; it != end; ++it, ++seen) {
      const std::smatch& m = *it;
      const std::string file = records + "/game-00" + m[1].str() + ".vantrel";
      const TRecordText record = ParseRecordText(Read(file));
      EXPECT_EQ(*record.Tag("Event"), "Vantrel engine match");
      EXPECT_EQ(*record.Tag("Round"), m[1].str());
      EXPECT_EQ(*record.Tag("White"), m[2].str());
      EXPECT_EQ(*record.Tag("Black"), m[3].str());
      EXPECT_TRUE(std::regex_match(*record.Tag("Date"), std::regex("\\d{4}\\.\\d{2}\\.\\d{2}"))) << *record.Tag("Date");
      // The tag may be missing, in which case Tag gives a null pointer and the game counts as
      // being in White's view.
      const std::string* side = record.Tag("Side");
      EXPECT_EQ(side ? *side : "White", std::string(judged) == "first" ? "White" : "Black");
      const std::string said = m[4].str();
      // Turns the printed outcome into the result a record uses. Anything that is neither a win
      // nor a draw becomes "*", the mark for a game without a result.
      const std::string result = said.find("(W) wins") != std::string::npos   ? "1-0"
                                 : said.find("(B) wins") != std::string::npos ? "0-1"
                                 : said == "draw"                             ? "1/2-1/2"
                                                                              : "*";
      const CommandRun replay = Engine({"replay", file});
      EXPECT_EQ(replay.status, 0) << replay.err;
      EXPECT_NE(replay.out.find("\nresult " + result + "\n"), std::string::npos) << said << "\n" << replay.out;
    }
    EXPECT_EQ(seen, 2) << run.out;
  }
}

TEST_F(EngineRecords, RecordsFolderThatCannotBeMadeStopsTheMatchBeforeItStarts) {
  // An ordinary file blocks both paths: it cannot itself be used as the folder, and no folder can
  // be made beneath it.
  const std::string file = Write("taken", "not a folder");
  for (const std::string& records : {file, file + "/sub"}) {
    const CommandRun run =
        Engine({"match", "master", "beginner", "--games", "2", "--depth", "1", "--records", records});
    ExpectRefused(run, records);
    EXPECT_NE(run.err.find("'" + records + "'"), std::string::npos) << run.err;
  }
  // The refused command must not have replaced or emptied the file that was in its way.
  EXPECT_EQ(Read(file), "not a folder");
}

}  // namespace
