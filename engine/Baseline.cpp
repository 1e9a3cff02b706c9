#include "Baseline.h"

#include <algorithm>
#include <chrono>

#include "MasterPosition.h"

namespace {

using namespace master;
using Clock = std::chrono::steady_clock;

constexpr int Win = 1'000'000;
constexpr int Infinity = Win + 1;
constexpr int MaxDepth = 40;

// Steps to the target, and for each piece still at home a cost that grows
// with the moves made, steeply once the 40th comes near.
int SideScore(const Position& p, int side) {
  int steps = 0;
  for (Bits b = p.pieces[side]; b;) steps += StepsToTarget[side][PopLowest(b)];
  int score = -100 * steps;
  if (p.rule) {
    const int moves = p.moves[side];
    const int home = CountBits(p.pieces[side] & HomeOf(side));
    int cost = 40 * moves;
    if (moves > 15) cost += 300 * (moves - 15);
    score -= home * cost;
  }
  return score;
}

class Searcher {
 public:
  Searcher(const Position& p, const TMasterLimits& limits, const std::atomic<bool>* stop)
      : pos_(p), limits_(limits), stop_(stop) {}

  TMasterReply Run() {
    TMasterReply reply;
    Move root[MaxMoves];
    const int count = GenerateMoves(pos_, root);
    if (count == 0) return reply;
    reply.Found = true;
    reply.Move = ToTMove(root[0]);
    Order(root, count);
    const auto start = Clock::now();
    const int budget = std::max(limits_.TimeMs, 1);
    deadline_ = start + std::chrono::milliseconds(budget * 85 / 100);
    const int last = limits_.FixedDepth > 0 ? std::min(limits_.FixedDepth, MaxDepth) : MaxDepth;
    for (int depth = 1; depth <= last; ++depth) {
      int alpha = -Infinity, bestIndex = -1;
      for (int i = 0; i < count; ++i) {
        pos_.Make(root[i]);
        const int s = -Negamax(depth - 1, 1, -Infinity, -alpha);
        pos_.Unmake(root[i]);
        if (stopped_) break;
        if (s > alpha) alpha = s, bestIndex = i;
      }
      if (stopped_) break;
      // The best move leads the next iteration.
      std::rotate(root, root + bestIndex, root + bestIndex + 1);
      reply.Move = ToTMove(root[0]);
      reply.Score = alpha;
      reply.Depth = depth;
      if (alpha >= Win - MaxDepth || alpha <= -(Win - MaxDepth)) break;
      // Another iteration costs several times this one.
      if (limits_.FixedDepth <= 0 && Clock::now() - start > std::chrono::milliseconds(budget * 20 / 100)) break;
    }
    reply.Nodes = nodes_;
    return reply;
  }

 private:
  int Negamax(int depth, int ply, int alpha, int beta) {
    if ((++nodes_ & 1023) == 0) {
      if (stop_ && stop_->load(std::memory_order_relaxed)) stopped_ = true;
      if (limits_.FixedDepth <= 0 && Clock::now() >= deadline_) stopped_ = true;
    }
    if (stopped_) return 0;
    const int previous = pos_.side ^ 1;
    switch (EndAfter(pos_, previous)) {
      case End::MoverWon: return -(Win - ply);
      case End::MoverLost: return Win - ply;
      case End::Drawn: return 0;
      case End::None: break;
    }
    if (BrokeRule(pos_, previous)) return Win - ply;
    if (depth <= 0 || ply >= MaxDepth) return SideScore(pos_, pos_.side) - SideScore(pos_, previous);
    Move moves[MaxMoves];
    const int count = GenerateMoves(pos_, moves);
    if (count == 0) {
      pos_.Pass();
      const int s = -Negamax(depth - 1, ply + 1, -beta, -alpha);
      pos_.Pass();
      return s;
    }
    Order(moves, count);
    int best = -Infinity;
    for (int i = 0; i < count; ++i) {
      pos_.Make(moves[i]);
      const int s = -Negamax(depth - 1, ply + 1, -beta, -alpha);
      pos_.Unmake(moves[i]);
      if (stopped_) return 0;
      best = std::max(best, s);
      alpha = std::max(alpha, s);
      if (alpha >= beta) break;
    }
    return best;
  }

  // Longest step forward first: the cuts come sooner.
  void Order(Move* moves, int count) const {
    const auto& steps = StepsToTarget[pos_.side];
    std::stable_sort(moves, moves + count, [&](Move a, Move b) {
      return steps[From(a)] - steps[To(a)] > steps[From(b)] - steps[To(b)];
    });
  }

  Position pos_;
  TMasterLimits limits_;
  const std::atomic<bool>* stop_;
  Clock::time_point deadline_;
  bool stopped_ = false;
  std::uint64_t nodes_ = 0;
};

}  // namespace

TMasterReply ChooseBaselineMove(const TMasterPosition& position, const TMasterLimits& limits,
                                const std::atomic<bool>* stop) {
  return Searcher(FromMasterPosition(position), limits, stop).Run();
}
