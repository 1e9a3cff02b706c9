#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "ComputerTurn.h"
#include "Evaluate.h"
#include "Legality.h"
#include "LiteralSearch.h"
#include "Position.h"
#include "Search.h"
#include "support/BoardSetup.h"

namespace {

TEST(Evaluation, ScoresFromTheWeightTable) {
  TBoard board;
  SetupBoard(board);
  EXPECT_EQ(Evaluate(board), 0) << "each home corner weighs 120";

  MovePiece(board, 4, 3, 4, 4);
  EXPECT_EQ(Evaluate(board), 25);

  SetupBoard(board);
  board[8][8] = 0;
  const int before = Evaluate(board);
  MovePiece(board, 1, 1, 8, 8);
  EXPECT_EQ(Evaluate(board) - before, 98);

  ClearBoard(board);
  PutWhiteHome(board);
  PutBlackHome(board);
  EXPECT_EQ(Evaluate(board), 0) << "both sides finished: 1143 - 1143";

  const struct {
    int c, r;
    ShortInt side;
    int score;
  } single[] = {{4, 4, 1, 45}, {4, 4, -1, -65}, {8, 8, 1, 99}, {1, 1, -1, -99},
                {5, 1, 1, 4},  {1, 5, 1, 3},    {4, 3, 1, 20}, {3, 4, 1, 40}};
  for (const auto& t : single) {
    ClearBoard(board);
    board[t.c][t.r] = t.side;
    EXPECT_EQ(Evaluate(board), t.score) << t.c << "," << t.r << " side " << int(t.side);
  }
}

TEST(Evaluation, MirroringNegatesTheScore) {
  std::mt19937 random(11);
  TBoard board;
  for (int round = 0; round < 50; ++round) {
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) board[c][r] = ShortInt(int(random() % 3) - 1);
    const int score = Evaluate(board);
    FlipBoard(board);
    ASSERT_EQ(Evaluate(board), -score);
  }
}

TEST(PositionText, ReadsAndWritesColumnByColumn) {
  const std::string afterOpening = "WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB";
  TBoard board;
  std::string error;
  ASSERT_TRUE(ParsePosition(afterOpening, board, error)) << error;
  TBoard expected;
  SetupBoard(expected);
  MovePiece(expected, 4, 3, 4, 4);
  EXPECT_EQ(board, expected);
  EXPECT_EQ(FormatPosition(board), afterOpening);

  // A refused text leaves the board as it was, whatever part of it was read.
  const TBoard before = board;
  for (const std::string& bad : {afterOpening.substr(1), "B" + afterOpening.substr(1),
                                 afterOpening.substr(0, 63) + "x", std::string(64, '.')}) {
    error.clear();
    EXPECT_FALSE(ParsePosition(bad, board, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(board, before) << bad;
  }
}

struct SearchResult {
  TMove move;
  std::int32_t value;
  std::uint64_t entries;
  std::int32_t baseScore;
  friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

std::ostream& operator<<(std::ostream& out, const SearchResult& r) {
  return out << "move " << int(r.move.FromColumn) << int(r.move.FromRow) << int(r.move.ToColumn)
             << int(r.move.ToRow) << " value " << r.value << " entries " << r.entries
             << " base " << r.baseScore;
}

// One search of `board` as it stands, from level 0, in a fresh context;
// checks that the board and the level come back unchanged.
template <typename SearchFn>
SearchResult RunSearch(SearchFn search, TBoard& board, std::uint16_t maxDepth) {
  const TBoard before = board;
  TSearchContext context;
  context.MaxDepth = maxDepth;
  context.BestMove = {9, 9, 9, 9};
  const std::int32_t value = search(board, context);
  EXPECT_EQ(context.Depth, 0);
  EXPECT_EQ(board, before) << "the search must leave the board as it found it";
  return {context.BestMove, value, context.SearchEntries, context.BaseScore};
}

SearchResult Fast(TBoard& board, std::uint16_t maxDepth) { return RunSearch(SearchMove, board, maxDepth); }
SearchResult Literal(TBoard& board, std::uint16_t maxDepth) {
  return RunSearch(LiteralSearchMove, board, maxDepth);
}

TEST(Search, StartingPositionAtDepthOneAndTwo) {
  TBoard board;
  SetupBoard(board);
  const SearchResult one = Fast(board, 1);
  EXPECT_EQ(one.move, (TMove{3, 2, 3, 4}));
  EXPECT_EQ(one.value, 30);
  EXPECT_EQ(one.entries, 1u);

  const SearchResult two = Fast(board, 2);
  EXPECT_EQ(two.move, (TMove{3, 2, 3, 4}));
  EXPECT_EQ(two.value, 40);
  EXPECT_EQ(two.entries, 12u);
}

// A context belongs to its caller: entries add up over the calls made with
// it, and a search run with another context in between changes nothing in it.
TEST(Search, ContextKeepsItsOwnCount) {
  TBoard start;
  SetupBoard(start);
  TBoard midGame = MidGameBoard();
  TSearchContext context;
  context.MaxDepth = 2;
  SearchMove(start, context);
  EXPECT_EQ(context.SearchEntries, 12u);

  TSearchContext other;
  other.MaxDepth = 4;
  SearchMove(midGame, other);
  EXPECT_EQ(context.SearchEntries, 12u);
  EXPECT_EQ(context.BestMove, (TMove{3, 2, 3, 4}));

  EXPECT_EQ(SearchMove(start, context), 40);
  EXPECT_EQ(context.SearchEntries, 24u);
}

struct TurnCase {
  TMove opening;
  std::uint16_t maxDepth;
  TMove reply;
  std::int32_t value;
  std::uint64_t entries;
};

// The computer's turn after each local opening, as the game runs it.
TEST(Search, ComputerRepliesToOpenings) {
  const TurnCase cases[] = {
      {{4, 3, 4, 4}, 1, {6, 7, 6, 5}, 5, 1},        {{4, 3, 4, 4}, 2, {6, 7, 6, 5}, 30, 0},
      {{4, 3, 4, 4}, 3, {5, 7, 5, 5}, 88, 186},     {{4, 3, 4, 4}, 4, {5, 7, 5, 5}, 108, 2942},
      {{4, 3, 4, 4}, 5, {5, 7, 5, 5}, 170, 50419},  {{3, 3, 5, 3}, 3, {6, 7, 6, 5}, 93, 178},
      {{3, 3, 5, 3}, 4, {5, 6, 5, 5}, 116, 2790},   {{3, 3, 5, 3}, 5, {6, 7, 6, 5}, 146, 45797},
      {{1, 2, 1, 4}, 3, {5, 7, 5, 5}, 69, 133},     {{1, 2, 1, 4}, 4, {5, 7, 5, 5}, 87, 1997},
      {{1, 2, 1, 4}, 5, {5, 6, 5, 5}, 145, 29781},  {{4, 1, 5, 1}, 3, {5, 7, 5, 5}, 96, 177},
      {{4, 1, 5, 1}, 4, {5, 7, 5, 5}, 121, 2721},   {{4, 1, 5, 1}, 5, {5, 7, 5, 5}, 185, 47912},
  };
  for (const auto& t : cases) {
    TBoard board;
    SetupBoard(board);
    MovePiece(board, t.opening.FromColumn, t.opening.FromRow, t.opening.ToColumn, t.opening.ToRow);
    const TComputerReply reply = ChooseComputerMove(board, t.maxDepth);
    const std::string name = "opening " + std::to_string(t.opening.FromColumn) +
                             std::to_string(t.opening.FromRow) + std::to_string(t.opening.ToColumn) +
                             std::to_string(t.opening.ToRow) + " depth " + std::to_string(t.maxDepth);
    EXPECT_TRUE(reply.Found) << name;
    EXPECT_EQ(reply.Move, t.reply) << name;
    EXPECT_EQ(reply.Value, t.value) << name;
    if (t.entries) {
      EXPECT_EQ(reply.Entries, t.entries) << name;
    }
  }

  TBoard board;
  SetupBoard(board);
  MovePiece(board, 4, 3, 4, 4);
  MovePiece(board, 5, 7, 5, 5);
  EXPECT_EQ(Evaluate(board), -5);
}

TEST(Search, MidGamePositionAtEveryDepth) {
  const TurnCase cases[] = {
      {{}, 1, {6, 4, 5, 4}, 34, 1},    {{}, 2, {6, 6, 6, 5}, 118, 12},
      {{}, 3, {6, 6, 6, 5}, 120, 121}, {{}, 4, {6, 6, 6, 5}, 207, 1331},
      {{}, 5, {6, 6, 6, 5}, 207, 13757},
  };
  const TBoard board = MidGameBoard();
  EXPECT_EQ(Evaluate(board), -14);
  for (const auto& t : cases) {
    const TComputerReply reply = ChooseComputerMove(board, t.maxDepth);
    EXPECT_EQ(reply.Move, t.reply) << "depth " << t.maxDepth;
    EXPECT_EQ(reply.Value, t.value) << "depth " << t.maxDepth;
    EXPECT_EQ(reply.Entries, t.entries) << "depth " << t.maxDepth;
  }
}

// With twelve pieces a side no side can be walled in completely (its corner
// block needs fourteen blockers), so the stuck computer here is a lone piece
// in its corner.
TEST(Search, NoLegalMoveIsReportedNotInvented) {
  TBoard board;
  board[8][8] = -1;
  Put(board, {{7, 8}, {8, 7}, {6, 8}, {8, 6}}, 1);
  for (std::uint16_t depth = 1; depth <= 5; ++depth) {
    const TComputerReply reply = ChooseComputerMove(board, depth);
    EXPECT_FALSE(reply.Found) << depth;
    EXPECT_EQ(reply.Value, std::numeric_limits<std::int32_t>::min()) << depth;
    EXPECT_EQ(reply.Entries, 1u) << depth;
  }
  // One blocker less and the piece can step.
  board[8][7] = 0;
  const TComputerReply reply = ChooseComputerMove(board, 3);
  EXPECT_TRUE(reply.Found);
  EXPECT_EQ(reply.Move, (TMove{8, 8, 8, 7}));
}

// Positions for the differential test: games played out at random from the
// start for a chosen number of moves, and random scatterings.
class PositionMaker {
 public:
  explicit PositionMaker(unsigned seed) : random_(seed) {}

  TBoard PlayOut(int moves) {
    TBoard board;
    SetupBoard(board);
    for (int i = 0; i < moves; ++i) {
      if (!RandomMove(board)) break;
      FlipBoard(board);
    }
    return board;
  }

  TBoard Scatter() {
    TBoard board;
    for (ShortInt side : {ShortInt(1), ShortInt(-1)})
      for (int placed = 0; placed < 12;) {
        const int c = 1 + int(random_() % 8), r = 1 + int(random_() % 8);
        if (board[c][r] == 0) board[c][r] = side, ++placed;
      }
    return board;
  }

  // Both sides crowded into one corner of the board: few moves, long chains.
  TBoard Crowd() {
    TBoard board;
    std::vector<std::pair<int, int>> squares;
    for (int c = 3; c <= 8; ++c)
      for (int r = 3; r <= 8; ++r) squares.push_back({c, r});
    std::shuffle(squares.begin(), squares.end(), random_);
    for (int i = 0; i < 24; ++i) board[squares[i].first][squares[i].second] = i < 12 ? 1 : -1;
    return board;
  }

 private:
  bool RandomMove(TBoard& board) {
    std::vector<TMove> moves;
    for (Byte c = 1; c <= 8; ++c)
      for (Byte r = 1; r <= 8; ++r)
        if (board[c][r] == 1)
          for (Byte tc = 1; tc <= 8; ++tc)
            for (Byte tr = 1; tr <= 8; ++tr)
              if (board[tc][tr] == 0 && IsLegalMove(board, c, r, tc, tr)) moves.push_back({c, r, tc, tr});
    if (moves.empty()) return false;
    const TMove m = moves[random_() % moves.size()];
    MovePiece(board, m.FromColumn, m.FromRow, m.ToColumn, m.ToRow);
    return true;
  }

  std::mt19937 random_;
};

void ExpectSameSearch(TBoard& board, std::uint16_t maxDepth, const std::string& what) {
  const std::string position = FormatPosition(board);
  const SearchResult literal = Literal(board, maxDepth);
  const SearchResult fast = Fast(board, maxDepth);
  ASSERT_EQ(fast, literal) << what << " depth " << maxDepth << " position " << position;
}

enum class Stage { Early, Middle, Late, Scattered, Crowded };

class SearchEquivalence : public ::testing::TestWithParam<Stage> {};

// The literal search is slow, and slower still under the sanitizers, whose
// build only needs a sample to check memory safety.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Rounds = 12;
#else
constexpr int Rounds = 60;
#endif

// Sixty positions of each kind searched at depths 1-4, and two of them at 5.
TEST_P(SearchEquivalence, FastSearchMatchesTheLiteralOne) {
  const Stage stage = GetParam();
  PositionMaker maker(2024 + unsigned(stage));
  for (int round = 0; round < Rounds; ++round) {
    TBoard board;
    switch (stage) {
      case Stage::Early: board = maker.PlayOut(1 + round % 9); break;
      case Stage::Middle: board = maker.PlayOut(15 + round % 30); break;
      case Stage::Late: board = maker.PlayOut(60 + round % 80); break;
      case Stage::Scattered: board = maker.Scatter(); break;
      case Stage::Crowded: board = maker.Crowd(); break;
    }
    const std::string what = "stage " + std::to_string(int(stage)) + " round " + std::to_string(round);
    for (std::uint16_t depth = 1; depth <= 4; ++depth) ExpectSameSearch(board, depth, what);
    if (round % 30 == 0) ExpectSameSearch(board, 5, what);
  }
}

const char* const StageNames[] = {"Early", "Middle", "Late", "Scattered", "Crowded"};

void PrintTo(Stage stage, std::ostream* out) { *out << StageNames[int(stage)]; }

std::string StageName(const ::testing::TestParamInfo<Stage>& info) { return StageNames[int(info.param)]; }

INSTANTIATE_TEST_SUITE_P(AllStages, SearchEquivalence,
                         ::testing::Values(Stage::Early, Stage::Middle, Stage::Late, Stage::Scattered,
                                           Stage::Crowded),
                         StageName);

// Fewer pieces than a game ever has: the only way a side ends up with no
// move at all, at the top level or deeper down.
TEST(SearchWithoutMoves, MatchesTheLiteralOne) {
  const std::vector<std::string> positions = {
      // a lone piece of the side to move, walled into the bottom-left corner
      "WBB.....B.......B.......................................BBBB....",
      // the opponent's lone piece walled in at the top right; the side to move has steps
      "W.................................................W.....W.WB.....",
      // the side to move is stuck; the opponent could move
      "WB......BB..............................................B.......",
  };
  for (const auto& text : positions) {
    TBoard board;
    for (int i = 0; i < 64; ++i)
      board[i / 8 + 1][i % 8 + 1] = text[i] == 'W' ? 1 : text[i] == 'B' ? -1 : 0;
    for (std::uint16_t depth = 1; depth <= 5; ++depth) ExpectSameSearch(board, depth, text);
  }
}

}  // namespace
