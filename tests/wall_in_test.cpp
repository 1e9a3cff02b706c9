#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "Baseline.h"
#include "Master.h"
#include "MasterEval.h"
#include "MasterPosition.h"
#include "WallIn.h"
#include "previous/PreviousMaster.h"
#include "support/BoardSetup.h"

namespace {

using master::HomeOf;
using master::MovesOut;
using master::NoWayOut;

Bits SquaresOf(std::initializer_list<std::pair<int, int>> squares) {
  Bits b = 0;
  for (auto [c, r] : squares) b |= Bit(SquareIndex(c, r));
  return b;
}

// Side 1's home corner is columns 1-4 x rows 1-3.
TEST(WallIn, MovesOutOfHome) {
  const struct {
    const char* name;
    std::pair<int, int> piece;
    std::initializer_list<std::pair<int, int>> blockers;
    int moves;
  } cases[] = {
      {"at the edge: one step", {4, 3}, {}, 1},
      {"deep in the corner, nothing near: three steps", {1, 1}, {}, 3},
      {"both neighbours taken: a jump, then a step", {1, 1}, {{1, 2}, {2, 1}}, 2},
      {"a chain of two jumps leaves in one move", {1, 1}, {{1, 2}, {2, 1}, {3, 1}, {1, 4}}, 1},
      {"neighbours and landing squares taken: walled in", {1, 1}, {{1, 2}, {2, 1}, {1, 3}, {3, 1}}, NoWayOut},
      {"a way round through the corner", {2, 2}, {{3, 2}, {2, 3}, {4, 2}, {2, 4}}, 3},
      {"every way round closed", {2, 2}, {{3, 2}, {2, 3}, {4, 2}, {2, 4}, {1, 2}, {2, 1}, {1, 4}, {4, 1}}, NoWayOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MovesOut(SquareIndex(c.piece.first, c.piece.second), HomeOf(0), SquaresOf(c.blockers)), c.moves);
  }
}

// Side 1 has a piece left at (1, 1), and side -1, whose target that corner
// is, has settled round it: one more piece of its own on (1, 2), one step
// from (2, 2), and the piece can never get out. Side 1 must step out now
// (to (1, 2), from where a jump over (1, 3) leaves the corner), even with
// twelve moves to go before the rule judges.
TMasterPosition AboutToBeWalledIn() {
  TBoard board;
  ClearBoard(board);
  Put(board, {{1, 1}, {6, 6}, {7, 6}, {8, 6}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}, {4, 5}, {5, 4}}, 1);
  Put(board, {{2, 1}, {3, 1}, {4, 1}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {6, 4}, {7, 4}, {7, 3}}, -1);
  return PositionFromBoard(board, 1, 28, 28, true, 1);
}

// The same seen from the other side: side 1 has settled round side -1's
// last piece at home, and a piece on (8, 7), by a step from (7, 7) or a
// jump from (6, 7), closes the wall for good.
TMasterPosition ReadyToWallIn() {
  const TMasterPosition p = AboutToBeWalledIn();
  TBoard board;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) board[9 - c][9 - r] = ShortInt(-p.Cells[c][r]);
  return PositionFromBoard(board, 1, 28, 28, true, 1);
}

TMasterLimits Depth(int depth) {
  TMasterLimits limits;
  limits.FixedDepth = depth;
  return limits;
}

int FromSquare(const TMove& m) { return m.FromColumn * 10 + m.FromRow; }
int ToSquare(const TMove& m) { return m.ToColumn * 10 + m.ToRow; }

TEST(WallIn, MasterLeavesBeforeTheWallCloses) {
  for (int depth : {2, 3, 4}) {
    const TMasterReply reply = ChooseMasterMove(AboutToBeWalledIn(), Depth(depth));
    ASSERT_TRUE(reply.Found);
    EXPECT_EQ(FromSquare(reply.Move), 11) << "depth " << depth;
    EXPECT_EQ(ToSquare(reply.Move), 12) << "depth " << depth;
  }
  EXPECT_EQ(FromSquare(ChooseMasterMove(AboutToBeWalledIn(), TMasterLimits{}).Move), 11);
}

TEST(WallIn, MasterWallsInALingeringOpponent) {
  for (int depth : {1, 2, 3}) {
    const TMasterReply reply = ChooseMasterMove(ReadyToWallIn(), Depth(depth));
    ASSERT_TRUE(reply.Found);
    EXPECT_EQ(ToSquare(reply.Move), 87) << "depth " << depth;
    // Worth more than any race: the rule will end the game, only far away.
    EXPECT_GT(reply.Score, 100 * 12 * 14) << "depth " << depth;
    EXPECT_LT(reply.Score, master::WinBound) << "depth " << depth;
  }
}

// Side 1's piece on (4, 3) has one way out, the jump over (5, 3) to (6, 3),
// and a piece far behind has a jump chain from (1, 5) to (7, 5). With a
// piece of side -1 on (7, 3), one step closes that way out: the threat is
// answered, long before the rule's 40th move. With that piece far off on
// (8, 1) nothing threatens, and the race goes on: the master does not leave
// home at once for nothing so early.
TMasterPosition OneWayOut(bool threatened, int moves) {
  TBoard board;
  ClearBoard(board);
  Put(board, {{4, 3}, {1, 5}, {6, 6}, {7, 6}, {8, 6}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}, {5, 8}}, 1);
  Put(board, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {5, 3}, {4, 4}, {2, 5}, {4, 5}, {6, 5}}, -1);
  Put(board, {threatened ? std::pair{7, 3} : std::pair{8, 1}}, -1);
  return PositionFromBoard(board, 1, moves, moves, true, 1);
}

TEST(WallIn, MasterAnswersAThreatToCloseItsWayOut) {
  for (bool threatened : {true, false}) {
    SCOPED_TRACE(threatened ? "threatened" : "free");
    for (int depth : {3, 4, 5}) {
      const TMasterReply reply = ChooseMasterMove(OneWayOut(threatened, 10), Depth(depth));
      ASSERT_TRUE(reply.Found);
      EXPECT_EQ(FromSquare(reply.Move), threatened ? 43 : 15) << "depth " << depth;
    }
  }
}

// Two moves later nothing threatens yet, but a last piece at home that
// waits for the chain to come first waits for ever: every line of the search
// lets it leave at its last ply. Past the opening it leaves now, whatever the
// depth and with the clock too, and by its only way out.
TEST(WallIn, LastPieceAtHomeLeavesOnceItCan) {
  for (int depth : {1, 3, 5}) {
    const TMasterReply reply = ChooseMasterMove(OneWayOut(false, 12), Depth(depth));
    ASSERT_TRUE(reply.Found);
    EXPECT_EQ(FromSquare(reply.Move), 43) << "depth " << depth;
    EXPECT_EQ(ToSquare(reply.Move), 63) << "depth " << depth;
  }
  TMasterLimits clock;
  clock.TimeMs = 200;
  EXPECT_EQ(FromSquare(ChooseMasterMove(OneWayOut(false, 12), clock).Move), 43);
}

// Each side's last piece at home is walled in for good by the other side's
// pieces settled round it, the position the same from both sides. The score
// calls it even, but it is no even trade: the side whose 40th move comes
// first loses by the rule, and the other wins. So a searching side that
// meets the rule first bears it on top, and one that meets it second does
// not count on it.
TEST(WallIn, BothWalledInCostsTheSideJudgedFirst) {
  TBoard board;
  ClearBoard(board);
  Put(board, {{1, 1}, {8, 7}, {7, 8}, {8, 6}, {6, 8}, {7, 7}, {6, 7}, {7, 6}, {5, 8}, {8, 5}, {6, 6}, {5, 7}}, 1);
  Put(board, {{8, 8}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {4, 1}, {1, 4}, {3, 3}, {4, 2}}, -1);
  constexpr int ThousandSteps = 1000 * master::StepValue;
  const struct {
    const char* what;
    ShortInt toMove;
    int moves1, movesMinus1;
    int first;  // the position's side (0 for side 1) that meets the rule first
  } cases[] = {
      {"both have made 30 moves, side 1 to move", 1, 30, 30, 0},
      {"both have made 30 moves, side -1 to move", -1, 30, 30, 1},
      {"side -1 has made one move more", 1, 30, 31, 1},
      {"side 1 has made one move more", -1, 31, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const master::Position p =
        master::FromMasterPosition(PositionFromBoard(board, c.toMove, c.moves1, c.movesMinus1, true, 1));
    EXPECT_EQ(master::FirstToTheRule(p), c.first);
    EXPECT_LT(master::ProgressBias(p, c.first), -ThousandSteps);
    EXPECT_GT(master::ProgressBias(p, c.first ^ 1), -ThousandSteps);
    EXPECT_LT(std::abs(master::SideScore(p, 0) - master::SideScore(p, 1)), ThousandSteps) << "even by the score";
  }
}

// Every player that searches against a clock knows the rule: side 1 has
// made 38 moves and its piece at (2, 2) needs two more to get out, so its
// 39th move must start the way out.
TMasterPosition TwoMovesFromTheRule() {
  TBoard board;
  ClearBoard(board);
  Put(board, {{2, 2}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {3, 5}, {2, 6}}, 1);
  Put(board, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {8, 1}, {4, 2}, {1, 3}, {3, 3}, {4, 3}, {2, 5}, {2, 7}}, -1);
  return PositionFromBoard(board, 1, 38, 38, true, 1);
}

using Chooser = TMasterReply (*)(const TMasterPosition&, const TMasterLimits&, const std::atomic<bool>*);

TEST(WallIn, EveryTimedPlayerKeepsTheRule) {
  const struct {
    const char* name;
    Chooser choose;
  } players[] = {{"master", ChooseMasterMove}, {"previous", ChoosePreviousMasterMove}, {"baseline", ChooseBaselineMove}};
  for (const auto& player : players) {
    SCOPED_TRACE(player.name);
    for (int depth : {3, 4}) {
      const TMasterReply reply = player.choose(TwoMovesFromTheRule(), Depth(depth), nullptr);
      ASSERT_TRUE(reply.Found);
      EXPECT_EQ(FromSquare(reply.Move), 22) << "depth " << depth;
    }
    // A stopped search still names a legal move of the side to move.
    const std::atomic<bool> stopped{true};
    const TMasterReply early = player.choose(TwoMovesFromTheRule(), Depth(30), &stopped);
    ASSERT_TRUE(early.Found);
    EXPECT_EQ(TwoMovesFromTheRule().Cells[early.Move.FromColumn][early.Move.FromRow], 1);
  }
}

}  // namespace
