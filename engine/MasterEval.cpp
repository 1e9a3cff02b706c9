#include "MasterEval.h"

#include <algorithm>

#include "WallIn.h"

namespace master {

namespace {

// Inside the target a piece is done, but the far squares are best filled
// first: a piece parked at the mouth of the corner makes the others walk round it.
// Counted in steps from the target square nearest the middle of the board.
inline constexpr auto DepthInTarget = [] {
  constexpr int mouthColumn = 9 - HomeCornerColumns, mouthRow = 9 - HomeCornerRows;
  std::array<std::array<int, 64>, 2> depth{};
  for (int i = 0; i < 64; ++i)
    if (TargetOf(0) & Bit(i)) {
      depth[0][i] = (ColumnOf(i) - mouthColumn) + (RowOf(i) - mouthRow);
      depth[1][Mirror(i)] = depth[0][i];
    }
  return depth;
}();

constexpr int DeepBonus = 4;          // per step of depth inside the target
constexpr int JumpBonus = 12;         // per step a jump chain from here would gain
constexpr int StragglerPenalty = 25;  // per step a piece lags beyond the pack's slack
constexpr int StragglerSlack = 4;     // steps behind the mean a piece may lag for free
constexpr int StuckPenalty = 15;      // a piece outside the target with no move forward

// Cost of each piece still at home, by the moves its side has made. With the
// rule the cost climbs steeply from the 16th move, so the last piece is out
// with moves to spare before the other side's arrivals can wall it in;
// without it a piece at home still blocks the other side's corner, and a
// game that cannot end is no win either.
int HomeCost(int moves, bool rule) {
  if (rule) {
    int cost = moves > 6 ? 50 * (moves - 6) : 0;
    if (moves >= 16) cost += 250 * (moves - 15);
    return cost;
  }
  return moves > 20 ? 20 * (moves - 20) : 0;
}

// Without the rule: a piece at home that no single move takes out of the
// corner, which the searching side alone weighs (ProgressBias).
int WalledInCost(int moves) { return moves >= 12 ? 1000 + 150 * (moves - 12) : 0; }

// With the rule, the share of what the other side's pieces at home cost it
// that the searching side counts (LeafScore). Counted in full, keeping one of
// them in for another move was worth as much as getting one's own out: the
// master spent its moves closing the other's ways out while its own last
// piece waited at a mouth the other's pieces were filling, and lost more
// games by the rule than it won by it. A piece walled in for good still
// outweighs any race at this share, so the master still walls in a side
// that lingers.
constexpr int OtherHomeShare = 65;

// From this move of the side that meets the rule first, pieces left at home
// on both sides count against that side (ProgressBias).
constexpr int MutualWaitFrom = 18;

// A piece that cannot get out before its side's 40th move is a lost game in
// the making: worth far more than any race, though less than a loss the
// search can see, which is certain.
constexpr int WalledIn = 200'000;

// With the rule: each piece at home costs by the moves made, more for every
// move it still needs to get out, so that a piece on its way out is better
// than one that waits; and a piece the other side has walled in, or that
// cannot get out in the moves left, costs the game.
int HomeRuleCost(const Position& p, int side) {
  const Bits home = HomeOf(side);
  const Bits atHome = p.pieces[side] & home;
  if (!atHome) return 0;
  const int moves = p.moves[side];
  const int urgency = HomeCost(moves, true);
  // Too early for any of it to cost: the other side is far from home.
  if (urgency == 0) return 0;
  const int left = HomeCornerMoveLimit - moves;
  const Bits occupied = p.Occupied();
  // The other side's pieces in their target stay there: the wall that lasts.
  const Bits settled = p.pieces[side ^ 1] & home;
  int cost = 0;
  for (Bits b = atHome; b;) {
    const int sq = PopLowest(b);
    // With none of them there yet every piece gets out: no need to look.
    const int lasting = settled ? MovesOut(sq, home, settled) : 1;
    if (lasting > left) {
      cost += WalledIn;
      continue;
    }
    int now = MovesOut(sq, home, occupied);
    // Blocked for the moment by its own pieces or passing ones: they move
    // on, but not at once.
    if (now == NoWayOut) now = lasting + 2;
    if (now > left) {
      cost += WalledIn / 2;
      continue;
    }
    cost += urgency * (2 + now) / 3 + (moves >= 12 ? 40 * now * (moves - 11) : 0);
  }
  return cost;
}

// What one side's pieces at home cost it, with the rule or without.
int HomeCostOf(const Position& p, int side) {
  if (p.rule) return HomeRuleCost(p, side);
  return CountBits(p.pieces[side] & HomeOf(side)) * HomeCost(p.moves[side], false);
}

// A side's score but for what its pieces at home cost.
int RaceScore(const Position& p, int side) {
  const Bits own = p.pieces[side];
  const Bits occupied = p.Occupied();
  const auto& steps = StepsToTarget[side];
  const auto& deep = DepthInTarget[side];
  int sum = 0, deepSum = 0;
  for (Bits b = own; b;) {
    const int sq = PopLowest(b);
    sum += steps[sq];
    deepSum += deep[sq];
  }
  int score = -StepValue * sum + DeepBonus * deepSum;
  int lag = 0, jumps = 0, stuck = 0;
  for (Bits b = own & ~TargetOf(side); b;) {
    const int sq = PopLowest(b);
    // Scaled by 12 to stay in integers: 12 * steps - sum is 12 times the lag behind the mean.
    lag += std::max(0, 12 * steps[sq] - sum - 12 * StragglerSlack);
    int best = 0;
    for (Bits t = JumpReach(sq, occupied); t;) best = std::max(best, steps[sq] - steps[PopLowest(t)]);
    jumps += best;
    if (best == 0) {
      bool forward = false;
      for (Bits t = Neighbours(Bit(sq)) & ~occupied; t && !forward;) forward = steps[PopLowest(t)] < steps[sq];
      stuck += !forward;
    }
  }
  return score + JumpBonus * jumps - StragglerPenalty * lag / 12 - StuckPenalty * stuck;
}

}  // namespace

int SideScore(const Position& p, int side) { return RaceScore(p, side) - HomeCostOf(p, side); }

// The side whose 40th move comes first: the one that has made more moves,
// or the side to move when both have made as many.
int FirstToTheRule(const Position& p) {
  if (p.moves[0] != p.moves[1]) return p.moves[0] > p.moves[1] ? 0 : 1;
  return p.side;
}

int BestGain(const Position& p) {
  const auto& steps = StepsToTarget[p.side];
  const Bits occupied = p.Occupied();
  int best = -64;
  for (Bits b = p.pieces[p.side]; b;) {
    const int from = PopLowest(b);
    for (Bits t = Targets(from, occupied); t;) best = std::max(best, steps[from] - steps[PopLowest(t)]);
  }
  return best;
}

namespace {

// The searching side's bias but for a wait on both sides.
int OwnBias(const Position& p, int side) {
  int sum = 0;
  for (Bits b = p.pieces[side]; b;) sum += StepsToTarget[side][PopLowest(b)];
  int bias = -OwnProgressWeight * sum;
  // Without the rule nothing ends the game for a piece left at home, so the
  // searching side alone takes the rule's urgency on itself: it must finish,
  // and walling in the other side's pieces would only make a game that never ends.
  const Bits atHome = p.pieces[side] & HomeOf(side);
  if (!p.rule && atHome) {
    bias -= CountBits(atHome) * HomeCost(p.moves[side], true) / 2;
    if (p.moves[side] >= 12)
      for (Bits b = atHome; b;)
        if ((Targets(PopLowest(b), p.Occupied()) & ~HomeOf(side)) == 0) bias -= WalledInCost(p.moves[side]);
  }
  return bias;
}

// Pieces at home on both sides are no even trade: the rule judges the side
// whose 40th move comes first, and the other wins. Scored as one side's cost
// less the other's such a wait looks even, and a master moving first waited
// with the other side until it lost. So the searching side, when it meets the
// rule first, bears the part of the two costs that both bear once more. Only
// then: the side that meets it second counting on the other's pieces at home
// would wait with its own until they leave.
bool WaitsOnBothSides(const Position& p, int side) {
  return p.rule && (p.pieces[side] & HomeOf(side)) && (p.pieces[side ^ 1] & HomeOf(side ^ 1)) &&
         FirstToTheRule(p) == side && p.moves[side] >= MutualWaitFrom;
}

// The side to move is about to make its best move: count most of it, so
// that odd and even depths agree and a waiting chain is not overlooked.
int Tempo(const Position& p) { return std::max(0, BestGain(p)) * StepValue * 3 / 4; }

// What each side's pieces at home cost it, as the searching side counts them.
struct HomeCosts {
  int of[2];
  HomeCosts(const Position& p, int searcher) : of{HomeCostOf(p, 0), HomeCostOf(p, 1)} {
    if (p.rule) of[searcher ^ 1] = of[searcher ^ 1] * OtherHomeShare / 100;
  }
};

int Bias(const Position& p, int side, const HomeCosts& home) {
  int bias = OwnBias(p, side);
  if (WaitsOnBothSides(p, side)) bias -= std::min(home.of[side], home.of[side ^ 1]);
  return bias;
}

}  // namespace

int ProgressBias(const Position& p, int side) { return Bias(p, side, HomeCosts(p, side)); }

int Evaluate(const Position& p) { return SideScore(p, p.side) - SideScore(p, p.side ^ 1) + Tempo(p); }

int LeafScore(const Position& p, int searcher) {
  const HomeCosts home(p, searcher);
  const int us = p.side, them = us ^ 1;
  const int score = RaceScore(p, us) - home.of[us] - (RaceScore(p, them) - home.of[them]) + Tempo(p);
  const int bias = Bias(p, searcher, home);
  return score + (us == searcher ? bias : -bias);
}

}  // namespace master
