#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "Escape.h"
#include "Master.h"
#include "MasterPosition.h"
#include "support/BoardSetup.h"

namespace {

using master::Move;

// From a game the master lost by the rule, as side -1 before its 20th move:
// its last piece at home on (6, 6) cannot leave at once, but a step to
// (7, 6) threatens both (8, 6) and the jump over its own piece on (8, 5), and
// no answer of side 1 closes every way on in time. The search put that off
// for seven moves, racing elsewhere, until the way was closed; the game was
// lost at the 40th move. With a piece of side 1 moved to (8, 3), a step from
// the square the jump lands on, the escape can be answered and is no longer
// forced.
TMasterPosition LastPieceWithAForcedEscape(bool answered) {
  TBoard board;
  ClearBoard(board);
  Put(board, {{2, 7}, {3, 5}, {3, 6}, {4, 6}, {5, 2}, {5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 5}, {7, 5}}, 1);
  Put(board, {answered ? std::pair{8, 3} : std::pair{5, 1}}, 1);
  Put(board, {{2, 6}, {2, 8}, {3, 8}, {4, 3}, {4, 4}, {4, 7}, {4, 8}, {6, 4}, {6, 6}, {7, 3}, {7, 4}, {8, 5}}, -1);
  return PositionFromBoard(board, -1, 20, 19, true, 1);
}

TMasterLimits Depth(int depth) {
  TMasterLimits limits;
  limits.FixedDepth = depth;
  return limits;
}

bool IsStep(const TMove& m, std::pair<int, int> from, std::pair<int, int> to) {
  return m.FromColumn == from.first && m.FromRow == from.second && m.ToColumn == to.first && m.ToRow == to.second;
}

std::vector<Move> ForcedEscapes(const TMasterPosition& position, int moves) {
  master::Position p = master::FromMasterPosition(position);
  const master::Position before = p;
  Move list[master::MaxMoves];
  const int count = master::GenerateMoves(p, list);
  const int kept = master::KeepForcedEscapes(p, list, count, moves);
  EXPECT_EQ(p.key, before.key) << "the position is as it was";
  EXPECT_EQ(p.pieces[0], before.pieces[0]);
  EXPECT_EQ(p.pieces[1], before.pieces[1]);
  return {list, list + kept};
}

TEST(Escape, FindsOnlyTheMovesThatForceTheLastPieceOut) {
  const struct {
    const char* what;
    bool answered;
    int moves;
    std::initializer_list<std::pair<int, int>> starts;  // where the escaping moves go, from (6, 6)
  } cases[] = {
      {"two moves are too few", false, 2, {}},
      {"three: only the step that threatens two ways on", false, 3, {{7, 6}}},
      {"a piece a step from the way out answers it in three", true, 3, {}},
      {"and in five", true, 5, {}},
  };
  const int from = SquareIndex(6, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Move> kept = ForcedEscapes(LastPieceWithAForcedEscape(c.answered), c.moves);
    ASSERT_EQ(kept.size(), c.starts.size());
    int i = 0;
    for (auto [col, row] : c.starts) {
      EXPECT_EQ(master::From(kept[i]), from);
      EXPECT_EQ(master::To(kept[i]), SquareIndex(col, row));
      ++i;
    }
  }
}

TEST(Escape, MasterStartsAForcedEscapeAtOnce) {
  for (int depth : {1, 3, 5}) {
    const TMasterReply reply = ChooseMasterMove(LastPieceWithAForcedEscape(false), Depth(depth));
    ASSERT_TRUE(reply.Found);
    EXPECT_TRUE(IsStep(reply.Move, {6, 6}, {7, 6})) << "depth " << depth;
  }
  TMasterLimits clock;
  clock.TimeMs = 200;
  EXPECT_TRUE(IsStep(ChooseMasterMove(LastPieceWithAForcedEscape(false), clock).Move, {6, 6}, {7, 6}));
}

// A piece walled in for good by the other side's settled pieces has no
// escape, however many moves it is given; one that can leave at once has
// exactly its leaving moves.
TEST(Escape, NoneFromAWallAndEveryWayOutAtOnce) {
  TBoard walled;
  ClearBoard(walled);
  Put(walled, {{1, 1}, {6, 6}, {7, 6}, {8, 6}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}, {4, 5}, {5, 4}}, 1);
  Put(walled, {{2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {6, 4}, {7, 4}, {7, 3}}, -1);
  EXPECT_TRUE(ForcedEscapes(PositionFromBoard(walled, 1, 28, 28, true, 1), 5).empty());

  TBoard open;
  ClearBoard(open);
  Put(open, {{4, 3}, {1, 5}, {6, 6}, {7, 6}, {8, 6}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {8, 8}, {5, 8}}, 1);
  Put(open, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {5, 3}, {4, 4}, {2, 5}, {4, 5}, {6, 5}, {8, 1}}, -1);
  const std::vector<Move> kept = ForcedEscapes(PositionFromBoard(open, 1, 12, 12, true, 1), 1);
  ASSERT_FALSE(kept.empty());
  for (Move m : kept) {
    EXPECT_EQ(master::From(m), SquareIndex(4, 3));
    EXPECT_FALSE(master::HomeOf(0) & Bit(master::To(m)));
  }
}

}  // namespace
