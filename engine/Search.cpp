#include "Search.h"

#include <algorithm>
#include <limits>

#include "Bitboard.h"
#include "LastLevelBound.h"

// Every level maximises, so the value of the whole search is the largest leaf
// anywhere in the tree, and the chosen move is the first move of the
// outermost level whose subtree holds it. Children are explored in any order
// and a subtree that provably cannot beat the best leaf found so far is only
// counted. The outermost level keeps the scan order for ties.
//
// Scores are tracked as one running "objective": a leaf's value is the same
// sign times the score of the outermost mover at every level, and a move
// changes it by +delta at odd levels and -delta at even ones, delta being the
// mover's own weight change.
namespace {

constexpr std::int32_t None = std::numeric_limits<std::int32_t>::min();

constexpr int Sign(int level) { return (level & 1) ? 1 : -1; }

// Largest sign*delta over the moves of `mover`, or None when it has no move.
std::int32_t ExtremeGain(Bits mover, Bits occupied, const std::array<std::int32_t, 64>& w,
                         int sign) {
  std::int32_t extreme = None;
  for (Bits pieces = mover; pieces;) {
    const int from = PopLowest(pieces);
    for (Bits targets = Targets(from, occupied); targets;) {
      const int to = PopLowest(targets);
      const std::int32_t gain = sign * (w[to] - w[from]);
      if (gain > extreme) extreme = gain;
    }
  }
  return extreme;
}

// Squares a side's piece can move to without losing 2 or more: index w + 1
// holds the squares whose weight for that side is at least w.
constexpr auto AtLeast = [] {
  std::array<std::array<Bits, 101>, 2> at{};
  for (int side = 0; side < 2; ++side)
    for (int w = -1; w < 100; ++w)
      for (int i = 0; i < 64; ++i)
        if (Weights[side][i] >= w) at[side][w + 1] |= Bit(i);
  return at;
}();

// The running state of one outermost call: the best leaf so far and the
// entries counted.
class Traversal {
 public:
  explicit Traversal(int maxDepth) : maxDepth_(maxDepth) {}

  std::int32_t Best() const { return best_; }
  std::uint64_t Entries() const { return entries_; }
  int MaxDepth() const { return maxDepth_; }

  void Offer(std::int32_t value) {
    if (value > best_) best_ = value;
  }

  void Explore(int level, Bits mover, Bits other, int side, std::int32_t objective) {
    ++entries_;
    if (level >= maxDepth_) {
      ValueLastLevel(level, mover, other, side, objective);
      return;
    }
    if (level + 1 == maxDepth_) {
      ExploreAboveLast(level, mover, other, side, objective);
      return;
    }
    const auto& w = Weights[side];
    const int sign = Sign(level);
    const Bits occupied = mover | other;
    for (Bits pieces = mover; pieces;) {
      const int from = PopLowest(pieces);
      for (Bits targets = Targets(from, occupied); targets;) {
        const int to = PopLowest(targets);
        const std::int32_t delta = w[to] - w[from];
        const std::int32_t after = objective + sign * delta;
        if (delta < -1) {
          Offer(after);
        } else {
          Explore(level + 1, other, mover ^ Bit(from) ^ Bit(to), side ^ 1, after);
        }
      }
    }
  }

 private:
  // A node at the depth limit: all its moves are leaves.
  void ValueLastLevel(int level, Bits mover, Bits other, int side, std::int32_t objective) {
    const std::int32_t gain = ExtremeGain(mover, mover | other, Weights[side], Sign(level));
    if (gain != None) Offer(objective + gain);
  }

  // A node one level above the limit: its children are only counted unless
  // their bound can beat the best leaf so far, and whole groups of moves are
  // skipped when even their best case cannot.
  void ExploreAboveLast(int level, Bits mover, Bits other, int side, std::int32_t objective) {
    const auto& w = Weights[side];
    const int sign = Sign(level);
    const Bits occupied = mover | other;
    const LastLevelBound bound(other, ~occupied, side ^ 1, -sign);
    for (Bits pieces = mover; pieces;) {
      const int from = PopLowest(pieces);
      const Bits targets = Targets(from, occupied);
      const Bits deeper = targets & AtLeast[side][w[from]];  // weight >= w[from] - 1
      entries_ += CountBits(deeper);

      // Leaves lose 2 or more: worth O - 2 at most for a gaining mover, and
      // O + w[from] at most for a losing one.
      const std::int32_t leafCeiling = sign > 0 ? objective - 2 : objective + w[from];
      if (leafCeiling > best_)
        for (Bits leaves = targets & ~deeper; leaves;) Offer(objective + sign * (w[PopLowest(leaves)] - w[from]));

      const std::int32_t childBound = bound.After(from);
      const std::int32_t moveCeiling = sign > 0 ? objective + 99 - w[from] : objective + 1;
      if (moveCeiling + childBound <= best_) continue;
      for (Bits children = deeper; children;) {
        const int to = PopLowest(children);
        const std::int32_t after = objective + sign * (w[to] - w[from]);
        if (after + childBound > best_)
          ValueLastLevel(level + 1, other, mover ^ Bit(from) ^ Bit(to), side ^ 1, after);
      }
    }
  }

  int maxDepth_;
  std::int32_t best_ = None;
  std::uint64_t entries_ = 1;  // the outermost call's own entry
};

struct Position {
  Bits own = 0;
  Bits other = 0;
};

std::int32_t Score(const Position& p) {
  std::int32_t score = 0;
  for (Bits b = p.own; b;) score += Weights[0][PopLowest(b)];
  for (Bits b = p.other; b;) score -= Weights[1][PopLowest(b)];
  return score;
}

TMove ToMove(int from, int to) {
  return {Byte(ColumnOf(from)), Byte(RowOf(from)), Byte(ColumnOf(to)), Byte(RowOf(to))};
}

// The last candidate move of the whole traversal sets BaseScore last: follow
// the last move of each level, in the order that level scans the board.
void TraceLastBaseScore(int level, int maxDepth, Bits mover, Bits other, int side, std::int32_t moverScore,
                        std::int32_t& baseScore) {
  const auto& w = Weights[side];
  const Bits occupied = mover | other;
  // Levels that see the board mirrored scan it in descending square order.
  const bool descending = side == 1;
  int lastFrom = -1, lastTo = -1;
  for (Bits pieces = mover; pieces;) {
    const int from = PopLowest(pieces);
    const Bits targets = Targets(from, occupied);
    if (!targets) continue;
    if (descending) {
      if (lastFrom < 0) lastFrom = from, lastTo = std::countr_zero(targets);
    } else {
      lastFrom = from, lastTo = 63 - std::countl_zero(targets);
    }
  }
  if (lastFrom < 0) return;
  baseScore = moverScore;
  const std::int32_t delta = w[lastTo] - w[lastFrom];
  if (level < maxDepth && delta >= -1)
    TraceLastBaseScore(level + 1, maxDepth, other, mover ^ Bit(lastFrom) ^ Bit(lastTo), side ^ 1,
                       -(moverScore + delta), baseScore);
}

}  // namespace

std::int32_t SearchMove(TBoard& board, TSearchContext& context) {
  const Position p{SquaresHolding(board, 1), SquaresHolding(board, -1)};
  const int level = std::uint16_t(context.Depth + 1);
  const int sign = Sign(level);
  const auto& w = Weights[0];
  const Bits occupied = p.own | p.other;
  const std::int32_t score = Score(p);

  Traversal t(context.MaxDepth);
  TMove best{};
  for (Bits pieces = p.own; pieces;) {
    const int from = PopLowest(pieces);
    for (Bits targets = Targets(from, occupied); targets;) {
      const int to = PopLowest(targets);
      const std::int32_t delta = w[to] - w[from];
      const std::int32_t after = sign * (score + delta);
      const std::int32_t before = t.Best();
      if (level < t.MaxDepth() && delta >= -1)
        t.Explore(level + 1, p.other, p.own ^ Bit(from) ^ Bit(to), 1, after);
      else
        t.Offer(after);
      if (t.Best() > before) best = ToMove(from, to);
    }
  }
  TraceLastBaseScore(level, t.MaxDepth(), p.own, p.other, 0, score, context.BaseScore);
  context.SearchEntries += t.Entries();
  context.BestMove = best;
  return t.Best();
}
