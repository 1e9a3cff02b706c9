#include "EngineCommand.h"

#include <chrono>
#include <cstdint>
#include <ostream>

#include "Board.h"
#include "ComputerTurn.h"
#include "Position.h"

namespace {

constexpr const char* Usage =
    "use: vantrel-engine turn DEPTH POSITION | vantrel-engine bench; DEPTH 1..5; POSITION 64 "
    "characters column by column, W player, B computer, . empty";

constexpr const char* Help =
    "Usage: vantrel-engine turn DEPTH POSITION\n"
    "       vantrel-engine bench\n"
    "The computer opponent of Vantrel, on the command line.\n"
    "\n"
    "  turn DEPTH POSITION  the computer's reply at search depth DEPTH (1..5):\n"
    "                       'move C1 R1 C2 R2 value V entries N', or 'nomove'\n"
    "  bench                fixed positions at depth 5: search entries and time\n"
    "  -h, --help           show this help and exit\n"
    "  -v, --version        show the version and exit\n"
    "\n"
    "POSITION is 64 characters, column by column from column 1, row 1 upwards:\n"
    "W the player's piece, B the computer's, . empty; exactly 12 of each.\n"
    "Bad input prints one line on stderr and exits with status 2.\n";

int Fail(std::ostream& err, const std::string& message) {
  err << "vantrel-engine: " << message << "\n";
  return 2;
}

bool ParseDepth(const std::string& text, std::uint16_t& depth) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '5') return false;
  depth = std::uint16_t(text[0] - '0');
  return true;
}

int Turn(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3) return Fail(err, std::string("turn needs DEPTH and POSITION (") + Usage + ")");
  std::uint16_t depth = 0;
  if (!ParseDepth(args[1], depth)) return Fail(err, "DEPTH must be 1, 2, 3, 4 or 5");
  std::string error;
  if (!ParsePosition(args[2], error)) return Fail(err, error);
  const TComputerReply reply = ChooseComputerMove(depth);
  if (!reply.Found) {
    out << "nomove\n";
    return 0;
  }
  const TMove& m = reply.Move;
  out << "move " << int(m.FromColumn) << ' ' << int(m.FromRow) << ' ' << int(m.ToColumn) << ' '
      << int(m.ToRow) << " value " << reply.Value << " entries " << reply.Entries << "\n";
  return 0;
}

// Positions after each of the four openings the tests know, and the position
// from the middle of a game, all in the player's view.
struct BenchCase {
  const char* position;
  std::uint16_t depth;
};

constexpr BenchCase BenchCases[] = {
    {"WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB", 5},
    {"WWW.....WWW.....WW......WWW.......W..BBB.....BBB.....BBB.....BBB", 5},
    {"W.WW....WWW.....WWW.....WWW..........BBB.....BBB.....BBB.....BBB", 5},
    {"WWW.....WWW.....WWW......WW.....W....BBB.....BBB.....BBB.....BBB", 5},
    {"W.......W.BW......WWW...WWBWBB....W.BWBB...B.B.B....BW.B........", 5},
};

int Bench(std::ostream& out, std::ostream& err) {
  std::uint64_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const auto& c : BenchCases) {
    std::string error;
    if (!ParsePosition(c.position, error)) return Fail(err, "bench position: " + error);
    const TComputerReply reply = ChooseComputerMove(c.depth);
    total += reply.Entries;
    out << "depth " << c.depth << " " << c.position << " entries " << reply.Entries << "\n";
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  out << "total entries " << total << " time " << us / 1000.0 << " ms\n";
  return 0;
}

}  // namespace

int RunEngineCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Fail(err, std::string("missing command (") + Usage + ")");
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
  return Fail(err, "unknown command '" + args[0] + "' (" + Usage + ")");
}
