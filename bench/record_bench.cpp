// What keeping the game costs after every move: the game written as a record,
// its text, and the file saved atomically (QSaveFile) into a temporary
// folder, for games of 20, 80 and 200 moves.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <stdexcept>
#include <vector>

#include "Game.h"
#include "GameRecord.h"
#include "RecordFiles.h"

namespace {

// A game against the computer of `plies` moves, both sides choosing among
// their legal moves at random (with a fixed seed), jumps included, so that
// the record holds paths of every length. The home-corner rule is off: it
// would end the game at the player's 40th move.
TGame GameOf(std::size_t plies) {
  for (unsigned seed = 1; seed < 100; ++seed) {
    std::mt19937 random(seed);
    TGame game;
    game.HomeCornerRule = false;
    game.StartComputerGame();
    while (game.Moves.size() < plies && !game.Over()) {
      const bool local = game.Moves.size() % 2 == 0;
      const TMover mover = local ? TMover::Local : TMover::Computer;
      const ShortInt side = game.SideOf(mover);
      std::vector<TMove> legal;
      for (Byte fc = 1; fc <= 8; ++fc)
        for (Byte fr = 1; fr <= 8; ++fr)
          for (Byte tc = 1; tc <= 8; ++tc)
            for (Byte tr = 1; tr <= 8; ++tr)
              if (game.IsLegalFor(side, {fc, fr, tc, tr})) legal.push_back({fc, fr, tc, tr});
      if (legal.empty()) break;
      game.Play(legal[random() % legal.size()], mover);
    }
    if (game.Moves.size() == plies) return game;
  }
  throw std::runtime_error("no game of that length");
}

void KeepGame(benchmark::State& state) {
  const TGame game = GameOf(std::size_t(state.range(0)));
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("current.vantrel"));
  for (auto _ : state) WriteRecordFile(path, RecordOfGame(game));
  state.counters["bytes"] = double(FormatRecordText(RecordOfGame(game)).size());
}

// The same without the file: what the record and its text cost alone.
void RecordText(benchmark::State& state) {
  const TGame game = GameOf(std::size_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FormatRecordText(RecordOfGame(game)));
}

BENCHMARK(KeepGame)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordText)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The application object, as the program has one while it keeps its game.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
