#include "EngineCommand.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <span>
#include <string>

#include <iomanip>

#include "Board.h"
#include "CommandFailure.h"
#include "ComputerTurn.h"
#include "Master.h"
#include "Match.h"
#include "LadderCommand.h"
#include "Position.h"
#include "RecordCommands.h"
#include "Sprt.h"
#include "previous/PreviousMaster.h"

namespace {

// Goes inside the brackets of error messages, so it stays on one line: Fail would turn a line
// break into a space. The ranges here repeat the limits in ParseDepth and ParseOptions and have to
// change with them.
constexpr const char* Usage =
    "use: vantrel-engine turn DEPTH POSITION | vantrel-engine turn --level LEVEL POSITION [--moves N] | "
    "vantrel-engine match PLAYER PLAYER [--games N] [--seed S] [--rule on|off] [--judged first|second] "
    "[--records DIR] [--sprt ELO0:ELO1] | vantrel-engine replay FILE | vantrel-engine ladder FILE... [--anchor NAME] | "
    "vantrel-engine bench "
    "[--level master]; DEPTH 1..5; LEVEL beginner, advanced, professional or master; PLAYER a LEVEL, "
    "previous or baseline; POSITION 64 "
    "characters column by column, W player, B computer, . empty";

constexpr const char* Help =
    "Usage: vantrel-engine turn DEPTH POSITION\n"
    "       vantrel-engine turn --level LEVEL POSITION [--moves N] [--rule on|off] [--time MS | --depth D]\n"
    "                                                  [--threads T]\n"
    "       vantrel-engine match PLAYER PLAYER [--games N] [--seed S] [--rule on|off] [--judged first|second]\n"
    "                                          [--time MS | --depth D] [--threads T] [--records DIR]\n"
    "                                          [--sprt ELO0:ELO1]\n"
    "       vantrel-engine replay FILE\n"
    "       vantrel-engine ladder FILE... [--anchor NAME]\n"
    "       vantrel-engine bench [--level master]\n"
    "The computer opponent of Vantrel, on the command line.\n"
    "\n"
    "  turn DEPTH POSITION  the computer's reply at search depth DEPTH (1..5):\n"
    "                       'move C1 R1 C2 R2 value V entries N', or 'nomove'\n"
    "  turn --level LEVEL POSITION\n"
    "                       the reply of a level: beginner, advanced and professional\n"
    "                       as above; master gives its score as V and its nodes as N\n"
    "  match PLAYER PLAYER  whole games between two players from openings chosen by\n"
    "                       the seed, each played with both colours, 300 plies at most:\n"
    "                       one line per game, then wins, draws, unfinished games,\n"
    "                       plies and move times, and a last line 'score A B W D L'\n"
    "                       (A's wins, draws and unfinished games, B's wins).\n"
    "                       PLAYER is a LEVEL or one of the master's sparring partners:\n"
    "                       previous (the master before its last change) or baseline\n"
    "                       (a plain alpha-beta search that knows the home-corner rule)\n"
    "  replay FILE          plays the moves of a game record through the game's rules:\n"
    "                       'position P' (the final position, W the side that moved\n"
    "                       first), 'moves N' (passes included) and 'result R'\n"
    "  ladder FILE...       Elo ratings from the 'score' lines of saved match\n"
    "                       output: a Markdown table, best first, with 95 %\n"
    "                       intervals\n"
    "  bench                fixed positions at depth 5: search entries and time,\n"
    "                       then the master and the previous master at fixed depths:\n"
    "                       nodes and time\n"
    "  bench --level master only the masters' part\n"
    "  -h, --help           show this help and exit\n"
    "  -v, --version        show the version and exit\n"
    "\n"
    "Options:\n"
    "  --moves N       moves each side has made so far (0..999; default 0)\n"
    "  --rule on|off   the home-corner rule: a side with a piece left in its home\n"
    "                  corner after its 40th move loses (default on)\n"
    "  --games N       games in the match (1..10000; default 100)\n"
    "  --seed S        chooses the openings (default 1)\n"
    "  --time MS       the time for a move in milliseconds of the master, previous\n"
    "                  and baseline (10..60000; default 1000)\n"
    "  --depth D       those search exactly D plies (1..30), without a clock\n"
    "  --threads T     the master's threads for a move with a clock (1..16;\n"
    "                  default one per core, up to four); the others use one\n"
    "  --judged first|second\n"
    "                  the side whose moves the end test follows in a match: the\n"
    "                  side that moves first (default) or the other one\n"
    "  --anchor NAME   the player rated 0 in a ladder (default beginner when it\n"
    "                  played, else the first player named)\n"
    "  --records DIR   write each game of the match as a game record into DIR\n"
    "                  (created when missing): DIR/game-001.vantrel, ...\n"
    "  --sprt ELO0:ELO1\n"
    "                  a sequential probability ratio test (alpha = beta = 0.05)\n"
    "                  after each opening's two games: stops the match once the\n"
    "                  first player is shown ELO1 or more stronger (H1) or ELO0 or\n"
    "                  less (H0); --games is the most it plays. Adds a line 'sprt'\n"
    "\n"
    "POSITION is 64 characters, column by column from column 1, row 1 upwards:\n"
    "W the player's piece, B the computer's, . empty; exactly 12 of each.\n"
    "The end test follows the moves of one side, as the game does after the\n"
    "player's moves: a filled target corner ends a game after a move of the judged\n"
    "side, who wins by filling its own, loses when only the other side has filled\n"
    "its own, and draws when both have. In a turn the judged side is the player\n"
    "(W). With the rule on, a side that breaks the home-corner rule loses at once.\n"
    "Bad input prints one line on stderr and exits with status 2.\n";

// Accepts exactly one character, so "05", "+3" and an empty text are refused, and `depth` is left
// untouched on failure. '4' gives 4 by its distance from '0'.
bool ParseDepth(const std::string& text, std::uint16_t& depth) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '5') return false;
  depth = std::uint16_t(text[0] - '0');
  return true;
}

// Shared by all levels, so the word "entries" also stands before the master's node count. `value`
// is 64 bits wide to take the scores of both kinds of search.
void PrintMove(std::ostream& out, const TMove& m, std::int64_t value, std::uint64_t entries) {
  // The casts make the stream print the coordinates as numbers; a character type would come out as
  // a raw character.
  out << "move " << int(m.FromColumn) << ' ' << int(m.FromRow) << ' ' << int(m.ToColumn) << ' '
      << int(m.ToRow) << " value " << value << " entries " << entries << "\n";
}

// A whole decimal number within [low, high], digits only.
bool ParseNumber(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value) {
  // Eighteen digits reach at most 999999999999999999, which fits in 64 signed bits, so the loop
  // below cannot overflow. Leading zeros count towards the 18.
  if (text.empty() || text.size() > 18) return false;
  // `value` is overwritten even when the text is then refused, so callers may use it only after
  // true.
  value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    // Shifts the digits so far one place and adds the next: "305" goes 3, 30, 305.
    value = value * 10 + (ch - '0');
  }
  return value >= low && value <= high;
}

// The options after a command's fixed arguments; each may come once.
struct Options {
  std::int64_t moves = 0, games = 100, seed = 1;
  bool rule = true;
  bool judgeFirst = true;
  TMasterLimits master{};
  std::string records;  // empty: none
  bool sprt = false;
  TSprtSettings sprtSettings{};
  bool seen[10] = {};
};

bool ParseOptions(const std::vector<std::string>& args, std::size_t first,
                  const std::vector<std::string>& allowed, Options& o, std::string& error) {
  static const char* const Names[] = {"--moves", "--games", "--seed",    "--rule", "--time",
                                      "--depth", "--judged", "--records", "--sprt", "--threads"};
  for (std::size_t i = first; i < args.size(); i += 2) {
    int which = -1;
    for (int k = 0; k < 10; ++k)
      if (args[i] == Names[k]) which = k;
    if (which < 0 || std::find(allowed.begin(), allowed.end(), args[i]) == allowed.end()) {
      error = "unknown option '" + args[i] + "'";
      return false;
    }
    if (o.seen[which]) {
      error = args[i] + " given twice";
      return false;
    }
    o.seen[which] = true;
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    const std::string& v = args[i + 1];
    std::int64_t n = 0;
    switch (which) {
      case 0:
        if (!ParseNumber(v, 0, 999, o.moves)) return error = "--moves must be 0..999", false;
        break;
      case 1:
        if (!ParseNumber(v, 1, 10000, o.games)) return error = "--games must be 1..10000", false;
        break;
      case 2:
        if (!ParseNumber(v, 0, 999'999'999'999'999'999, o.seed))
          return error = "--seed must be 0..999999999999999999", false;
        break;
      case 3:
        if (v != "on" && v != "off") return error = "--rule must be on or off", false;
        o.rule = v == "on";
        break;
      case 4:
        if (!ParseNumber(v, 10, 60000, n)) return error = "--time must be 10..60000", false;
        o.master.TimeMs = int(n);
        break;
      case 5:
        if (!ParseNumber(v, 1, 30, n)) return error = "--depth must be 1..30", false;
        o.master.FixedDepth = int(n);
        break;
      case 6:
        if (v != "first" && v != "second") return error = "--judged must be first or second", false;
        o.judgeFirst = v == "first";
        break;
      case 7:
        if (v.empty()) return error = "--records needs a folder", false;
        o.records = v;
        break;
      case 8:
        if (!ParseSprtSettings(v, o.sprtSettings, error)) return false;
        o.sprt = true;
        break;
      case 9:
        if (!ParseNumber(v, 1, 16, n)) return error = "--threads must be 1..16", false;
        o.master.Threads = int(n);
        break;
    }
  }
  if (o.seen[4] && o.seen[5]) return error = "--time and --depth exclude each other", false;
  return true;
}

int LevelTurn(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 4) return Fail(err, std::string("turn --level needs LEVEL and POSITION (") + Usage + ")");
  TLevel level;
  if (!ParseLevel(args[2], level)) return Fail(err, "LEVEL must be beginner, advanced, professional or master");
  Options o;
  std::string error;
  const std::vector<std::string> allowed =
      level == TLevel::Master ? std::vector<std::string>{"--moves", "--rule", "--time", "--depth", "--threads"}
                              : std::vector<std::string>{"--moves", "--rule"};
  if (!ParseOptions(args, 4, allowed, o, error)) return Fail(err, error);
  TBoard board;
  if (!ParsePosition(args[3], board, error)) return Fail(err, error);
  if (level != TLevel::Master) {
    // The fixed-depth levels know no rule and no count: their reply is the game's own.
    const TComputerReply reply = ChooseComputerMove(board, LevelDepth(level));
    if (!reply.Found) return out << "nomove\n", 0;
    PrintMove(out, reply.Move, reply.Value, reply.Entries);
    return 0;
  }
  // As in the window, the end test follows the player's moves.
  const TMasterPosition position = PositionFromBoard(board, -1, int(o.moves), int(o.moves), o.rule, 1);
  const TMasterReply reply = ChooseMasterMove(position, o.master);
  if (!reply.Found) return out << "nomove\n", 0;
  PrintMove(out, reply.Move, reply.Score, reply.Nodes);
  return 0;
}

int Match(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 3) return Fail(err, std::string("match needs two PLAYERs (") + Usage + ")");
  TMatchOptions options;
  for (int k = 0; k < 2; ++k)
    if (!ParsePlayer(args[1 + k], options.Players[k]))
      return Fail(err, "PLAYER must be beginner, advanced, professional, master, previous or baseline");
  Options o;
  std::string error;
  if (!ParseOptions(args, 3,
                    {"--games", "--seed", "--rule", "--judged", "--time", "--depth", "--threads", "--records", "--sprt"},
                    o, error))
    return Fail(err, error);
  options.Games = int(o.games);
  options.Seed = std::uint64_t(o.seed);
  options.Rule = o.rule;
  options.Master = o.master;
  options.JudgedSide = o.judgeFirst ? TJudgedSide::FirstMover : TJudgedSide::SecondMover;
  const TMatchRecords records(o.records, options.JudgedSide, options.Rule, TodayAsRecordDate());
  std::string recordError;
  // Before the first game: a folder that cannot be made costs no match.
  if (!o.records.empty() && !records.Prepare(recordError)) return Fail(err, recordError);
  TSprt sprt(o.sprtSettings);
  double openingPoints = 0;
  if (!o.records.empty() || o.sprt)
    options.OnGame = [&](const TMatchGame& game) {
      if (!o.records.empty() && !records.Write(game, recordError)) return false;
      if (!o.sprt) return true;
      // The test takes an opening's two games together.
      if (game.Number % 2 == 1) return openingPoints = game.FirstNamedPoints, true;
      sprt.AddPair(openingPoints + game.FirstNamedPoints);
      return sprt.Verdict() == TSprtVerdict::Continue;
    };
  out << "match " << PlayerName(options.Players[0]) << " against " << PlayerName(options.Players[1]) << ", "
      << options.Games << " games, seed " << options.Seed << ", rule " << (options.Rule ? "on" : "off")
      << ", judged " << (o.judgeFirst ? "first" : "second");
  if (options.Master.FixedDepth > 0) out << ", depth " << options.Master.FixedDepth;
  else out << ", time " << options.Master.TimeMs << " ms";
  if (options.Master.Threads > 0) out << ", master threads " << options.Master.Threads;
  out << "\n";
  const TMatchResult r = PlayMatch(options, out);
  if (!recordError.empty()) return Fail(err, recordError);
  out << std::fixed << std::setprecision(3);
  for (int k = 0; k < 2; ++k) {
    const TPlayerResult& p = r.Players[k];
    out << (k == 0 ? "first  " : "second ") << PlayerName(options.Players[k]) << ": wins " << p.Wins
        << " (by the rule " << p.WinsByRule << "), moves " << p.Moves << ", mean move "
        << (p.Moves ? p.TotalMs / p.Moves / 1000.0 : 0.0) << " s, max move " << p.MaxMs / 1000.0 << " s\n";
  }
  if (o.sprt)
    out << std::setprecision(2) << "sprt elo0 " << int(o.sprtSettings.Elo0) << " elo1 " << int(o.sprtSettings.Elo1) << " alpha "
        << o.sprtSettings.Alpha << " beta " << o.sprtSettings.Beta << ", pairs " << sprt.Pairs() << ", llr "
        << sprt.Llr() << " within " << sprt.LowerBound() << " .. " << sprt.UpperBound() << ": "
        << VerdictName(sprt.Verdict()) << "\n";
  out << std::setprecision(1) << "games " << r.Games << ", draws " << r.Draws << ", unfinished " << r.Unfinished
      << ", plies mean " << (r.Games ? double(r.Plies) / r.Games : 0.0) << " max " << r.MaxPlies << "\n";
  // For `ladder`: the first player's wins, the draws (an unfinished game is
  // no win for either), the second player's wins.
  out << "score " << PlayerName(options.Players[0]) << ' ' << PlayerName(options.Players[1]) << ' '
      << r.Players[0].Wins << ' ' << r.Draws + r.Unfinished << ' ' << r.Players[1].Wins << "\n";
  return 0;
}

// Needs exactly the command word and one file. The rest is left to ReplayRecordFile, which prints
// to `out` itself.
int Replay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Fail(err, std::string("replay needs one FILE (") + Usage + ")");
  std::string error;
  if (!ReplayRecordFile(args[1], out, error)) return Fail(err, error);
  return 0;
}

int Turn(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Must come before the count check: the level form has at least four arguments and would be
  // refused there.
  if (args.size() >= 2 && args[1] == "--level") return LevelTurn(args, out, err);
  if (args.size() != 3) return Fail(err, std::string("turn needs DEPTH and POSITION (") + Usage + ")");
  std::uint16_t depth = 0;
  if (!ParseDepth(args[1], depth)) return Fail(err, "DEPTH must be 1, 2, 3, 4 or 5");
  std::string error;
  TBoard board;
  if (!ParsePosition(args[2], board, error)) return Fail(err, error);
  // The board is passed in the player's view. ChooseComputerMove mirrors it for the search and
  // mirrors the move back, so the printed coordinates are the player's.
  const TComputerReply reply = ChooseComputerMove(board, depth);
  if (!reply.Found) {
    out << "nomove\n";
    return 0;
  }
  PrintMove(out, reply.Move, reply.Value, reply.Entries);
  return 0;
}

// Positions after each of the four openings the tests know, and the position
// from the middle of a game, all in the player's view.
struct BenchCase {
  // A pointer to a literal keeps the tables constexpr; the text is parsed afresh on each bench
  // run.
  const char* position;
  std::uint16_t depth;
};

// The early cases of the masters' bench copy these positions, so a change to a row alters the
// totals of both benches.
constexpr BenchCase BenchCases[] = {
    {"WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB", 5},
    {"WWW.....WWW.....WW......WWW.......W..BBB.....BBB.....BBB.....BBB", 5},
    {"W.WW....WWW.....WWW.....WWW..........BBB.....BBB.....BBB.....BBB", 5},
    {"WWW.....WWW.....WWW......WW.....W....BBB.....BBB.....BBB.....BBB", 5},
    {"W.......W.BW......WWW...WWBWBB....W.BWBB...B.B.B....BW.B........", 5},
};

// The master on the same positions with the computer (B) to move, at fixed
// depths and without the clock: its total of nodes is its signature.
constexpr int MasterBenchDepth = 6;

// A position for the masters' bench and the moves each side has made in it.
struct MasterBenchCase {
  const char* position;
  // Used as the count for both sides.
  int moves;
};

// The fast search's positions, two moves into the game.
constexpr auto EarlyMasterBenchCases = [] {
  // Sized from BenchCases, so a row added there joins the masters' bench by itself. Its depth is
  // dropped, because the masters search to MasterBenchDepth.
  std::array<MasterBenchCase, std::size(BenchCases)> cases{};
  for (std::size_t k = 0; k < cases.size(); ++k) cases[k] = {BenchCases[k].position, 2};
  return cases;
}();

// Early positions cost nothing for pieces at home, so the signature would
// never see the part of the evaluation that keeps the home-corner rule. These
// two come from the 17th and 21st moves of a match game, with pieces of both
// sides still at home and waiting pieces round them, and are searched with
// those move counts.
constexpr MasterBenchCase LateMasterBenchCases[] = {
    {"...WW....W.BW......W.BWB..WBBBWBW.W.B.B...B..W......BW.......B..", 16},
    {"....W....W.BWB......BW.B..WBBBWBW..WWB.W..B..W......BW......B...", 20},
};

using TimedChooser = TMasterReply (*)(const TMasterPosition&, const TMasterLimits&, const std::atomic<bool>*);

// One total of nodes over the cases.
int TimedTotal(const std::string& name, TimedChooser choose, std::span<const MasterBenchCase> cases,
               std::ostream& out, std::ostream& err) {
  std::uint64_t total = 0;
  // A steady clock never steps back when the system time is set, so the difference cannot be
  // negative.
  const auto start = std::chrono::steady_clock::now();
  for (const auto& c : cases) {
    std::string error;
    TBoard board;
    if (!ParsePosition(c.position, board, error)) return Fail(err, "bench position: " + error);
    TMasterLimits limits;
    // Leaves the clock out of the search, which keeps the node count independent of the machine's
    // speed.
    limits.FixedDepth = MasterBenchDepth;
    // The rule is on and the player is the judged side. The stop flag is passed outright because a
    // call through a function pointer has no default arguments.
    const TMasterReply reply = choose(PositionFromBoard(board, -1, c.moves, c.moves, true, 1), limits, nullptr);
    total += reply.Nodes;
    out << name << " depth " << MasterBenchDepth << " " << c.position << " moves " << c.moves << " nodes "
        << reply.Nodes << "\n";
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Whole microseconds divided by 1000.0 keep the fraction of a millisecond: 12345 prints as
  // 12.345. The time includes parsing the positions and printing the lines, not only the searches.
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  out << name << " total nodes " << total << " time " << us / 1000.0 << " ms\n";
  return 0;
}

// The master's signatures, and those of the previous master beside them: the
// copy kept as a sparring partner must go on searching as it always did.
int TimedBench(const std::string& name, TimedChooser choose, std::ostream& out, std::ostream& err) {
  // A nonzero status ends the bench at once and is handed on, so the late cases run only after the
  // early ones succeed. They get a total of their own under the name with " late" added.
  if (const int status = TimedTotal(name, choose, EarlyMasterBenchCases, out, err)) return status;
  return TimedTotal(name + " late", choose, LateMasterBenchCases, out, err);
}

int MasterBench(std::ostream& out, std::ostream& err) {
  // Both masters run the same cases to the same depth, so their lines can be compared one by one.
  if (const int status = TimedBench("master", ChooseMasterMove, out, err)) return status;
  return TimedBench("previous", ChoosePreviousMasterMove, out, err);
}

int Bench(std::ostream& out, std::ostream& err) {
  std::uint64_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const auto& c : BenchCases) {
    std::string error;
    TBoard board;
    if (!ParsePosition(c.position, board, error)) return Fail(err, "bench position: " + error);
    // Each case uses its own depth from the table, unlike the masters' bench.
    const TComputerReply reply = ChooseComputerMove(board, c.depth);
    total += reply.Entries;
    out << "depth " << c.depth << " " << c.position << " entries " << reply.Entries << "\n";
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  out << "total entries " << total << " time " << us / 1000.0 << " ms\n";
  // Runs after the total is printed, so the masters' time is not part of it, and its status
  // becomes that of the whole bench.
  return MasterBench(out, err);
}

}  // namespace

// `args` starts with the command word, not the program name. Handlers get the whole list, so their
// indexes count from that word.
int RunEngineCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Fail(err, std::string("missing command (") + Usage + ")");
  // Help and version count only when they stand alone; after a command the same words are left to
  // that command's own checks.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << Help;
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v")) {
    out << "vantrel-engine " << VANTREL_VERSION << "\n";
    return 0;
  }
  if (args[0] == "turn") return Turn(args, out, err);
  if (args[0] == "bench" && args.size() == 1) return Bench(out, err);
  if (args[0] == "bench" && args.size() == 3 && args[1] == "--level" && args[2] == "master")
    return MasterBench(out, err);
  if (args[0] == "match") return Match(args, out, err);
  if (args[0] == "replay") return Replay(args, out, err);
  if (args[0] == "ladder") return LadderCommand(args, out, err);
  return Fail(err, "unknown command '" + args[0] + "' (" + Usage + ")");
}
