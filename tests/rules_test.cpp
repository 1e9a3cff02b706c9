#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "Board.h"
#include "Ending.h"
#include "HomeCorner.h"
#include "JumpPath.h"
#include "Legality.h"
#include "Level.h"
#include "SquareSets.h"
#include "support/BoardSetup.h"

namespace {

// Empty squares a piece of side 1 on (c, r) may move to.
SquareSet LegalTargets(TBoard& board, int c, int r) {
  SquareSet targets;
  for (int tc = 1; tc <= 8; ++tc)
    for (int tr = 1; tr <= 8; ++tr)
      if (board[tc][tr] == 0 && IsLegalMove(board, c, r, tc, tr)) targets.insert({tc, tr});
  return targets;
}

TBoard RandomCells(std::mt19937& random) {
  TBoard board;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) board[c][r] = ShortInt(int(random() % 3) - 1);
  return board;
}

TEST(BoardSetup, StartingPositionFillsBothHomeCorners) {
  TBoard board;
  board[5][5] = 1;  // whatever was there before goes
  SetupBoard(board);
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      const int expected = (c <= 4 && r <= 3) ? 1 : (c >= 5 && r >= 6) ? -1 : 0;
      EXPECT_EQ(board[c][r], expected) << c << "," << r;
    }
  EXPECT_EQ(CheckGameEnd(board).Over, 0);
}

TEST(BoardSetup, FlipMirrorsAndNegates) {
  TBoard board;
  SetupBoard(board);
  const TBoard start = board;
  FlipBoard(board);
  EXPECT_EQ(board, start) << "the starting position is its own mirror image";

  ClearBoard(board);
  board[2][3] = 1;
  board[8][1] = -1;
  FlipBoard(board);
  EXPECT_EQ(board[7][6], -1);
  EXPECT_EQ(board[1][8], 1);
  EXPECT_EQ(board[2][3], 0);
  EXPECT_EQ(board[8][1], 0);

  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    board = RandomCells(random);
    const TBoard before = board;
    FlipBoard(board);
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) ASSERT_EQ(board[c][r], -before[9 - c][9 - r]);
    FlipBoard(board);
    ASSERT_EQ(board, before);
  }
}

TEST(BoardSetup, MovePieceThereAndBackRestores) {
  TBoard board;
  SetupBoard(board);
  const TBoard start = board;
  MovePiece(board, 4, 3, 4, 4);
  EXPECT_EQ(board[4][4], 1);
  EXPECT_EQ(board[4][3], 0);
  MovePiece(board, 4, 4, 4, 3);
  EXPECT_EQ(board, start);
}

struct EndCase {
  const char* name;
  bool fillTarget;      // side 1 fills columns 5-8, rows 6-8
  bool fillHome;        // side -1 fills columns 1-4, rows 1-3
  int holeColumn, holeRow;  // a square of a filled corner left empty (0: none)
  int over, outcome;
};

TEST(BoardSetup, EndTestReadsBothTargetCorners) {
  const EndCase cases[] = {
      {"nobody", false, false, 0, 0, 0, 0},
      {"side 1 finished", true, false, 0, 0, 1, 1},
      {"side -1 finished", false, true, 0, 0, 1, 2},
      {"both finished", true, true, 0, 0, 1, 3},
      {"one hole in side 1's corner", true, false, 8, 8, 0, 0},
      {"one hole in side -1's corner", false, true, 1, 1, 0, 0},
  };
  for (const auto& t : cases) {
    TBoard board;
    if (t.fillTarget) PutWhiteHome(board);
    if (t.fillHome) PutBlackHome(board);
    if (t.holeColumn) {
      board[t.holeColumn][t.holeRow] = 0;
      board[4][4] = t.fillTarget ? 1 : -1;  // the twelfth piece waits outside
    }
    const TBoard before = board;
    const TGameEnd end = CheckGameEnd(board);
    EXPECT_EQ(end.Over, t.over) << t.name;
    if (t.over) {
      EXPECT_EQ(end.Outcome, t.outcome) << t.name;
    }
    EXPECT_EQ(board, before) << t.name;
  }
}

TEST(BoardSetup, OpponentPieceInTargetCornerDoesNotFinish) {
  TBoard board;
  PutWhiteHome(board);
  board[5][6] = -1;
  EXPECT_EQ(CheckGameEnd(board).Over, 0);
}

// The end test follows one side's moves: the other side's move never ends the
// game, and a filled corner of the other side is seen at the judged side's
// next move, which draws if it fills its own corner with it.
TEST(Ending, OnlyAMoveOfTheJudgedSideEndsTheGame) {
  struct Case {
    const char* what;
    bool side1Filled, sideMinus1Filled;
    ShortInt mover, judged;
    int over, outcome;  // outcome in the judged side's view
  };
  const Case cases[] = {
      {"judged side 1 fills", true, false, 1, 1, 1, 1},
      {"judged side -1 fills", false, true, -1, -1, 1, 1},
      {"side 1 filled, not judged: side -1 still moves", true, false, 1, -1, 0, 0},
      {"side -1 filled, not judged: side 1 still moves", false, true, -1, 1, 0, 0},
      {"judged side 1 moves after side -1 filled", false, true, 1, 1, 1, 2},
      {"judged side -1 moves after side 1 filled", true, false, -1, -1, 1, 2},
      {"both filled after judged side 1's move", true, true, 1, 1, 1, 3},
      {"both filled after judged side -1's move", true, true, -1, -1, 1, 3},
      {"both filled after the other side's move", true, true, -1, 1, 0, 0},
      {"nobody filled", false, false, 1, 1, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    TBoard board;
    if (t.side1Filled) PutWhiteHome(board);
    if (t.sideMinus1Filled) PutBlackHome(board);
    const TGameEnd end = EndAfterMove(board, t.mover, t.judged);
    EXPECT_EQ(end.Over, t.over);
    if (t.over) {
      EXPECT_EQ(end.Outcome, t.outcome);
    }
  }
}

TEST(Legality, OpeningHasExactlyFourteenMoves) {
  TBoard board;
  SetupBoard(board);
  std::set<std::array<int, 4>> moves;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (board[c][r] == 1)
        for (auto [tc, tr] : LegalTargets(board, c, r)) moves.insert({c, r, tc, tr});
  const std::set<std::array<int, 4>> expected = {
      {1, 2, 1, 4}, {1, 3, 1, 4}, {2, 2, 2, 4}, {2, 3, 2, 4}, {3, 1, 5, 1}, {3, 2, 3, 4}, {3, 2, 5, 2},
      {3, 3, 3, 4}, {3, 3, 5, 3}, {4, 1, 5, 1}, {4, 2, 4, 4}, {4, 2, 5, 2}, {4, 3, 4, 4}, {4, 3, 5, 3}};
  EXPECT_EQ(moves, expected);
}

class ChainPosition : public ::testing::Test {
 protected:
  void SetUp() override {
    Put(board, {{1, 1}, {3, 2}, {5, 4}, {7, 6}}, 1);
    Put(board, {{2, 1}, {4, 3}, {6, 5}}, -1);
  }
  TBoard board;
};

TEST_F(ChainPosition, SixJumpChainTurningAtEveryLanding) {
  const TBoard before = board;
  const struct {
    int c, r;
    bool legal;
  } cases[] = {
      {3, 1, true},  {3, 3, true},  {5, 3, true},  {5, 5, true},  {7, 5, true}, {7, 7, true},
      {1, 2, true},  {2, 1, true},  // steps: the board is not looked at
      {1, 3, false}, {2, 2, false}, {8, 8, false}, {3, 5, false}, {7, 3, false}, {1, 1, false},
  };
  for (const auto& t : cases) {
    EXPECT_EQ(IsLegalMove(board, 1, 1, t.c, t.r), t.legal) << t.c << "," << t.r;
    EXPECT_EQ(board, before) << "after asking about " << t.c << "," << t.r;
  }
}

TEST_F(ChainPosition, MarkJumpsMarksExactlyTheChainSquares) {
  board[1][1] = ReachMark;
  MarkJumps(board, 1, 1);
  SquareSet marked;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (board[c][r] == ReachMark) marked.insert({c, r});
  EXPECT_EQ(marked, (SquareSet{{1, 1}, {3, 1}, {3, 3}, {5, 3}, {5, 5}, {7, 5}, {7, 7}}));
  ClearMarks(board);
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) EXPECT_NE(board[c][r], ReachMark);
}

TEST(Legality, MidGameTargetsByPiece) {
  TBoard board = MidGameBoard();
  const TBoard before = board;
  const std::pair<std::pair<int, int>, SquareSet> expected[] = {
      {{1, 1}, {{1, 2}, {3, 1}, {5, 1}}},
      {{2, 1}, {{2, 2}, {3, 1}}},
      {{2, 4}, {{1, 4}, {2, 2}, {2, 5}}},
      {{3, 3}, {{1, 3}, {3, 2}}},
      {{3, 4}, {{1, 4}, {3, 2}, {3, 6}, {5, 2}, {5, 4}, {7, 4}}},
      {{3, 5}, {{2, 5}, {3, 6}}},
      {{4, 1}, {{3, 1}, {5, 1}}},
      {{4, 2}, {{3, 2}, {5, 2}}},
      {{4, 4}, {{5, 4}}},
      {{5, 3}, {{5, 2}, {5, 4}, {6, 3}}},
      {{5, 6}, {{3, 2}, {3, 6}, {5, 2}, {5, 4}, {7, 4}}},
      {{7, 6}, {{3, 2}, {5, 2}, {5, 4}, {7, 4}, {7, 7}, {8, 6}}},
  };
  for (const auto& [piece, targets] : expected) {
    EXPECT_EQ(LegalTargets(board, piece.first, piece.second), targets)
        << "piece " << piece.first << "," << piece.second;
    EXPECT_EQ(board, before);
  }
}

TEST(Legality, DetourAroundAnEmptyMiddleCounts) {
  TBoard board;
  Put(board, {{1, 1}, {2, 3}}, 1);
  Put(board, {{1, 2}, {3, 2}}, -1);
  SquareSet legal;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (IsLegalMove(board, 1, 1, c, r)) legal.insert({c, r});
  EXPECT_EQ(legal, (SquareSet{{1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 3}}));

  board[3][2] = 0;
  EXPECT_FALSE(IsLegalMove(board, 1, 1, 3, 1));
}

TEST(Legality, JumpOffTheBoardIsRefused) {
  // The unused padding cells of row and column 0 are empty, so without the
  // range test these jumps over an occupied square would succeed.
  TBoard board;
  board[1][1] = 1;
  EXPECT_FALSE(CanJump(board, 2, 1, 0, 1));
  EXPECT_FALSE(CanJump(board, 1, 2, 1, 0));
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) board[c][r] = 1;
  for (int outside : {0, -1, 9, 10}) {
    EXPECT_FALSE(CanJump(board, 1, 1, ShortInt(outside), 1)) << outside;
    EXPECT_FALSE(CanJump(board, 8, 8, 8, ShortInt(outside))) << outside;
  }
  ClearBoard(board);
  board[2][1] = -1;
  EXPECT_TRUE(CanJump(board, 1, 1, 3, 1));
  board[3][1] = ReachMark;
  EXPECT_FALSE(CanJump(board, 1, 1, 3, 1)) << "a marked square is not empty";
}

// The engines and the move paths use the square sets in place of the
// flood fill: both must name the same targets for every piece, on random
// scatterings and on crowded boards where chains run long.
TEST(SquareSets, TargetsAreTheLegalEmptySquares) {
  std::mt19937 random(31);
  for (int round = 0; round < 200; ++round) {
    TBoard board;
    const int pieces = round % 2 ? 24 : 40;
    for (int placed = 0; placed < pieces;) {
      const int c = 1 + int(random() % 8), r = 1 + int(random() % 8);
      if (board[c][r] == 0) board[c][r] = placed++ % 2 ? ShortInt(-1) : ShortInt(1), void();
    }
    const Bits occupied = SquaresHolding(board, 1) | SquaresHolding(board, -1);
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) {
        if (board[c][r] != 1) continue;
        SquareSet fromSets;
        for (Bits t = Targets(SquareIndex(c, r), occupied); t;) {
          const int sq = PopLowest(t);
          fromSets.insert({ColumnOf(sq), RowOf(sq)});
        }
        ASSERT_EQ(fromSets, LegalTargets(board, c, r)) << "round " << round << " piece " << c << "," << r;
      }
  }
}

// The rule judges the side that just moved, by its own move count and its own
// home corner only.
TEST(HomeCornerRule, JudgesTheMoverByItsCountAndItsOwnCorner) {
  struct Case {
    const char* what;
    ShortInt side;
    int movesMade;
    bool pieceLeftAtHome;
    bool loses;
  };
  const Case cases[] = {
      {"side 1 at home after its 40th move", 1, 40, true, true},
      {"side -1 at home after its 40th move", -1, 40, true, true},
      {"one move earlier nothing happens", 1, 39, true, false},
      {"any later move still counts", -1, 57, true, true},
      {"an empty home corner never loses", 1, 40, false, false},
      {"an empty home corner never loses, side -1", -1, 90, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBoard board;
    // One piece of each side stands in the other's home corner: those never count.
    Put(board, {{8, 8}}, 1);
    Put(board, {{1, 1}}, -1);
    if (c.pieceLeftAtHome) board[c.side == 1 ? 4 : 5][c.side == 1 ? 3 : 6] = c.side;
    EXPECT_EQ(BreaksHomeCornerRule(board, c.side, c.movesMade), c.loses);
  }
}

TEST(HomeCornerRule, CountsEachSidesPiecesAtHome) {
  TBoard board;
  SetupBoard(board);
  EXPECT_EQ(PiecesAtHome(board, 1), 12);
  EXPECT_EQ(PiecesAtHome(board, -1), 12);
  PutMidGame(board);
  // Side 1: (1,1) (2,1) (4,1) (4,2) (3,3); side -1: (5,7) (5,8) (6,8) (7,8) (6,6).
  EXPECT_EQ(PiecesAtHome(board, 1), 5);
  EXPECT_EQ(PiecesAtHome(board, -1), 5);
}

TEST(HomeCorner, CornersAreTheTwelveSquaresOfEachSide) {
  SquareSet home1, homeMinus1, target1;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      if (InHomeCornerOf(1, c, r)) home1.insert({c, r});
      if (InHomeCornerOf(-1, c, r)) homeMinus1.insert({c, r});
      if (InTargetCornerOf(1, c, r)) target1.insert({c, r});
      EXPECT_EQ(InHomeCorner(c, r), InHomeCornerOf(1, c, r));
    }
  SquareSet bottomLeft, topRight;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) {
      bottomLeft.insert({c, r});
      topRight.insert({9 - c, 9 - r});
    }
  EXPECT_EQ(home1, bottomLeft);
  EXPECT_EQ(homeMinus1, topRight);
  EXPECT_EQ(target1, topRight);
}

TEST(Level, NamesAndDepthsRoundTrip) {
  const struct {
    TLevel level;
    const char* name;
    std::uint16_t depth;
  } cases[] = {{TLevel::Beginner, "beginner", 3},
               {TLevel::Advanced, "advanced", 4},
               {TLevel::Professional, "professional", 5},
               {TLevel::Master, "master", 0}};
  for (const auto& t : cases) {
    EXPECT_STREQ(LevelName(t.level), t.name);
    EXPECT_EQ(LevelDepth(t.level), t.depth) << t.name;
    TLevel parsed = TLevel::Beginner;
    EXPECT_TRUE(ParseLevel(t.name, parsed)) << t.name;
    EXPECT_EQ(parsed, t.level) << t.name;
  }
  TLevel untouched = TLevel::Advanced;
  for (const char* bad : {"", "Master", "expert", "beginner "}) {
    EXPECT_FALSE(ParseLevel(bad, untouched)) << bad;
    EXPECT_EQ(untouched, TLevel::Advanced) << bad;
  }
}

}  // namespace

// The path must be a real chain: each landing two squares on from the last,
// over an occupied square (or the one the piece left), onto an empty one.
TEST_F(ChainPosition, JumpPathIsAShortestChainWhicheverSideOfTheMove) {
  const TBoard before = board;
  const std::vector<TSquare> sixHops{{3, 1}, {3, 3}, {5, 3}, {5, 5}, {7, 5}, {7, 7}};
  EXPECT_EQ(JumpPath(board, {1, 1}, {7, 7}), sixHops) << "asked before the move";
  EXPECT_EQ(board, before);
  MovePiece(board, 1, 1, 7, 7);
  EXPECT_EQ(JumpPath(board, {1, 1}, {7, 7}), sixHops) << "asked after the move";
  MovePiece(board, 7, 7, 1, 1);

  const struct {
    TSquare from, to;
    std::vector<TSquare> path;
  } cases[] = {
      {{1, 1}, {1, 2}, {}},                  // a step has no path
      {{1, 1}, {2, 1}, {}},                  // nor has a step onto an occupied square
      {{1, 1}, {3, 1}, {{3, 1}}},            // one jump
      {{1, 1}, {5, 3}, {{3, 1}, {3, 3}, {5, 3}}},
      {{1, 1}, {8, 8}, {}},                  // no chain leads there
      {{1, 1}, {1, 1}, {}},
  };
  for (const auto& t : cases)
    EXPECT_EQ(JumpPath(board, t.from, t.to), t.path) << int(t.to.Column) << "," << int(t.to.Row);
  EXPECT_EQ(board, before);
}

TEST(JumpPath, TakesTheShortestChainAndFindsEveryLegalJumpInMidGame) {
  // Two hops straight up, or six around the pieces on the right.
  TBoard board;
  Put(board, {{1, 1}}, 1);
  Put(board, {{1, 2}, {1, 4}, {2, 1}, {3, 2}, {4, 3}, {3, 4}, {2, 5}}, -1);
  EXPECT_EQ(JumpPath(board, {1, 1}, {1, 5}), (std::vector<TSquare>{{1, 3}, {1, 5}}));
  // Every chain the legality test accepts has a path of real jumps ending
  // on the target.
  PutMidGame(board);
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      if (board[c][r] != 1) continue;
      for (auto [tc, tr] : LegalTargets(board, c, r)) {
        const std::vector<TSquare> path = JumpPath(board, {Byte(c), Byte(r)}, {Byte(tc), Byte(tr)});
        if (std::abs(tc - c) + std::abs(tr - r) == 1) {
          EXPECT_TRUE(path.empty());
          continue;
        }
        ASSERT_FALSE(path.empty()) << c << "," << r << " to " << tc << "," << tr;
        EXPECT_EQ(path.back(), (TSquare{Byte(tc), Byte(tr)}));
        TSquare at{Byte(c), Byte(r)};
        for (const TSquare& landing : path) {
          EXPECT_EQ(std::abs(landing.Column - at.Column) + std::abs(landing.Row - at.Row), 2);
          const int mc = (landing.Column + at.Column) / 2, mr = (landing.Row + at.Row) / 2;
          EXPECT_TRUE(board[mc][mr] != 0 || (mc == c && mr == r));
          EXPECT_EQ(board[landing.Column][landing.Row], 0);
          at = landing;
        }
      }
    }
}
