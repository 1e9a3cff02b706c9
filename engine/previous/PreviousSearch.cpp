#include "PreviousSearch.h"

#include "PreviousMaster.h"

#include <algorithm>

namespace master::previous {

namespace {

constexpr int Infinity = Win + 1;
constexpr int TableBits = 18;           // 4 MiB of entries
constexpr std::uint64_t RaceSalt = 0x5241434553414C54ULL;  // race values differ from game values
constexpr int PollInterval = 1024;      // nodes between looks at the clock and the stop flag

// Wins are stored as distances from the node, so a value read back at
// another ply still says how far the win is from the root.
int ToTable(int score, int ply) {
  if (score >= WinBound) return score + ply;
  if (score <= -WinBound) return score - ply;
  return score;
}
int FromTable(int score, int ply) {
  if (score >= WinBound) return score - ply;
  if (score <= -WinBound) return score + ply;
  return score;
}

}  // namespace

bool Separated(const Position& p) {
  int lowest0 = 99, highest1 = 0;
  for (Bits b = p.pieces[0]; b;) {
    const int sq = PopLowest(b);
    lowest0 = std::min(lowest0, ColumnOf(sq) + RowOf(sq));
  }
  for (Bits b = p.pieces[1]; b;) {
    const int sq = PopLowest(b);
    highest1 = std::max(highest1, ColumnOf(sq) + RowOf(sq));
  }
  return lowest0 >= highest1 + 2;
}

Search::Search(const Position& root, const TMasterLimits& limits, const std::atomic<bool>* stop)
    : pos_(root), limits_(limits), stop_(stop), table_(TableBits), rootSide_(root.side) {}

void Search::Poll() {
  if (stop_ && stop_->load(std::memory_order_relaxed)) stopped_ = true;
  if (limits_.FixedDepth <= 0 && Clock::now() >= hardDeadline_) stopped_ = true;
}

// Table move first, then the killers, then by steps gained and history.
// The lists are reached through local pointers on purpose: with the member
// arrays indexed directly, g++ 12.2 at -O1 and above dropped this loop once it
// was inlined into Negamax (the keys of an earlier node stayed in place), so
// optimised builds searched in another order than sanitizer and -O0 builds
// and the bench signature depended on the compiler's flags.
void Search::OrderMoves(int ply, int count, Move ttMove) {
  const auto& steps = StepsToTarget[pos_.side];
  const Move* moves = moves_[ply];
  int* keys = keys_[ply];
  for (int i = 0; i < count; ++i) {
    const Move m = moves[i];
    int key;
    if (m == ttMove) key = 1 << 30;
    else if (m == killers_[ply][0]) key = 1 << 29;
    else if (m == killers_[ply][1]) key = (1 << 29) - 1;
    else key = (steps[From(m)] - steps[To(m)]) * 1'000'000 + std::min(history_[pos_.side][From(m)][To(m)], 999'999);
    keys[i] = key;
  }
}

void Search::Keep(int ply, int depth, Move m) {
  if (killers_[ply][0] != m) {
    killers_[ply][1] = killers_[ply][0];
    killers_[ply][0] = m;
  }
  int& h = history_[pos_.side][From(m)][To(m)];
  h = std::min(h + depth * depth, 900'000);
}

// Picks the best remaining move to the front: moves are tried best first
// and a cut usually comes after a few, so a full sort would be wasted.
static Move PickNext(Move* moves, int* keys, int from, int count) {
  int best = from;
  for (int i = from + 1; i < count; ++i)
    if (keys[i] > keys[best]) best = i;
  std::swap(moves[from], moves[best]);
  std::swap(keys[from], keys[best]);
  return moves[from];
}

int Search::Negamax(int depth, int ply, int alpha, int beta) {
  if (++nodes_ % PollInterval == 0) Poll();
  if (stopped_) return 0;
  const int previous = pos_.side ^ 1;
  switch (EndAfter(pos_, previous)) {
    case End::MoverWon: return -(Win - ply);
    case End::MoverLost: return Win - ply;
    case End::Drawn: return Draw;
    case End::None: break;
  }
  if (BrokeRule(pos_, previous)) return Win - ply;
  if (depth <= 0 || ply >= MaxPly - 1)
    return Evaluate(pos_) + (pos_.side == rootSide_ ? 1 : -1) * ProgressBias(pos_, rootSide_);

  Move ttMove = 0;
  if (TableEntry e; table_.Probe(pos_.key, e)) {
    ttMove = e.move;
    if (e.depth >= depth) {
      const int s = FromTable(e.score, ply);
      if (e.bound == Bound::Exact || (e.bound == Bound::Lower && s >= beta) ||
          (e.bound == Bound::Upper && s <= alpha))
        return s;
    }
  }

  Move* moves = moves_[ply];
  int* keys = keys_[ply];
  const int count = GenerateMoves(pos_, moves);
  if (count == 0) {
    // No legal move: the side passes.
    pos_.Pass();
    const int s = -Negamax(depth - 1, ply + 1, -beta, -alpha);
    pos_.Pass();
    return s;
  }
  OrderMoves(ply, count, ttMove);

  const int alphaBefore = alpha;
  int best = -Infinity;
  Move bestMove = 0;
  for (int i = 0; i < count; ++i) {
    const Move m = PickNext(moves, keys, i, count);
    const bool quiet = keys[i] < (1 << 29) && keys[i] < 1'000'000;  // neither remembered nor forward
    pos_.Make(m);
    int s;
    if (i == 0) {
      s = -Negamax(depth - 1, ply + 1, -beta, -alpha);
    } else {
      // Late moves that gain nothing are searched one ply shallower first.
      const int reduction = (depth >= 3 && i >= 4 && quiet) ? 1 : 0;
      s = -Negamax(depth - 1 - reduction, ply + 1, -alpha - 1, -alpha);
      if (s > alpha && reduction) s = -Negamax(depth - 1, ply + 1, -alpha - 1, -alpha);
      if (s > alpha && s < beta) s = -Negamax(depth - 1, ply + 1, -beta, -alpha);
    }
    pos_.Unmake(m);
    if (stopped_) return 0;
    if (s > best) {
      best = s;
      bestMove = m;
      if (s > alpha) {
        alpha = s;
        if (alpha >= beta) {
          Keep(ply, depth, m);
          break;
        }
      }
    }
  }
  const Bound bound = best >= beta ? Bound::Lower : best > alphaBefore ? Bound::Exact : Bound::Upper;
  table_.Store(pos_.key, depth, ToTable(best, ply), bound, bestMove);
  return best;
}

// The race: only the side to move matters, so its moves follow one another
// and the search looks for the fewest of them to fill the target. Moves that
// go back are left out unless there is nothing else. Its "win" is the mover's
// own filling, judged side or not: whether that ends the game, and as a win
// or a draw, hangs on the other side's race, which it does not look at; the
// fewest moves are the best a racer can do either way.
int Search::RaceNegamax(int depth, int ply) {
  if (++nodes_ % PollInterval == 0) Poll();
  if (stopped_) return 0;
  const int us = pos_.side;
  if (Finished(pos_, us)) return Win - ply;
  if (BrokeRule(pos_, us)) return -(Win - ply);
  if (depth <= 0 || ply >= MaxPly - 1) return SideScore(pos_, us) + std::max(0, BestGain(pos_)) * StepValue * 3 / 4;

  const std::uint64_t key = pos_.key ^ RaceSalt;
  Move ttMove = 0;
  if (TableEntry e; table_.Probe(key, e)) {
    ttMove = e.move;
    if (e.depth >= depth) return FromTable(e.score, ply);
  }
  Move* moves = moves_[ply];
  int* keys = keys_[ply];
  int count = GenerateMoves(pos_, moves);
  const auto& steps = StepsToTarget[us];
  int forward = 0;
  for (int i = 0; i < count; ++i)
    if (steps[From(moves[i])] >= steps[To(moves[i])]) moves[forward++] = moves[i];
  if (forward > 0) count = forward;
  if (count == 0) return SideScore(pos_, us);
  OrderMoves(ply, count, ttMove);

  int best = -Infinity;
  Move bestMove = 0;
  for (int i = 0; i < count; ++i) {
    const Move m = PickNext(moves, keys, i, count);
    pos_.Make(m);
    pos_.Pass();
    const int s = RaceNegamax(depth - 1, ply + 1);
    pos_.Pass();
    pos_.Unmake(m);
    if (stopped_) return 0;
    if (s > best) {
      best = s;
      bestMove = m;
    }
  }
  table_.Store(key, depth, ToTable(best, ply), Bound::Exact, bestMove);
  return best;
}

// The race knows in how many of its own moves (`ours`, the first at ply 1)
// the side to move fills its target. Whether that is a win, a draw or a loss
// hangs on the other side's race and on whose moves the end test follows
// (Ending.h): the judged side always gets the last move. The move the race
// chose stands either way, since no race is won by getting there later.
int Search::RaceOutcome(int ours) {
  // The other side's fewest moves, looked for no further than ours: beyond
  // that it makes no difference.
  pos_.Pass();
  const int theirsFound = RaceNegamax(ours, 0);
  pos_.Pass();
  const int theirs = theirsFound >= WinBound ? Win - theirsFound : ours + 1;
  if (pos_.judged == rootSide_) {
    // Our k-th move is ply 2k - 1; theirs follow at even plies.
    if (ours <= theirs) return Win - (2 * ours - 1);
    if (ours == theirs + 1) return Draw;
    return -(Win - (2 * theirs + 1));
  }
  if (theirs < ours) return -(Win - 2 * theirs);
  if (theirs == ours) return Draw;
  return Win - 2 * ours;
}

// One iteration over the root moves, best first; returns the index of the
// best move, or -1 when it was stopped before the first move was searched.
int Search::RootIteration(int depth, bool race) {
  int alpha = -Infinity;
  rootDone_ = 0;
  int bestIndex = -1;
  for (int i = 0; i < rootCount_; ++i) {
    const Move m = rootMoves_[i];
    pos_.Make(m);
    int s;
    if (race) {
      pos_.Pass();
      s = RaceNegamax(depth - 1, 1);
      pos_.Pass();
    } else if (i == 0) {
      s = -Negamax(depth - 1, 1, -Infinity, Infinity);
    } else {
      s = -Negamax(depth - 1, 1, -alpha - 1, -alpha);
      if (s > alpha) s = -Negamax(depth - 1, 1, -Infinity, -alpha);
    }
    pos_.Unmake(m);
    if (stopped_) return -1;
    rootScores_[i] = s;
    ++rootDone_;
    if (s > alpha) {
      alpha = s;
      bestIndex = i;
    }
  }
  return bestIndex;
}

TMasterReply Search::Run() {
  start_ = Clock::now();
  const int budget = std::max(limits_.TimeMs, 1);
  // A new iteration starts only when it is likely to finish within the soft
  // budget, judged by how long the last one took; the hard deadline, which
  // stops a search in the middle, leaves room for a loaded machine.
  const auto softBudget = std::chrono::milliseconds(budget * 35 / 100);
  hardDeadline_ = start_ + std::chrono::milliseconds(budget * 45 / 100);

  TMasterReply reply;
  rootCount_ = GenerateMoves(pos_, rootMoves_);
  if (rootCount_ == 0) return reply;
  reply.Found = true;
  reply.Move = ToTMove(rootMoves_[0]);

  // Nothing to think about: a move that ends the game by filling the target,
  // or a game that every move loses, or the only move. Filling the target
  // wins, or draws when the other side has filled its own already, which
  // beats the loss that every other move would be then. Filling it as the
  // side not judged ends nothing yet: that is searched.
  if (rootSide_ == pos_.judged) {
    for (int i = 0; i < rootCount_; ++i) {
      pos_.Make(rootMoves_[i]);
      const End end = EndAfter(pos_, rootSide_);
      pos_.Unmake(rootMoves_[i]);
      if (end == End::MoverWon || end == End::Drawn) {
        reply.Move = ToTMove(rootMoves_[i]);
        reply.Score = end == End::MoverWon ? Win - 1 : Draw;
        reply.Depth = 1;
        return reply;
      }
    }
    if (Finished(pos_, rootSide_ ^ 1)) {
      reply.Score = -(Win - 1);
      reply.Depth = 1;
      return reply;
    }
  }
  if (rootCount_ == 1) {
    reply.Score = Evaluate(pos_);
    return reply;
  }

  // Forward moves first for the first iteration.
  const auto& steps = StepsToTarget[rootSide_];
  std::stable_sort(rootMoves_, rootMoves_ + rootCount_, [&](Move a, Move b) {
    return steps[From(a)] - steps[To(a)] > steps[From(b)] - steps[To(b)];
  });

  const bool race = Separated(pos_);
  const int maxDepth = limits_.FixedDepth > 0 ? std::min(limits_.FixedDepth, MaxPly - 2) : MaxPly - 2;
  auto lastIteration = Clock::duration::zero();
  for (int depth = 1; depth <= maxDepth; ++depth) {
    Poll();
    if (stopped_) break;
    const auto iterationStart = Clock::now();
    const int bestIndex = RootIteration(depth, race);
    if (bestIndex < 0) {
      // Stopped: a move that beat the last iteration's best in full still counts.
      int better = -1;
      for (int i = 1; i < rootDone_; ++i)
        if (rootScores_[i] > rootScores_[0] && (better < 0 || rootScores_[i] > rootScores_[better])) better = i;
      if (better > 0 && depth > 1) {
        reply.Move = ToTMove(rootMoves_[better]);
        reply.Score = rootScores_[better];
      }
      break;
    }
    // Keep the order for the next iteration: best first, the rest by score.
    Move order[MaxMoves];
    int scoreOrder[MaxMoves];
    int idx[MaxMoves];
    for (int i = 0; i < rootCount_; ++i) idx[i] = i;
    std::stable_sort(idx, idx + rootCount_, [&](int a, int b) {
      if (a == bestIndex) return b != bestIndex;
      if (b == bestIndex) return false;
      return rootScores_[a] > rootScores_[b];
    });
    for (int i = 0; i < rootCount_; ++i) {
      order[i] = rootMoves_[idx[i]];
      scoreOrder[i] = rootScores_[idx[i]];
    }
    std::copy(order, order + rootCount_, rootMoves_);
    std::copy(scoreOrder, scoreOrder + rootCount_, rootScores_);

    reply.Move = ToTMove(rootMoves_[0]);
    reply.Score = rootScores_[0];
    reply.Depth = depth;
    // The quickest win is found first; a deeper search cannot better it.
    // A race that fills the target is settled by the other side's race.
    if (reply.Score >= WinBound) {
      if (race) {
        const int outcome = RaceOutcome(Win - reply.Score);
        if (!stopped_) reply.Score = outcome;
      }
      break;
    }
    if (limits_.FixedDepth <= 0) {
      const auto now = Clock::now();
      const auto took = now - iterationStart;
      // Each iteration costs a few times the one before.
      const auto growth = lastIteration.count() > 0 ? std::clamp(took / std::max(lastIteration, Clock::duration(1)), std::int64_t(2), std::int64_t(8)) : std::int64_t(4);
      lastIteration = took;
      if (now - start_ + took * growth > softBudget) break;
    }
  }
  reply.Nodes = nodes_;
  return reply;
}

}  // namespace master::previous

TMasterReply ChoosePreviousMasterMove(const TMasterPosition& position, const TMasterLimits& limits,
                                      const std::atomic<bool>* stop) {
  const master::Position root = master::FromMasterPosition(position);
  // The search state is large (history, move lists, table): on the heap, once per call.
  auto search = std::make_unique<master::previous::Search>(root, limits, stop);
  return search->Run();
}
