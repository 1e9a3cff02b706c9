// The computer's turn after the opening (4, 3)->(4, 4) at each depth, fast
// search against the literal one, side by side in one run.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Board.h"
#include "ComputerTurn.h"
#include "LiteralSearch.h"
#include "Master.h"
#include "Position.h"
#include "Search.h"

namespace {

constexpr const char* AfterOpening = "WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB";
constexpr const char* MidGame = "W.......W.BW......WWW...WWBWBB....W.BWBB...B.B.B....BW.B........";

TBoard Read(const char* position) {
  TBoard board;
  std::string error;
  if (!ParsePosition(position, board, error)) throw std::runtime_error(error);
  return board;
}

void FastTurn(benchmark::State& state, const char* position) {
  const TBoard board = Read(position);
  const auto depth = std::uint16_t(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerMove(board, depth));
  state.counters["entries"] = double(ChooseComputerMove(board, depth).Entries);
}

// The same turn as the game makes it: mirrored so the computer counts as 1.
void LiteralTurn(benchmark::State& state, const char* position) {
  TBoard board = Read(position);
  FlipBoard(board);
  const auto depth = std::uint16_t(state.range(0));
  for (auto _ : state) {
    TSearchContext context;
    context.MaxDepth = depth;
    benchmark::DoNotOptimize(LiteralSearchMove(board, context));
  }
}

// The master at a fixed depth, without its clock, from the same positions
// with the computer (B) to move and the end test following the player (W).
void MasterTurn(benchmark::State& state, const char* position) {
  const TMasterPosition start = PositionFromBoard(Read(position), -1, 2, 2, true, 1);
  TMasterLimits limits;
  limits.FixedDepth = int(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ChooseMasterMove(start, limits));
  state.counters["nodes"] = double(ChooseMasterMove(start, limits).Nodes);
}

BENCHMARK_CAPTURE(FastTurn, AfterOpening, AfterOpening)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralTurn, AfterOpening, AfterOpening)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastTurn, MidGame, MidGame)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiteralTurn, MidGame, MidGame)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MasterTurn, AfterOpening, AfterOpening)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MasterTurn, MidGame, MidGame)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
