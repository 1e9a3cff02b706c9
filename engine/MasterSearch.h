#pragma once
// The master's search: iterative deepening over a negamax alpha-beta with a
// transposition table, killer moves and history, and a race search of its
// own once the two sides have passed each other.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "MasterEval.h"
#include "TranspositionTable.h"

namespace master {

inline constexpr int MaxPly = 64;

class Search {
 public:
  Search(const Position& root, const TMasterLimits& limits, const std::atomic<bool>* stop);
  TMasterReply Run();

 private:
  using Clock = std::chrono::steady_clock;

  // `mayPass`: whether the side to move may try passing to prove a cut-off
  // (never twice in a row).
  int Negamax(int depth, int ply, int alpha, int beta, bool mayPass = true);
  bool PassIsSafe() const;
  int RaceNegamax(int depth, int ply);
  int RootIteration(int depth, bool race);
  int RaceOutcome(int ours);
  void Poll();
  void LeaveHomeFirst();
  void OrderMoves(int ply, int count, Move ttMove);
  void Keep(int ply, int depth, Move m);

  Position pos_;
  TMasterLimits limits_;
  const std::atomic<bool>* stop_;
  TranspositionTable table_;
  Clock::time_point start_, hardDeadline_;
  bool stopped_ = false;
  std::uint64_t nodes_ = 0;
  int rootSide_ = 0;

  Move killers_[MaxPly][2] = {};
  int history_[2][64][64] = {};
  Move moves_[MaxPly][MaxMoves] = {};
  int keys_[MaxPly][MaxMoves] = {};

  Move rootMoves_[MaxMoves] = {};
  int rootScores_[MaxMoves] = {};
  int rootCount_ = 0;
  int rootDone_ = 0;  // root moves searched in full in the current iteration
};

// Whether the sides have passed each other: every piece of side 0 is ahead
// of every piece of side 1 by two diagonals, so none can step next to or jump
// over a piece of the other side when both only move forwards.
bool Separated(const Position& p);

}  // namespace master
