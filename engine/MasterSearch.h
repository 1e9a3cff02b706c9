#pragma once
// The master's search: iterative deepening over a negamax alpha-beta with a
// transposition table, killer moves and history, and a race search of its
// own once the two sides have passed each other. With a clock it runs on
// several threads that share the table and split each iteration's root
// moves among them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "MasterEval.h"
#include "TranspositionTable.h"

namespace master {

inline constexpr int MaxPly = 64;
inline constexpr int TableBits = 20;  // 16 MiB of entries

// How many threads a timed search runs on: one per core, up to four.
int SearchThreads(const TMasterLimits& limits);

// The time policy between two iterations of a timed search: whether another
// starts, `spent` into the `budget`, after one that took `took` where the one
// before took `before` (zero after the first). `steady`: the best move has
// held for a while; `homeLate`: with the rule, the searching side still has
// pieces at home late, and is never steady.
bool AnotherIteration(std::chrono::steady_clock::duration budget, std::chrono::steady_clock::duration spent,
                      std::chrono::steady_clock::duration took, std::chrono::steady_clock::duration before, bool steady,
                      bool homeLate);

// What the threads of one search share while they split an iteration's
// root moves: the moves, which is next, and the best score so far.
struct RootSplit {
  int helpers = 0;  // threads beside the one that answers
  std::mutex lock;
  std::condition_variable start, finished;
  // Under the lock: the iteration in hand, numbered by `round`.
  int round = 0;
  bool quit = false;
  int depth = 0;
  bool race = false;
  int count = 0;
  const Move* moves = nullptr;
  int* scores = nullptr;
  bool* searched = nullptr;
  int alpha = 0, best = 0;
  bool unfinished = false;  // a move was left when a thread stopped
  int busy = 0;             // helpers still on the round
  std::atomic<int> next{0};
  std::atomic<bool> firstDone{false};  // the first move's score is in `alpha`
};

class Search {
 public:
  // Searches on several threads share `table` and `split`.
  Search(const Position& root, const TMasterLimits& limits, const std::atomic<bool>* stop, TranspositionTable& table,
         RootSplit* split = nullptr);
  TMasterReply Run();
  // Helper number `helper` beside the search that answers: takes its share
  // of each iteration until the search quits.
  void Serve(int helper);

 private:
  using Clock = std::chrono::steady_clock;

  // `mayPass`: whether the side to move may try passing to prove a cut-off
  // (never twice in a row).
  int Negamax(int depth, int ply, int alpha, int beta, bool mayPass = true);
  bool PassIsSafe() const;
  int RaceNegamax(int depth, int ply);
  void StartClock();
  void SortForward();
  int RootIteration(int depth, bool race);
  int RootMoveScore(Move m, int depth, bool race, bool first, int alpha);
  void ShareRootMoves();
  void SortRoot(int bestIndex);
  int RaceOutcome(int ours);
  void Poll();
  void LeaveHomeFirst();
  void OrderMoves(int ply, int count, Move ttMove);
  void Keep(int ply, int depth, Move m);

  Position pos_;
  TMasterLimits limits_;
  const std::atomic<bool>* stop_;
  TranspositionTable& table_;
  RootSplit* split_;
  Clock::time_point start_, hardDeadline_;
  bool stopped_ = false;
  bool onFirst_ = false;  // a helper on the first move, called off once it is done
  std::uint64_t nodes_ = 0;
  int rootSide_ = 0;

  Move killers_[MaxPly][2] = {};
  int history_[2][64][64] = {};
  Move moves_[MaxPly][MaxMoves] = {};
  int keys_[MaxPly][MaxMoves] = {};

  Move rootMoves_[MaxMoves] = {};
  int rootScores_[MaxMoves] = {};
  int rootCount_ = 0;
  bool rootSearched_[MaxMoves] = {};  // searched in full in the current iteration
};

// Whether the sides have passed each other: every piece of side 0 is ahead
// of every piece of side 1 by two diagonals, so none can step next to or jump
// over a piece of the other side when both only move forwards.
bool Separated(const Position& p);

}  // namespace master
