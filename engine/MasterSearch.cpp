#include "MasterSearch.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace master {

namespace {

constexpr int Infinity = Win + 1;
constexpr std::uint64_t RaceSalt = 0x5241434553414C54ULL;  // race values differ from game values
constexpr int PollInterval = 1024;      // nodes between looks at the clock and the stop flag

// Shares of the budget, in per cent: until when a new iteration starts
// whatever it may cost, where one that should end past it does not start,
// normally and once the search is steady, and where a search stops in the
// middle of an iteration.
constexpr int StartShare = 40;
constexpr int SoftShare = 92;
constexpr int SteadyShare = 60;
constexpr int SteadyIterations = 4;  // the same best move this many times: steady
constexpr int UnsureDrop = 30;       // a score falling by this much: not steady
constexpr int HardShare = 92;

// With the rule, from this move on a searching side with pieces still at
// home is never steady: whether the last of them gets out is decided in
// these moves, and a line that walls one in shows only a few plies deeper.
constexpr int HomeSharpFrom = 14;

// With the rule, from this move on the last piece at home leaves as soon as
// a move takes it out (LeaveHomeFirst).
constexpr int LeaveHomeFrom = 12;

// Passing to prove a cut-off: from this depth, and not for a side with
// pieces at home this late, nor one with fewer pieces than this outside its
// target.
constexpr int NullMinimumDepth = 3;
constexpr int NullRuleMoves = 24;
constexpr int NullMinimumOutside = 3;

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

Search::Search(const Position& root, const TMasterLimits& limits, const std::atomic<bool>* stop,
               TranspositionTable& table, RootSplit* split)
    : pos_(root), limits_(limits), stop_(stop), table_(table), split_(split), rootSide_(root.side) {}

void Search::Poll() {
  if (stop_ && stop_->load(std::memory_order_relaxed)) stopped_ = true;
  if (onFirst_ && split_->firstDone.load(std::memory_order_relaxed)) stopped_ = true;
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

// Passing proves a cut-off only where a move is worth something: a side that
// must get its last pieces out of home before the rule judges it, or that
// has almost nothing left to move, may have no move that beats waiting.
bool Search::PassIsSafe() const {
  const int side = pos_.side;
  if (pos_.rule && (pos_.pieces[side] & HomeOf(side)) && pos_.moves[side] >= NullRuleMoves) return false;
  return CountBits(pos_.pieces[side] & ~TargetOf(side)) >= NullMinimumOutside;
}

int Search::Negamax(int depth, int ply, int alpha, int beta, bool mayPass) {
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
    return LeafScore(pos_, rootSide_);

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

  // In a race a move is almost always worth more than none: when even
  // passing holds the score above beta, a shallower search says so cheaply.
  if (mayPass && depth >= NullMinimumDepth && beta < WinBound && beta > -WinBound && PassIsSafe() &&
      LeafScore(pos_, rootSide_) >= beta) {
    pos_.Pass();
    const int reduction = depth >= 6 ? 3 : 2;
    const int s = -Negamax(depth - 1 - reduction, ply + 1, -beta, -beta + 1, false);
    pos_.Pass();
    if (stopped_) return 0;
    if (s >= beta && s < WinBound) return s;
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
      // Late moves that gain nothing are searched shallower first, the
      // latest of them two plies shallower.
      const int reduction = (depth >= 3 && i >= 4 && quiet) ? (depth >= 5 && i >= 12 ? 2 : 1) : 0;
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

// The score of root move `m` at `depth`: the first in full, a later one
// first against `alpha` alone and in full only when it beats it, so that a
// score not above `alpha` is only a bound.
int Search::RootMoveScore(Move m, int depth, bool race, bool first, int alpha) {
  pos_.Make(m);
  int s;
  if (race) {
    pos_.Pass();
    s = RaceNegamax(depth - 1, 1);
    pos_.Pass();
  } else if (first) {
    s = -Negamax(depth - 1, 1, -Infinity, Infinity);
  } else {
    s = -Negamax(depth - 1, 1, -alpha - 1, -alpha);
    if (s > alpha) s = -Negamax(depth - 1, 1, -Infinity, -alpha);
  }
  pos_.Unmake(m);
  return s;
}

// One iteration over the root moves, best first; returns the index of the
// best move, or -1 when it was stopped before all moves were searched. The
// first move is searched alone: its score is the bound the others are
// measured against. With helpers the later moves are then shared out, each
// to the next thread free, all against the best score found so far.
int Search::RootIteration(int depth, bool race) {
  std::fill(rootSearched_, rootSearched_ + rootCount_, false);
  const bool shared = split_ && split_->helpers > 0 && rootCount_ > 1;
  if (shared) {
    {
      const std::lock_guard<std::mutex> hold(split_->lock);
      split_->depth = depth;
      split_->race = race;
      split_->count = rootCount_;
      split_->moves = rootMoves_;
      split_->scores = rootScores_;
      split_->searched = rootSearched_;
      split_->next = 1;
      split_->firstDone = false;
      split_->unfinished = false;
      split_->busy = split_->helpers;
      ++split_->round;
    }
    split_->start.notify_all();
  }
  int alpha = RootMoveScore(rootMoves_[0], depth, race, true, -Infinity);
  if (!stopped_) {
    rootScores_[0] = alpha;
    rootSearched_[0] = true;
  }
  if (shared) {
    {
      const std::lock_guard<std::mutex> hold(split_->lock);
      split_->alpha = alpha;
      split_->best = 0;
      // Stopped on the first move: nothing is left to share.
      if (stopped_) split_->next = rootCount_;
      split_->firstDone = true;
    }
    split_->start.notify_all();
    if (!stopped_) ShareRootMoves();
    std::unique_lock<std::mutex> hold(split_->lock);
    split_->finished.wait(hold, [this] { return split_->busy == 0; });
    // A thread stopped by the clock or the flag left a move unsearched.
    if (split_->unfinished) stopped_ = true;
    return stopped_ ? -1 : split_->best;
  }
  if (stopped_) return -1;
  int bestIndex = 0;
  for (int i = 1; i < rootCount_; ++i) {
    const int s = RootMoveScore(rootMoves_[i], depth, race, false, alpha);
    if (stopped_) return -1;
    rootScores_[i] = s;
    rootSearched_[i] = true;
    if (s > alpha) {
      alpha = s;
      bestIndex = i;
    }
  }
  return bestIndex;
}

// Takes the iteration's later root moves one by one until none is left.
// Of two moves with the same score the earlier in the order stays best, as
// on one thread.
void Search::ShareRootMoves() {
  RootSplit& split = *split_;
  for (;;) {
    const int i = split.next.fetch_add(1);
    if (i >= split.count) return;
    int alpha;
    {
      const std::lock_guard<std::mutex> hold(split.lock);
      alpha = split.race ? -Infinity : split.alpha;
    }
    const int s = RootMoveScore(split.moves[i], split.depth, split.race, false, alpha);
    const std::lock_guard<std::mutex> hold(split.lock);
    if (stopped_) {
      split.unfinished = true;
      return;
    }
    split.scores[i] = s;
    split.searched[i] = true;
    if (s > split.alpha || (s == split.alpha && s > alpha && i < split.best)) {
      split.alpha = s;
      split.best = i;
    }
  }
}

// While the first move is searched the helpers search it too, half of them
// a ply deeper, filling the table it reads; once it is done they leave that
// and take their share of the rest.
void Search::Serve(int helper) {
  StartClock();
  int round = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(split_->lock);
      split_->start.wait(hold, [&] { return split_->quit || split_->round != round; });
      if (split_->quit) return;
      round = split_->round;
    }
    if (!split_->firstDone.load()) {
      onFirst_ = true;
      RootMoveScore(split_->moves[0], split_->depth + (helper & 1), split_->race, true, -Infinity);
      onFirst_ = false;
      // Called off, not stopped: a later move may still be searched in time.
      stopped_ = false;
      Poll();
      std::unique_lock<std::mutex> hold(split_->lock);
      split_->start.wait(hold, [&] { return split_->firstDone.load(); });
    }
    ShareRootMoves();
    {
      const std::lock_guard<std::mutex> hold(split_->lock);
      --split_->busy;
    }
    split_->finished.notify_all();
  }
}

// Keeps the order for the next iteration: best first, the rest by score.
void Search::SortRoot(int bestIndex) {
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
}

// The evaluation charges a piece at home only where the search ends, so a
// last piece that could leave at any ply leaves at the last ply of every
// line: it waits while the jump chains elsewhere come first, until the other
// side's pieces, arriving round the corner on their way into their target,
// close its way out one square at a time and the rule judges at the 40th
// move. So past the opening a last piece at home that can leave now does,
// the search choosing how. Not while more pieces are at home: they are the
// rungs the others jump out on, and forcing them out one by one, the easy
// ones first, leaves the hardest for last and loses more games by the rule,
// not fewer.
void Search::LeaveHomeFirst() {
  const int side = rootSide_;
  const Bits home = HomeOf(side);
  const Bits atHome = pos_.pieces[side] & home;
  if (!pos_.rule || pos_.moves[side] < LeaveHomeFrom || CountBits(atHome) != 1) return;
  int leaving = 0;
  for (int i = 0; i < rootCount_; ++i)
    if (!(home & Bit(To(rootMoves_[i]))) && (atHome & Bit(From(rootMoves_[i]))))
      std::swap(rootMoves_[leaving++], rootMoves_[i]);
  if (leaving > 0) rootCount_ = leaving;
}

bool AnotherIteration(std::chrono::steady_clock::duration budget, std::chrono::steady_clock::duration spent,
                      std::chrono::steady_clock::duration took, std::chrono::steady_clock::duration before, bool steady,
                      bool homeLate) {
  if (spent <= budget * StartShare / 100) return true;
  // Each iteration costs a few times the one before.
  const auto growth = before.count() > 0 ? std::clamp(took / std::max(before, decltype(before)(1)), std::int64_t(2), std::int64_t(8))
                                         : std::int64_t(4);
  const int share = steady && !homeLate ? SteadyShare : SoftShare;
  return spent + took * growth <= budget * share / 100;
}

void Search::StartClock() {
  start_ = Clock::now();
  hardDeadline_ = start_ + std::chrono::milliseconds(std::max(limits_.TimeMs, 1)) * HardShare / 100;
}

// Forward moves first for the first iteration.
void Search::SortForward() {
  const auto& steps = StepsToTarget[rootSide_];
  std::stable_sort(rootMoves_, rootMoves_ + rootCount_, [&](Move a, Move b) {
    return steps[From(a)] - steps[To(a)] > steps[From(b)] - steps[To(b)];
  });
}

TMasterReply Search::Run() {
  StartClock();
  const int budget = std::max(limits_.TimeMs, 1);
  // The time policy. Until StartShare of the budget is gone a new iteration
  // always starts: the hard deadline cuts it where it must, and a root move
  // that beat the last best in full still counts, so even a cut iteration is
  // worth its time. Later one starts only when it is likely to end within the
  // soft limit, judged by how long the last one took; the limit shrinks once
  // the search keeps saying the same (its best move unchanged and its score
  // not falling) with no piece of its own left at home late. The hard deadline
  // leaves room for the answer to reach the window within the budget on a
  // loaded machine.
  const auto budgetTime = std::chrono::milliseconds(budget);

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
  LeaveHomeFirst();
  reply.Move = ToTMove(rootMoves_[0]);
  if (rootCount_ == 1) {
    reply.Score = Evaluate(pos_);
    return reply;
  }

  SortForward();

  const bool race = Separated(pos_);
  Move lastBest = 0;
  int lastScore = 0, steady = 0;
  const bool homeLate = pos_.rule && (pos_.pieces[rootSide_] & HomeOf(rootSide_)) && pos_.moves[rootSide_] >= HomeSharpFrom;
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
      for (int i = 1; i < rootCount_ && rootSearched_[0]; ++i)
        if (rootSearched_[i] && rootScores_[i] > rootScores_[0] && (better < 0 || rootScores_[i] > rootScores_[better]))
          better = i;
      if (better > 0 && depth > 1) {
        reply.Move = ToTMove(rootMoves_[better]);
        reply.Score = rootScores_[better];
      }
      break;
    }
    SortRoot(bestIndex);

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
      const Move best = rootMoves_[0];
      const bool unsure = depth > 1 && (best != lastBest || reply.Score < lastScore - UnsureDrop);
      steady = depth > 1 && !unsure ? steady + 1 : 0;
      lastBest = best;
      lastScore = reply.Score;
      const bool again = AnotherIteration(budgetTime, now - start_, took, lastIteration, steady >= SteadyIterations, homeLate);
      lastIteration = took;
      if (!again) break;
    }
  }
  reply.Nodes = nodes_;
  return reply;
}

int SearchThreads(const TMasterLimits& limits) {
  // A search to a fixed depth repeats its result only on one thread.
  if (limits.FixedDepth > 0) return 1;
  if (limits.Threads > 0) return limits.Threads;
  return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

}  // namespace master

TMasterReply ChooseMasterMove(const TMasterPosition& position, const TMasterLimits& limits,
                              const std::atomic<bool>* stop) {
  const master::Position root = master::FromMasterPosition(position);
  // The search state is large (history, move lists, table): on the heap, once per call.
  auto table = std::make_unique<master::TranspositionTable>(master::TableBits);
  master::RootSplit split;
  split.helpers = master::SearchThreads(limits) - 1;
  std::vector<std::unique_ptr<master::Search>> helpers;
  std::vector<std::thread> running;
  const int wanted = split.helpers;
  for (int i = 0; i < wanted; ++i) {
    helpers.push_back(std::make_unique<master::Search>(root, limits, stop, *table, &split));
    try {
      running.emplace_back([helper = helpers.back().get(), i] { helper->Serve(i + 1); });
    } catch (const std::system_error&) {
      // No thread to be had: the search goes on with those it has.
      helpers.pop_back();
      split.helpers = i;
      break;
    }
  }
  auto search = std::make_unique<master::Search>(root, limits, stop, *table, &split);
  TMasterReply reply = search->Run();
  {
    const std::lock_guard<std::mutex> hold(split.lock);
    split.quit = true;
  }
  split.start.notify_all();
  for (auto& t : running) t.join();
  return reply;
}
