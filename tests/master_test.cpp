#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <cstdlib>
#include <vector>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <utility>

#include "Bitboard.h"
#include "Board.h"
#include "Ending.h"
#include "HomeCorner.h"
#include "Legality.h"
#include "Master.h"
#include "MasterEval.h"
#include "MasterPosition.h"
#include "MasterSearch.h"
#include "support/BoardSetup.h"

namespace {

constexpr std::int32_t WinLikeScore = 999'990;

using Squares = std::initializer_list<std::pair<int, int>>;

// Side 1's target corner (columns 5-8 x rows 6-8) without the squares in `holes`.
std::vector<std::pair<int, int>> TargetOfSide1Without(Squares holes) {
  std::vector<std::pair<int, int>> squares;
  for (int c = 5; c <= 8; ++c)
    for (int r = 6; r <= 8; ++r)
      if (std::find(holes.begin(), holes.end(), std::pair{c, r}) == holes.end()) squares.push_back({c, r});
  return squares;
}

// Side -1's target corner (columns 1-4 x rows 1-3) without the squares in `holes`.
std::vector<std::pair<int, int>> TargetOfSideMinus1Without(Squares holes) {
  std::vector<std::pair<int, int>> squares;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r)
      if (std::find(holes.begin(), holes.end(), std::pair{c, r}) == holes.end()) squares.push_back({c, r});
  return squares;
}

struct PositionBuilder {
  TMasterPosition position;
  PositionBuilder& Side(ShortInt side, const std::vector<std::pair<int, int>>& squares) {
    for (auto [c, r] : squares) position.Cells[c][r] = side;
    return *this;
  }
  PositionBuilder& Side(ShortInt side, Squares squares) {
    return Side(side, std::vector<std::pair<int, int>>(squares));
  }
};

int Count(const TMasterPosition& p, ShortInt side) {
  int n = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) n += p.Cells[c][r] == side;
  return n;
}

bool IsLegalFor(const TMasterPosition& p, const TMove& m) {
  if (m.FromColumn < 1 || m.FromColumn > 8 || m.ToColumn < 1 || m.ToColumn > 8 || m.FromRow < 1 ||
      m.FromRow > 8 || m.ToRow < 1 || m.ToRow > 8)
    return false;
  if (p.Cells[m.FromColumn][m.FromRow] != p.Mover) return false;
  Bits occupied = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (p.Cells[c][r] != 0) occupied |= Bit(SquareIndex(c, r));
  return (Targets(SquareIndex(m.FromColumn, m.FromRow), occupied) & Bit(SquareIndex(m.ToColumn, m.ToRow))) != 0;
}

void Apply(TMasterPosition& p, const TMove& m) {
  p.Cells[m.ToColumn][m.ToRow] = p.Cells[m.FromColumn][m.FromRow];
  p.Cells[m.FromColumn][m.FromRow] = 0;
  ++p.MovesMade[p.Mover == 1 ? 0 : 1];
}

bool FilledTarget(const TMasterPosition& p, ShortInt side) {
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) {
      const int column = side == 1 ? 9 - c : c, row = side == 1 ? 9 - r : r;
      if (p.Cells[column][row] != side) return false;
    }
  return true;
}

TMasterLimits Depth(int depth) {
  TMasterLimits limits;
  limits.FixedDepth = depth;
  return limits;
}

// Side -1 far from done: it sits in its own home corner, clear of side 1's
// last squares, so only side 1's choice matters in the positions below.
const std::vector<std::pair<int, int>> SideMinus1AtHome = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2},
                                                           {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};

TEST(Master, FinishingMoveComesAtOnce) {
  const struct {
    const char* name;
    std::pair<int, int> hole, last;
    TMove finish;
  } cases[] = {
      {"a step", {5, 6}, {5, 5}, {5, 5, 5, 6}},
      {"a jump chain", {5, 6}, {3, 4}, {3, 4, 5, 6}},
  };
  for (const auto& t : cases) {
    // Side -1 (not yet finished) keeps pieces on side 1's way for the chain.
    PositionBuilder b;
    b.Side(1, TargetOfSide1Without({t.hole})).Side(1, {t.last});
    b.Side(-1, {{3, 5}, {4, 6}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}});
    ASSERT_EQ(Count(b.position, 1), 12) << t.name;
    ASSERT_EQ(Count(b.position, -1), 12) << t.name;
    b.position.MovesMade[0] = b.position.MovesMade[1] = 30;
    const TMasterReply reply = ChooseMasterMove(b.position, TMasterLimits{});
    EXPECT_TRUE(reply.Found) << t.name;
    EXPECT_EQ(reply.Move, t.finish) << t.name;
    EXPECT_EQ(reply.Score, master::Win - 1) << t.name;
    EXPECT_EQ(reply.Nodes, 0u) << t.name << ": no search needed";
  }
}

// The two sides have passed each other: side -1 (to move) runs for its
// corner with three pieces out, six steps from it, and can make it in five
// moves only by jumping. Each reply must stay on a shortest way home. Side 1
// needs five moves too and stands still here; the end test follows side -1,
// so its fifth move from now, ply 9, wins.
TEST(Master, RaceIsRunInTheFewestMoves) {
  PositionBuilder b;
  b.Side(-1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {4, 5}, {5, 4}, {6, 3}});
  b.Side(1, TargetOfSide1Without({{5, 6}, {6, 6}})).Side(1, {{6, 5}, {8, 4}});
  TMasterPosition p = b.position;
  p.Mover = -1;
  p.JudgedSide = -1;
  p.MovesMade[0] = p.MovesMade[1] = 30;
  int longest = 0;
  for (int left = 5; left >= 1; --left) {
    const TMasterReply reply = ChooseMasterMove(p, Depth(left));
    ASSERT_TRUE(reply.Found);
    ASSERT_TRUE(IsLegalFor(p, reply.Move)) << left;
    EXPECT_EQ(reply.Score, master::Win - (2 * left - 1)) << "finishes in " << left << " moves";
    longest = std::max(longest, std::abs(reply.Move.FromColumn - reply.Move.ToColumn) +
                                    std::abs(reply.Move.FromRow - reply.Move.ToRow));
    Apply(p, reply.Move);
  }
  EXPECT_TRUE(FilledTarget(p, -1));
  EXPECT_GE(longest, 2) << "six steps in five moves need a jump";
}

// Side 1 has made 38 moves and one piece is still at home, walled in so
// that it needs two moves to get out (through (2, 3) or (3, 2)): its 39th
// move must start the way out, or the 40th leaves it at home and loses. The opponent's broken rule is a win.
TEST(Master, HomeCornerRule) {
  PositionBuilder b;
  b.Side(1, {{2, 2}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {3, 5}, {2, 6}});
  b.Side(-1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {8, 1}, {4, 2}, {1, 3}, {3, 3}, {4, 3}, {2, 5}, {2, 7}});
  b.position.MovesMade[0] = 38;
  b.position.MovesMade[1] = 38;
  for (int depth : {3, 4}) {
    const TMasterReply reply = ChooseMasterMove(b.position, Depth(depth));
    ASSERT_TRUE(reply.Found);
    EXPECT_EQ(reply.Move.FromColumn * 10 + reply.Move.FromRow, 22) << "depth " << depth;
    EXPECT_GT(reply.Score, -master::WinBound) << "depth " << depth;
  }
  const TMasterReply timed = ChooseMasterMove(b.position, TMasterLimits{});
  EXPECT_EQ(timed.Move.FromColumn * 10 + timed.Move.FromRow, 22);

  // Side -1 has made 39 moves and its piece at (8, 8) is walled in by side
  // 1's: whatever it does next, it loses.
  PositionBuilder w;
  w.Side(1, {{7, 8}, {8, 7}, {6, 8}, {8, 6}, {4, 4}, {4, 5}, {5, 4}, {5, 5}, {3, 4}, {6, 4}, {5, 3}, {6, 3}});
  w.Side(-1, {{8, 8}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}});
  w.position.MovesMade[0] = 39;
  w.position.MovesMade[1] = 39;
  EXPECT_GE(ChooseMasterMove(w.position, Depth(2)).Score, master::WinBound);
  w.position.HomeCornerRule = false;
  EXPECT_LT(ChooseMasterMove(w.position, Depth(2)).Score, master::WinBound) << "without the rule it is no win";
}

// Positions near the end. Both sides one step from filling: the sides have
// passed each other, so the master runs its race there.
TMasterPosition BothOneStepFromHome() {
  PositionBuilder b;
  b.Side(1, TargetOfSide1Without({{5, 6}})).Side(1, {{5, 5}});
  b.Side(-1, TargetOfSideMinus1Without({{4, 3}})).Side(-1, {{4, 4}});
  b.position.MovesMade[0] = b.position.MovesMade[1] = 30;
  return b.position;
}

// Side 1 fills with one jump, over side -1's piece at (5, 5); side -1 needs
// three moves. The sides still touch, so the master searches the game.
TMasterPosition Side1JumpsHome() {
  PositionBuilder b;
  b.Side(1, TargetOfSide1Without({{5, 6}})).Side(1, {{5, 4}});
  b.Side(-1, TargetOfSideMinus1Without({{4, 3}, {3, 3}})).Side(-1, {{5, 5}, {4, 4}});
  b.position.MovesMade[0] = b.position.MovesMade[1] = 30;
  return b.position;
}

// Both sides fill within three plies, side -1 first jumping its piece at
// (5, 4) home over (4, 4) and (3, 3), side 1 stepping into (5, 6), side -1
// stepping (4, 4) home; side -1's piece at (5, 4) keeps the sides in touch.
TMasterPosition FillingInTurn() {
  PositionBuilder b;
  b.Side(1, TargetOfSide1Without({{5, 6}})).Side(1, {{5, 5}});
  b.Side(-1, TargetOfSideMinus1Without({{3, 2}, {4, 3}})).Side(-1, {{5, 4}, {4, 4}});
  b.position.MovesMade[0] = b.position.MovesMade[1] = 30;
  return b.position;
}

// Side -1 has filled its target; side 1's last piece stands `stepsLeft` steps
// below its hole at (5, 6).
TMasterPosition SideMinus1Filled(int stepsLeft) {
  PositionBuilder b;
  b.Side(1, TargetOfSide1Without({{5, 6}})).Side(1, {{5, 6 - stepsLeft}});
  b.Side(-1, TargetOfSideMinus1Without({}));
  b.position.MovesMade[0] = b.position.MovesMade[1] = 30;
  return b.position;
}

// A filled target ends the game only after a move of the judged side: it
// wins by filling its own, draws when both are filled, and loses when only
// the other side's is. The side not judged filling first is no end: the
// judged side still gets its move. Searched and raced positions alike.
TEST(Master, EndOfTheGameFollowsTheJudgedSide) {
  const struct {
    const char* what;
    TMasterPosition position;
    ShortInt mover, judged;
    TMove move;  // {} when every move is as good
    int score;
    std::vector<int> depths;
  } cases[] = {
      {"the judged side fills: a win at once", BothOneStepFromHome(), 1, 1, {5, 5, 5, 6}, master::Win - 1, {2, 3}},
      {"side -1 fills first, judged side 1 fills after it: a draw", BothOneStepFromHome(), -1, 1, {4, 4, 4, 3},
       master::Draw, {2, 3}},
      {"side 1 fills first, judged side -1 fills after it: a draw", BothOneStepFromHome(), 1, -1, {5, 5, 5, 6},
       master::Draw, {2, 3}},
      {"side 1 fills first, judged side -1 cannot follow: a win a move later", Side1JumpsHome(), 1, -1,
       {5, 4, 5, 6}, master::Win - 2, {2, 3}},
      {"judged side -1 jumps home, side 1 fills, side -1 fills: a draw", FillingInTurn(), -1, -1, {5, 4, 3, 2},
       master::Draw, {3}},
      {"the judged side fills after the other side did: a draw", SideMinus1Filled(1), 1, 1, {5, 5, 5, 6},
       master::Draw, {2, 3}},
      {"the judged side cannot fill after the other side did: lost", SideMinus1Filled(2), 1, 1, {},
       -(master::Win - 1), {2, 3}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    TMasterPosition p = t.position;
    ASSERT_EQ(Count(p, 1), 12);
    ASSERT_EQ(Count(p, -1), 12);
    p.Mover = t.mover;
    p.JudgedSide = t.judged;
    for (int depth : t.depths) {
      const TMasterReply reply = ChooseMasterMove(p, Depth(depth));
      ASSERT_TRUE(reply.Found);
      EXPECT_TRUE(IsLegalFor(p, reply.Move));
      if (t.move != TMove{}) {
        EXPECT_EQ(reply.Move, t.move) << "depth " << depth;
      }
      EXPECT_EQ(reply.Score, t.score) << "depth " << depth;
    }
  }
}

// The master's game as a plain negamax: every move of the side to move, no
// pruning, no table, no ordering. Moves come from the rules' flood fill, the
// end from the rules' end test and home-corner rule, and the leaves are
// scored by the master's evaluation, seen from the side at the root.
class PlainNegamax {
 public:
  explicit PlainNegamax(const TMasterPosition& root) : game_(root), rootSide_(root.Mover) {}

  // The value of each move at the root, searched `depth` plies deep.
  std::vector<std::pair<TMove, int>> RootMoves(int depth) {
    std::vector<std::pair<TMove, int>> values;
    for (const TMove& m : MovesOf(game_.Cells, game_.Mover)) {
      Make(m);
      values.push_back({m, -Value(depth - 1, 1)});
      Unmake(m);
    }
    return values;
  }

 private:
  static int Side(ShortInt side) { return side == 1 ? 0 : 1; }

  // Every move of `side`: the legality test speaks for side 1, so side -1's
  // moves are found on the mirrored board and mirrored back.
  static std::vector<TMove> MovesOf(const TBoard& board, ShortInt side) {
    TBoard view = board;
    if (side == -1) FlipBoard(view);
    std::vector<TMove> moves;
    for (Byte fc = 1; fc <= 8; ++fc)
      for (Byte fr = 1; fr <= 8; ++fr) {
        if (view[fc][fr] != 1) continue;
        for (Byte tc = 1; tc <= 8; ++tc)
          for (Byte tr = 1; tr <= 8; ++tr) {
            if (view[tc][tr] != 0 || !IsLegalMove(view, fc, fr, tc, tr)) continue;
            if (side == 1) moves.push_back({fc, fr, tc, tr});
            else moves.push_back({Byte(9 - fc), Byte(9 - fr), Byte(9 - tc), Byte(9 - tr)});
          }
      }
    return moves;
  }

  void Make(const TMove& m) {
    MovePiece(game_.Cells, m.FromColumn, m.FromRow, m.ToColumn, m.ToRow);
    ++game_.MovesMade[Side(game_.Mover)];
    game_.Mover = ShortInt(-game_.Mover);
  }
  void Unmake(const TMove& m) {
    game_.Mover = ShortInt(-game_.Mover);
    --game_.MovesMade[Side(game_.Mover)];
    MovePiece(game_.Cells, m.ToColumn, m.ToRow, m.FromColumn, m.FromRow);
  }

  int Leaf() const {
    const master::Position p = master::FromMasterPosition(game_);
    const int root = Side(rootSide_);
    return master::LeafScore(p, root);
  }

  // For the side to move, `ply` plies below the root.
  int Value(int depth, int ply) {
    const ShortInt previous = ShortInt(-game_.Mover);
    const TGameEnd end = EndAfterMove(game_.Cells, previous, game_.JudgedSide);
    if (end.Over) return end.Outcome == 3 ? master::Draw : end.Outcome == 1 ? -(master::Win - ply) : master::Win - ply;
    if (game_.HomeCornerRule && BreaksHomeCornerRule(game_.Cells, previous, game_.MovesMade[Side(previous)]))
      return master::Win - ply;
    if (depth == 0) return Leaf();
    const std::vector<TMove> moves = MovesOf(game_.Cells, game_.Mover);
    if (moves.empty()) {
      game_.Mover = ShortInt(-game_.Mover);  // no move: the side passes
      const int value = -Value(depth - 1, ply + 1);
      game_.Mover = ShortInt(-game_.Mover);
      return value;
    }
    int best = INT_MIN;
    for (const TMove& m : moves) {
      Make(m);
      best = std::max(best, -Value(depth - 1, ply + 1));
      Unmake(m);
    }
    return best;
  }

  TMasterPosition game_;
  ShortInt rootSide_;
};

TMasterPosition WithTurn(TMasterPosition p, ShortInt mover, ShortInt judged, int moves1, int movesMinus1) {
  p.Mover = mover;
  p.JudgedSide = judged;
  p.MovesMade[0] = moves1;
  p.MovesMade[1] = movesMinus1;
  return p;
}

// Up to three plies the master's pruning, table, ordering and iterative
// deepening may change how fast it finds the value, never the value: it must
// equal the plain negamax over the same evaluation and the same ends, and
// its move must be one that reaches it. From four plies on, late moves are
// searched shallower first by design, so equality is no longer promised;
// and where the sides have passed each other the master runs a race of its
// own, so the positions here all still touch.
TEST(Master, SmallDepthsAgreeWithPlainNegamax) {
  TBoard afterOpening;
  SetupBoard(afterOpening);
  MovePiece(afterOpening, 4, 3, 4, 4);
  const TBoard midGame = MidGameBoard();

  PositionBuilder ruleBites;  // side 1's 39th move must start (2, 2) on its way out
  ruleBites.Side(1, {{2, 2}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {3, 5}, {2, 6}});
  ruleBites.Side(-1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {8, 1}, {4, 2}, {1, 3}, {3, 3}, {4, 3}, {2, 5}, {2, 7}});
  PositionBuilder walledIn;  // side -1's 40th move leaves (8, 8) at home
  walledIn.Side(1, {{7, 8}, {8, 7}, {6, 8}, {8, 6}, {4, 4}, {4, 5}, {5, 4}, {5, 5}, {3, 4}, {6, 4}, {5, 3}, {6, 3}});
  walledIn.Side(-1, {{8, 8}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}});

  const struct {
    const char* what;
    TMasterPosition position;
  } cases[] = {
      {"after the opening", PositionFromBoard(afterOpening, -1, 1, 0, true, 1)},
      {"middle game", PositionFromBoard(midGame, 1, 20, 20, true, 1)},
      {"middle game without the rule, side -1 judged", PositionFromBoard(midGame, -1, 20, 20, false, -1)},
      {"near the end, side 1 not judged", WithTurn(Side1JumpsHome(), 1, -1, 30, 30)},
      {"near the end, side -1 to move against the fill", WithTurn(Side1JumpsHome(), -1, 1, 30, 30)},
      {"the rule about to bite the mover", WithTurn(ruleBites.position, 1, 1, 38, 38)},
      {"the rule about to bite the other side", WithTurn(walledIn.position, 1, 1, 39, 39)},
      {"both filling in turn, side -1 judged", WithTurn(FillingInTurn(), -1, -1, 30, 30)},
      {"both filling in turn, side 1 judged", WithTurn(FillingInTurn(), -1, 1, 30, 30)},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    ASSERT_EQ(Count(t.position, 1), 12);
    ASSERT_EQ(Count(t.position, -1), 12);
    ASSERT_FALSE(master::Separated(master::FromMasterPosition(t.position))) << "the race is another search";
    PlainNegamax plain(t.position);
    for (int depth = 1; depth <= 3; ++depth) {
      const auto values = plain.RootMoves(depth);
      ASSERT_GT(values.size(), 1u) << "a lone move is not searched";
      int best = INT_MIN;
      for (const auto& [move, value] : values) best = std::max(best, value);
      const TMasterReply reply = ChooseMasterMove(t.position, Depth(depth));
      ASSERT_TRUE(reply.Found);
      EXPECT_EQ(reply.Score, best) << "depth " << depth;
      const auto chosen = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == reply.Move; });
      ASSERT_NE(chosen, values.end()) << "depth " << depth << ": not a legal move";
      EXPECT_EQ(chosen->second, best) << "depth " << depth << ": the move does not reach the value";
    }
  }
}

TEST(Master, PositionFromBoardCarriesEverything) {
  TBoard board;
  SetupBoard(board);
  MovePiece(board, 4, 3, 4, 4);
  const TMasterPosition position = PositionFromBoard(board, -1, 1, 0, false, -1);
  EXPECT_EQ(position.Cells, board);
  EXPECT_EQ(position.Mover, -1);
  EXPECT_EQ(position.MovesMade[0], 1);
  EXPECT_EQ(position.MovesMade[1], 0);
  EXPECT_FALSE(position.HomeCornerRule);
  EXPECT_EQ(position.JudgedSide, -1);

  // The engine's own form and the way back to a board lose nothing either.
  const master::Position p = master::FromMasterPosition(position);
  EXPECT_EQ(p.side, 1);
  EXPECT_EQ(p.judged, 1);
  EXPECT_EQ(p.moves[0], 1);
  EXPECT_EQ(p.moves[1], 0);
  EXPECT_FALSE(p.rule);
  EXPECT_EQ(master::BoardOf(p), board);
}

TEST(Master, FixedDepthRepeats) {
  TBoard board;
  SetupBoard(board);
  MovePiece(board, 4, 3, 4, 4);
  const TMasterPosition position = PositionFromBoard(board, -1, 1, 0, true, 1);
  for (int depth : {1, 3, 5}) {
    const TMasterReply first = ChooseMasterMove(position, Depth(depth));
    const TMasterReply second = ChooseMasterMove(position, Depth(depth));
    EXPECT_TRUE(first.Found);
    EXPECT_TRUE(IsLegalFor(position, first.Move)) << depth;
    EXPECT_EQ(first.Depth, depth);
    EXPECT_EQ(first.Move, second.Move) << depth;
    EXPECT_EQ(first.Score, second.Score) << depth;
    EXPECT_EQ(first.Nodes, second.Nodes) << depth;
    EXPECT_GT(first.Nodes, 0u) << depth;
  }
}

TEST(Master, TimedSearchAnswersWithALegalMove) {
  TBoard board;
  SetupBoard(board);
  const TMasterPosition position = PositionFromBoard(board, 1, 0, 0, true, 1);
  TMasterLimits limits;
  limits.TimeMs = 100;
  const TMasterReply reply = ChooseMasterMove(position, limits);
  EXPECT_TRUE(reply.Found);
  EXPECT_TRUE(IsLegalFor(position, reply.Move));
  EXPECT_GE(reply.Depth, 1);
}

// Several threads answer like one: a legal move within the budget, and the
// stop flag ends the helpers with the search that answers.
TEST(Master, SearchOnSeveralThreads) {
  TBoard board;
  SetupBoard(board);
  MovePiece(board, 4, 3, 4, 4);
  const TMasterPosition position = PositionFromBoard(board, -1, 1, 0, true, 1);
  TMasterLimits limits;
  limits.TimeMs = 200;
  limits.Threads = 4;
  const TMasterReply timed = ChooseMasterMove(position, limits);
  EXPECT_TRUE(timed.Found);
  EXPECT_TRUE(IsLegalFor(position, timed.Move));
  EXPECT_GE(timed.Depth, 1);

  limits.TimeMs = 600'000;
  std::atomic<bool> stop{false};
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  const TMasterReply stopped = ChooseMasterMove(position, limits, &stop);
  stopper.join();
  EXPECT_TRUE(stopped.Found);
  EXPECT_TRUE(IsLegalFor(position, stopped.Move));

  TMasterLimits fixed = Depth(5);
  fixed.Threads = 4;
  EXPECT_EQ(master::SearchThreads(fixed), 1) << "a fixed depth must repeat, so it searches alone";
  EXPECT_EQ(ChooseMasterMove(position, fixed).Nodes, ChooseMasterMove(position, Depth(5)).Nodes);
}

// Between iterations, with a second to spend: early on another always
// starts; later only one that should end in time, judged by the last one's
// time and its growth; within less once the best move holds, but never for
// a side with pieces at home late, whose next moves decide the game by the
// rule.
TEST(Master, TimePolicyBetweenIterations) {
  using ms = std::chrono::milliseconds;
  const struct {
    const char* what;
    int spent, took, before;
    bool steady, homeLate, again;
  } cases[] = {
      {"within the first 40 %, however long the next may take", 390, 300, 40, false, false, true},
      {"late, the next (twice the last) ends before the soft limit", 500, 200, 100, false, false, true},
      {"late, the next (three times the last) would run past it", 500, 200, 66, false, false, false},
      {"a first iteration's growth is taken as four", 500, 100, 0, false, false, true},
      {"the same, a little longer", 500, 110, 0, false, false, false},
      {"steady: the limit shrinks to 60 %", 450, 100, 50, true, false, false},
      {"not steady: the same fits", 450, 100, 50, false, false, true},
      {"steady with pieces at home late: the full limit", 450, 100, 50, true, true, true},
      {"pieces at home late do not stretch the full limit", 500, 200, 66, false, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(master::AnotherIteration(ms(1000), ms(c.spent), ms(c.took), ms(c.before), c.steady, c.homeLate), c.again)
        << c.what;
}

// The threads write the table without locks. Writers store entries whose
// every field follows from the key into a few shared slots at once; whatever
// a reader finds must be one whole entry, never parts of two.
TEST(Master, TableEntriesAreNeverTorn) {
  master::TranspositionTable table(2);
  auto entryOf = [](std::uint64_t key) {
    master::TableEntry e;
    e.key = key;
    e.score = std::int32_t(key * 7919) - 1'000'000;
    e.move = std::uint16_t(key * 31);
    e.depth = std::int8_t(key % 60);
    e.bound = master::Bound(1 + key % 3);
    return e;
  };
  // Eight positions over two slots, so that readers find them often.
  auto keyOf = [](std::uint64_t i) { return ((i % 8) * 0x9E3779B97F4A7C15ULL) | 1; };
  std::atomic<bool> done{false};
  std::atomic<int> found{0}, torn{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < 3; ++w)
    threads.emplace_back([&, w] {
      for (std::uint64_t i = std::uint64_t(w); !done; ++i) {
        const master::TableEntry e = entryOf(keyOf(i));
        table.Store(e.key, 60, e.score, e.bound, e.move);  // deepest: always replaces
      }
    });
  for (int r = 0; r < 2; ++r)
    threads.emplace_back([&, r] {
      for (std::uint64_t i = std::uint64_t(r); i < 2'000'000; ++i) {
        const std::uint64_t key = keyOf(i * 3);
        master::TableEntry e;
        if (!table.Probe(key, e)) continue;
        ++found;
        const master::TableEntry want = entryOf(key);
        if (e.key != key || e.score != want.score || e.move != want.move || e.bound != want.bound) ++torn;
      }
    });
  for (std::size_t i = 3; i < threads.size(); ++i) threads[i].join();
  done = true;
  for (std::size_t i = 0; i < 3; ++i) threads[i].join();
  EXPECT_GT(found, 0);
  EXPECT_EQ(torn, 0) << "of " << found << " entries found";
}

// What a slot keeps: every field as stored, a shallower entry of the same
// position never over a deeper one unless exact, and the move kept when a
// new entry has none.
TEST(Master, TableKeepsTheDeeperEntry) {
  master::TranspositionTable table(4);
  const std::uint64_t key = 0xABCDEF0123456789ULL;
  master::TableEntry e;
  EXPECT_FALSE(table.Probe(key, e));
  table.Store(key, 7, -WinLikeScore, master::Bound::Lower, 0x1234);
  ASSERT_TRUE(table.Probe(key, e));
  EXPECT_EQ(e.score, -WinLikeScore);
  EXPECT_EQ(e.move, 0x1234);
  EXPECT_EQ(e.depth, 7);
  EXPECT_EQ(e.bound, master::Bound::Lower);
  table.Store(key, 5, 10, master::Bound::Upper, 0x0042);
  ASSERT_TRUE(table.Probe(key, e));
  EXPECT_EQ(e.depth, 7) << "a shallower bound does not replace a deeper entry";
  table.Store(key, 5, 10, master::Bound::Exact, 0);
  ASSERT_TRUE(table.Probe(key, e));
  EXPECT_EQ(e.depth, 5);
  EXPECT_EQ(e.score, 10);
  EXPECT_EQ(e.move, 0x1234) << "an entry without a move keeps the one it replaces";
  EXPECT_FALSE(table.Probe(key ^ 0x10, e)) << "same slot, another position";
}

TEST(Master, StopEndsTheSearch) {
  TBoard board;
  SetupBoard(board);
  const TMasterPosition position = PositionFromBoard(board, 1, 0, 0, true, 1);
  // Thirty plies without a clock would run for hours: only the flag ends it.
  std::atomic<bool> stop{false};
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  const TMasterReply reply = ChooseMasterMove(position, Depth(30), &stop);
  stopper.join();
  EXPECT_TRUE(reply.Found);
  EXPECT_TRUE(IsLegalFor(position, reply.Move));
  EXPECT_LT(reply.Depth, 30);

  const std::atomic<bool> stopped{true};
  const TMasterReply early = ChooseMasterMove(position, Depth(30), &stopped);
  EXPECT_TRUE(early.Found) << "a stopped search still names a legal move";
  EXPECT_TRUE(IsLegalFor(position, early.Move));
}

}  // namespace
