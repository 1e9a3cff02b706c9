// The game session without a window: every move, whoever makes it, enters
// through TGame::Play, so the turn, the counts, the end test, the home-corner
// rule and the record of moves are all settled here.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game.h"
#include "GameHistory.h"
#include "support/BoardSetup.h"
#include "support/SameGame.h"

namespace {

constexpr TMover Local = TMover::Local;
constexpr TMover Computer = TMover::Computer;
constexpr TMover Partner = TMover::Partner;

// A game against the computer as a new game leaves it, on an empty board:
// each case puts only the pieces (and the counts) its point needs.
TGame HandMade(const std::function<void(TGame&)>& setup) {
  TGame game;
  game.StartComputerGame();
  ClearBoard(game.Board);
  setup(game);
  return game;
}


// One move of a sequence and the game as it must stand right after it.
struct Step {
  TMover mover;
  TMove move;
  TPlayed played;
  Byte myTurn;
  std::uint16_t localMoves;
  std::uint16_t opponentMoves;
  Byte outcome;
  ShortInt loser;
  bool over;
};

struct Sequence {
  const char* name;
  std::function<void(TGame&)> setup;
  std::vector<Step> steps;
  std::vector<TPlayedMove> moves;  // the whole record once every step is played
};

std::string StepName(const Step& step, std::size_t index) {
  static const char* const movers[] = {"local", "computer", "partner"};
  return "step " + std::to_string(index + 1) + " by the " + movers[int(step.mover)];
}

// Side 1 one step from filling its target, with a piece at home as well
// (more pieces than a game has, which only a hand-made position allows).
void WhiteOneStepFromHomeWithAPieceLeftBehind(TGame& game) {
  PutWhiteNearlyHome(game.Board);
  Put(game.Board, {{5, 5}, {1, 1}}, 1);
  Put(game.Board, {{6, 3}}, -1);
}

// Both sides one step from filling their targets, the computer to move.
void BothOneStepFromHome(TGame& game) {
  PutWhiteNearlyHome(game.Board);
  Put(game.Board, {{5, 5}}, 1);
  PutBlackHome(game.Board);
  game.Board[4][3] = 0;
  Put(game.Board, {{4, 4}}, -1);
  game.MyTurn = 0;
}

const Sequence Sequences[] = {
    {"LocalStep",
     [](TGame& g) {
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{6, 6}}, -1);
     },
     {{Local, {4, 4, 4, 5}, TPlayed::Moved, 0, 1, 0, 0, 0, false}},
     {{1, {{4, 4}, {4, 5}}}}},
    {"ComputerStep",
     [](TGame& g) {
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{6, 6}}, -1);
       g.MyTurn = 0;
     },
     {{Computer, {6, 6, 6, 5}, TPlayed::Moved, 1, 0, 1, 0, 0, false}},
     {{-1, {{6, 6}, {6, 5}}}}},
    {"PartnerStepThenLocalStep",
     [](TGame& g) {
       g.NetworkGame = 1;
       g.MyTurn = 0;
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{6, 6}}, -1);
     },
     {{Partner, {6, 6, 5, 6}, TPlayed::Moved, 1, 0, 1, 0, 0, false},
      {Local, {4, 4, 3, 4}, TPlayed::Moved, 0, 1, 1, 0, 0, false}},
     {{-1, {{6, 6}, {5, 6}}}, {1, {{4, 4}, {3, 4}}}}},
    // Over a piece of each colour, turning twice: every landing is recorded.
    {"LocalJumpChain",
     [](TGame& g) {
       Put(g.Board, {{1, 5}, {3, 6}}, 1);
       Put(g.Board, {{2, 5}, {4, 7}}, -1);
     },
     {{Local, {1, 5, 5, 7}, TPlayed::Moved, 0, 1, 0, 0, 0, false}},
     {{1, {{1, 5}, {3, 5}, {3, 7}, {5, 7}}}}},
    // The same chain mirrored: the legality test and the path for side -1
    // work on the board turned round.
    {"ComputerJumpChain",
     [](TGame& g) {
       Put(g.Board, {{8, 4}, {6, 3}}, -1);
       Put(g.Board, {{7, 4}, {5, 2}}, 1);
       g.MyTurn = 0;
     },
     {{Computer, {8, 4, 4, 2}, TPlayed::Moved, 1, 0, 1, 0, 0, false}},
     {{-1, {{8, 4}, {6, 4}, {6, 2}, {4, 2}}}}},
    {"PartnerJumpChain",
     [](TGame& g) {
       g.NetworkGame = 1;
       g.MyTurn = 0;
       Put(g.Board, {{8, 4}, {6, 3}}, -1);
       Put(g.Board, {{7, 4}, {5, 2}}, 1);
     },
     {{Partner, {8, 4, 4, 2}, TPlayed::Moved, 1, 0, 1, 0, 0, false}},
     {{-1, {{8, 4}, {6, 4}, {6, 2}, {4, 2}}}}},
    {"LocalFillsTheTargetAndWins",
     [](TGame& g) {
       PutWhiteNearlyHome(g.Board);
       Put(g.Board, {{5, 5}}, 1);
       Put(g.Board, {{2, 2}}, -1);
     },
     {{Local, {5, 5, 5, 6}, TPlayed::Ended, 0, 1, 0, 1, 0, true}},
     {{1, {{5, 5}, {5, 6}}}}},
    // The computer's filling is not judged on its own move: the game is over
    // for the player, who still gets his last move, and that move decides.
    {"ComputerFillsFirstThenLocalFillsTooAndDraws",
     BothOneStepFromHome,
     {{Computer, {4, 4, 4, 3}, TPlayed::Moved, 1, 0, 1, 0, 0, true},
      {Local, {5, 5, 5, 6}, TPlayed::Ended, 0, 1, 1, 3, 0, true}},
     {{-1, {{4, 4}, {4, 3}}}, {1, {{5, 5}, {5, 6}}}}},
    {"ComputerFillsFirstThenLocalDoesNotAndLoses",
     BothOneStepFromHome,
     {{Computer, {4, 4, 4, 3}, TPlayed::Moved, 1, 0, 1, 0, 0, true},
      {Local, {5, 5, 6, 5}, TPlayed::Ended, 0, 1, 1, 2, 0, true}},
     {{-1, {{4, 4}, {4, 3}}}, {1, {{5, 5}, {6, 5}}}}},
    // A piece still at home after the 40th move loses, and such a game takes
    // no further move from anyone.
    {"LocalLosesByRuleAtItsFortiethMove",
     [](TGame& g) {
       Put(g.Board, {{1, 1}, {4, 5}}, 1);
       Put(g.Board, {{6, 6}}, -1);
       g.LocalMoveCount = 39;
       g.OpponentMoveCount = 39;
     },
     {{Local, {4, 5, 4, 6}, TPlayed::LostByRule, 0, 40, 39, 0, 1, true},
      {Computer, {6, 6, 6, 5}, TPlayed::Refused, 0, 40, 39, 0, 1, true},
      {Partner, {6, 6, 6, 5}, TPlayed::Refused, 0, 40, 39, 0, 1, true},
      {Local, {4, 6, 4, 7}, TPlayed::Refused, 0, 40, 39, 0, 1, true}},
     {{1, {{4, 5}, {4, 6}}}}},
    // Only the mover's own moves count: 39 of the player's and 38 of the
    // computer's are not 40.
    {"LocalKeepsAPieceAtHomeThroughItsThirtyNinthMove",
     [](TGame& g) {
       Put(g.Board, {{1, 1}, {4, 5}}, 1);
       Put(g.Board, {{6, 6}}, -1);
       g.LocalMoveCount = 38;
       g.OpponentMoveCount = 38;
     },
     {{Local, {4, 5, 4, 6}, TPlayed::Moved, 0, 39, 38, 0, 0, false}},
     {{1, {{4, 5}, {4, 6}}}}},
    {"LocalPieceAtHomeAtTheFortiethMoveWithTheRuleOff",
     [](TGame& g) {
       g.HomeCornerRule = false;
       Put(g.Board, {{1, 1}, {4, 5}}, 1);
       Put(g.Board, {{6, 6}}, -1);
       g.LocalMoveCount = 39;
     },
     {{Local, {4, 5, 4, 6}, TPlayed::Moved, 0, 40, 0, 0, 0, false}},
     {{1, {{4, 5}, {4, 6}}}}},
    // Side -1's home is columns 5-8 x rows 6-8.
    {"ComputerLosesByRuleAtItsFortiethMove",
     [](TGame& g) {
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{8, 8}, {5, 5}}, -1);
       g.MyTurn = 0;
       g.OpponentMoveCount = 39;
     },
     {{Computer, {5, 5, 5, 4}, TPlayed::LostByRule, 0, 0, 40, 0, -1, true},
      {Local, {4, 4, 4, 5}, TPlayed::Refused, 0, 0, 40, 0, -1, true}},
     {{-1, {{5, 5}, {5, 4}}}}},
    {"ComputerPieceAtHomeAtTheFortiethMoveWithTheRuleOff",
     [](TGame& g) {
       g.HomeCornerRule = false;
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{8, 8}, {5, 5}}, -1);
       g.MyTurn = 0;
       g.OpponentMoveCount = 39;
     },
     {{Computer, {5, 5, 5, 4}, TPlayed::Moved, 1, 0, 40, 0, 0, false}},
     {{-1, {{5, 5}, {5, 4}}}}},
    {"PartnerLosesByRuleAtItsFortiethMove",
     [](TGame& g) {
       g.NetworkGame = 1;
       g.MyTurn = 0;
       Put(g.Board, {{4, 4}}, 1);
       Put(g.Board, {{6, 7}, {5, 5}}, -1);
       g.OpponentMoveCount = 39;
     },
     {{Partner, {5, 5, 5, 4}, TPlayed::LostByRule, 0, 0, 40, 0, -1, true}},
     {{-1, {{5, 5}, {5, 4}}}}},
    // The rule looks at the mover's own pieces and its own count only: the
    // player's piece at home and his 39 moves are not the computer's concern.
    {"ComputerFortiethMoveJudgesOnlyTheComputer",
     [](TGame& g) {
       Put(g.Board, {{1, 1}, {4, 4}}, 1);
       Put(g.Board, {{5, 5}}, -1);
       g.MyTurn = 0;
       g.LocalMoveCount = 39;
       g.OpponentMoveCount = 39;
     },
     {{Computer, {5, 5, 5, 4}, TPlayed::Moved, 1, 39, 40, 0, 0, false}},
     {{-1, {{5, 5}, {5, 4}}}}},
    // Filling the target is the end test's to judge even at the 40th move
    // with a piece left at home: the player has won, not lost.
    {"LocalFillsTheTargetAtItsFortiethMoveWithAPieceAtHome",
     [](TGame& g) {
       WhiteOneStepFromHomeWithAPieceLeftBehind(g);
       g.LocalMoveCount = 39;
     },
     {{Local, {5, 5, 5, 6}, TPlayed::Ended, 0, 40, 0, 1, 0, true}},
     {{1, {{5, 5}, {5, 6}}}}},
    // In a network game the partner still moves after the player has won,
    // and its move gives the turn back; the outcome stays.
    {"PartnerMovesAfterTheLocalPlayerWon",
     [](TGame& g) {
       g.NetworkGame = 1;
       PutWhiteNearlyHome(g.Board);
       Put(g.Board, {{5, 5}}, 1);
       Put(g.Board, {{3, 5}}, -1);
     },
     {{Local, {5, 5, 5, 6}, TPlayed::Ended, 0, 1, 0, 1, 0, true},
      {Partner, {3, 5, 3, 4}, TPlayed::Moved, 1, 1, 1, 1, 0, true}},
     {{1, {{5, 5}, {5, 6}}}, {-1, {{3, 5}, {3, 4}}}}},
};

class PlayedSequence : public testing::TestWithParam<Sequence> {};

TEST_P(PlayedSequence, GivesTheResultTurnCountsOutcomeAndRecord) {
  const Sequence& sequence = GetParam();
  TGame game = HandMade(sequence.setup);
  for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
    const Step& step = sequence.steps[i];
    SCOPED_TRACE(StepName(step, i));
    const TGame before = game;
    EXPECT_EQ(game.Play(step.move, step.mover), step.played);
    if (step.played == TPlayed::Refused) {
      ExpectSameGame(game, before);
    } else {
      EXPECT_TRUE((step.mover == Local ? game.LastLocalMove : game.LastOpponentMove) == step.move);
      const TSquare from{step.move.FromColumn, step.move.FromRow};
      const TSquare to{step.move.ToColumn, step.move.ToRow};
      EXPECT_EQ(game.Board[from.Column][from.Row], 0);
      EXPECT_EQ(game.Board[to.Column][to.Row], game.SideOf(step.mover));
    }
    EXPECT_EQ(game.MyTurn, step.myTurn);
    EXPECT_EQ(game.LocalMoveCount, step.localMoves);
    EXPECT_EQ(game.OpponentMoveCount, step.opponentMoves);
    EXPECT_EQ(game.Outcome, step.outcome);
    EXPECT_EQ(game.HomeCornerLoser, step.loser);
    EXPECT_EQ(game.Over(), step.over);
  }
  EXPECT_EQ(game.Moves, sequence.moves);
}

void PrintTo(const Sequence& sequence, std::ostream* os) { *os << sequence.name; }

INSTANTIATE_TEST_SUITE_P(Moves, PlayedSequence, testing::ValuesIn(Sequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// A move the mover may not make changes nothing at all.
struct Illegal {
  const char* name;
  TMover mover;
  TMove move;
};

const Illegal IllegalMoves[] = {
    {"LocalMovesTheOtherSidesPiece", Local, {5, 5, 5, 6}},
    {"LocalMovesFromAnEmptySquare", Local, {1, 1, 1, 2}},
    {"LocalStepsOntoAPiece", Local, {4, 4, 4, 5}},
    {"LocalStepsDiagonally", Local, {4, 4, 3, 3}},
    {"LocalJumpsOverNothing", Local, {4, 4, 4, 2}},
    {"LocalJumpsOntoAPiece", Local, {4, 5, 6, 5}},
    {"LocalLeavesTheBoard", Local, {4, 4, 4, 0}},
    {"LocalComesFromOffTheBoard", Local, {0, 4, 1, 4}},
    {"ComputerMovesTheLocalPiece", Computer, {4, 4, 3, 4}},
    {"ComputerStepsOntoAPiece", Computer, {5, 5, 6, 5}},
    {"ComputerJumpsOverNothing", Computer, {6, 5, 6, 3}},
    {"ComputerStepsDiagonally", Computer, {5, 5, 6, 6}},
    {"ComputerLeavesTheBoard", Computer, {6, 5, 9, 5}},
    {"PartnerMovesTheLocalPiece", Partner, {4, 5, 4, 6}},
    {"PartnerStepsDiagonally", Partner, {5, 5, 4, 6}},
    {"PartnerMakesAKnightsMove", Partner, {6, 5, 8, 6}},
};

class IllegalMove : public testing::TestWithParam<Illegal> {};

TEST_P(IllegalMove, IsRefusedAndLeavesTheGameAsItWas) {
  const Illegal& illegal = GetParam();
  TGame game = HandMade([&](TGame& g) {
    Put(g.Board, {{4, 4}, {4, 5}}, 1);
    Put(g.Board, {{5, 5}, {6, 5}}, -1);
    g.Selected = {4, 4};
    g.MyTurn = illegal.mover == Local ? 1 : 0;
    g.LocalMoveCount = 7;
    g.OpponentMoveCount = 6;
    g.Moves = {{1, {{4, 3}, {4, 4}}}, {-1, {{6, 6}, {6, 5}}}};
    g.LastLocalMove = {4, 3, 4, 4};
    g.LastOpponentMove = {6, 6, 6, 5};
  });
  const TGame before = game;
  EXPECT_EQ(game.Play(illegal.move, illegal.mover), TPlayed::Refused);
  ExpectSameGame(game, before);
}

void PrintTo(const Illegal& illegal, std::ostream* os) { *os << illegal.name; }

INSTANTIATE_TEST_SUITE_P(Moves, IllegalMove, testing::ValuesIn(IllegalMoves),
                         [](const testing::TestParamInfo<Illegal>& info) { return std::string(info.param.name); });

// The position above allows moves for both sides: the refusals are about
// the moves, not about a side that could not move at all.
TEST(IllegalMovePosition, HasLegalMovesForBothSides) {
  TGame game = HandMade([](TGame& g) {
    Put(g.Board, {{4, 4}, {4, 5}}, 1);
    Put(g.Board, {{5, 5}, {6, 5}}, -1);
  });
  TGame other = game;
  EXPECT_EQ(game.Play({4, 5, 4, 6}, Local), TPlayed::Moved);
  EXPECT_EQ(other.Play({5, 5, 3, 5}, Computer), TPlayed::Moved);
}

// A move read from a record keeps the way it went there, not the shortest:
// here the long way round (4, 4) - (6, 4) - (6, 6) - (4, 6) where one hop
// over (4, 5) would do.
TEST(GivenPath, IsRecordedAsGiven) {
  TGame game = HandMade([](TGame& g) {
    Put(g.Board, {{4, 4}, {5, 4}}, 1);
    Put(g.Board, {{4, 5}, {6, 5}, {5, 6}}, -1);
  });
  const std::vector<TSquare> longWay{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
  EXPECT_EQ(game.Play({4, 4, 4, 6}, Local, longWay), TPlayed::Moved);
  ASSERT_EQ(game.Moves.size(), 1u);
  EXPECT_EQ(game.Moves.back().Path, longWay);
  EXPECT_EQ(game.Board[4][6], 1);

  TGame shortest = HandMade([](TGame& g) {
    Put(g.Board, {{4, 4}, {5, 4}}, 1);
    Put(g.Board, {{4, 5}, {6, 5}, {5, 6}}, -1);
  });
  EXPECT_EQ(shortest.Play({4, 4, 4, 6}, Local), TPlayed::Moved);
  EXPECT_EQ(shortest.Moves.back().Path, (std::vector<TSquare>{{4, 4}, {4, 6}}));
}

TEST(Pass, RecordsAnEmptyMoveAndGivesTheTurnBack) {
  for (const TMover mover : {Computer, Partner}) {
    SCOPED_TRACE(mover == Computer ? "computer" : "partner");
    TGame game = HandMade([](TGame& g) {
      Put(g.Board, {{4, 4}}, 1);
      g.MyTurn = 0;
      g.LocalMoveCount = 3;
      g.OpponentMoveCount = 2;
    });
    const TGame before = game;
    game.Pass(mover);
    EXPECT_EQ(game.MyTurn, 1);
    EXPECT_EQ(game.Moves, (std::vector<TPlayedMove>{{-1, {}}}));
    EXPECT_TRUE(game.Board == before.Board);
    EXPECT_EQ(game.LocalMoveCount, 3);
    EXPECT_EQ(game.OpponentMoveCount, 2);
  }
}

// A new game keeps what the player chose during this run and starts
// everything else afresh.
struct NewGame {
  const char* name;
  std::function<void(TGame&)> start;
  Byte serverBefore, clientBefore;
  Byte server, client, network, myTurn;
  ShortInt firstMover;  // the server's player moves first, the client's second
};

const NewGame NewGames[] = {
    {"AgainstTheComputer", [](TGame& g) { g.StartComputerGame(); }, 1, 1, 1, 1, 0, 1, 1},
    {"AsServer", [](TGame& g) { g.StartNetworkGame(TGame::TRole::Server); }, 0, 1, 1, 1, 1, 1, 1},
    {"AsClient", [](TGame& g) { g.StartNetworkGame(TGame::TRole::Client); }, 1, 0, 1, 1, 1, 0, -1},
};

class NewGameStart : public testing::TestWithParam<NewGame> {};

TEST_P(NewGameStart, KeepsTheRunsChoicesAndResetsTheRest) {
  const NewGame& start = GetParam();
  TGame game;
  game.IsServer = start.serverBefore;
  game.IsClient = start.clientBefore;
  game.Level = TLevel::Master;
  game.HomeCornerRule = false;
  // A game well under way, lost and with a piece picked up.
  game.NetworkGame = start.network ? 0 : 1;
  game.MyTurn = start.myTurn ? 0 : 1;
  game.MySide = 1;
  PutMidGame(game.Board);
  game.Selected = {2, 4};
  game.HomeCornerLoser = -1;
  game.Outcome = 2;
  game.LastLocalMove = {3, 3, 3, 4};
  game.LastOpponentMove = {5, 5, 5, 4};
  game.LocalMoveCount = 41;
  game.OpponentMoveCount = 40;
  game.Moves = {{1, {{3, 3}, {3, 4}}}, {-1, {}}};
  game.FirstMover = ShortInt(-start.firstMover);
  game.OtherTags = {{"Event", "an old game"}};

  start.start(game);

  EXPECT_EQ(game.IsServer, start.server);
  EXPECT_EQ(game.IsClient, start.client);
  EXPECT_EQ(game.Level, TLevel::Master);
  EXPECT_FALSE(game.HomeCornerRule);
  EXPECT_EQ(game.NetworkGame, start.network);
  EXPECT_EQ(game.MyTurn, start.myTurn);
  EXPECT_EQ(game.FirstMover, start.firstMover);

  TBoard setup;
  SetupBoard(setup);
  EXPECT_TRUE(game.Board == setup);
  EXPECT_EQ(game.MySide, 1);
  EXPECT_TRUE(game.Started);
  EXPECT_TRUE(game.Selected == TSquare{});
  EXPECT_EQ(game.HomeCornerLoser, 0);
  EXPECT_EQ(game.Outcome, 0);
  EXPECT_TRUE(game.LastLocalMove == TMove{});
  EXPECT_TRUE(game.LastOpponentMove == TMove{});
  EXPECT_EQ(game.LocalMoveCount, 0);
  EXPECT_EQ(game.OpponentMoveCount, 0);
  EXPECT_TRUE(game.Moves.empty());
  EXPECT_TRUE(game.OtherTags.empty());
  EXPECT_FALSE(game.Over());
}

void PrintTo(const NewGame& start, std::ostream* os) { *os << start.name; }

INSTANTIATE_TEST_SUITE_P(Starts, NewGameStart, testing::ValuesIn(NewGames),
                         [](const testing::TestParamInfo<NewGame>& info) { return std::string(info.param.name); });

// The history and the records keep copies: a copy must not share anything
// with the game it was taken from.
TEST(GameCopy, PlayingOnACopyLeavesTheOriginalAsItWas) {
  TGame original;
  original.StartComputerGame();
  const TGame untouched = original;

  TGame copy = original;
  ASSERT_EQ(copy.Play({4, 3, 4, 4}, Local), TPlayed::Moved);
  ASSERT_EQ(copy.Play({5, 6, 5, 5}, Computer), TPlayed::Moved);

  ExpectSameGame(original, untouched);
  EXPECT_TRUE(original.Moves.empty());
  EXPECT_EQ(original.Board[4][3], 1);
  EXPECT_EQ(original.Board[5][6], -1);

  // And the other way round: the original moves on, the copy stays.
  const TGame copyBefore = copy;
  ASSERT_EQ(original.Play({3, 3, 3, 4}, Local), TPlayed::Moved);
  ExpectSameGame(copy, copyBefore);
}

// Entries of a history told apart by their status text.
THistoryEntry Entry(const std::string& status, std::uint16_t localMoves = 0) {
  THistoryEntry entry;
  entry.Game.StartComputerGame();
  entry.Game.LocalMoveCount = localMoves;
  entry.Status = status;
  entry.Rating = status + " rating";
  return entry;
}

std::vector<std::string> Statuses(const TGameHistory& history) {
  std::vector<std::string> statuses;
  for (const THistoryEntry& entry : history.Entries()) statuses.push_back(entry.Status);
  return statuses;
}

class GameHistory : public testing::Test {
 protected:
  // A new game and two positions after it, the last one on the board.
  void SetUp() override {
    history.Start(Entry("start"));
    history.Record(Entry("one", 1));
    history.Record(Entry("two", 2));
  }
  TGameHistory history;
};

TEST(GameHistoryEmpty, HasNothingToGoBackToAndIgnoresRecords) {
  TGameHistory history;
  EXPECT_TRUE(history.Empty());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  // Without a start (a network game) nothing is kept.
  history.Record(Entry("one"));
  EXPECT_TRUE(history.Empty());
}

TEST_F(GameHistory, StartsWithTheStartingPositionOnly) {
  TGameHistory fresh;
  fresh.Start(Entry("start"));
  EXPECT_EQ(Statuses(fresh), std::vector<std::string>{"start"});
  EXPECT_EQ(fresh.Current(), 0u);
  EXPECT_FALSE(fresh.CanUndo());
  EXPECT_FALSE(fresh.CanRedo());
}

TEST_F(GameHistory, UndoAndRedoWalkTheRecordedPositions) {
  EXPECT_EQ(history.Current(), 2u);
  EXPECT_TRUE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());

  const THistoryEntry& one = history.Undo();
  EXPECT_EQ(one.Status, "one");
  EXPECT_EQ(one.Rating, "one rating");
  EXPECT_EQ(one.Game.LocalMoveCount, 1);
  EXPECT_TRUE(history.CanRedo());

  EXPECT_EQ(history.Undo().Status, "start");
  EXPECT_EQ(history.Current(), 0u);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());

  EXPECT_EQ(history.Redo().Status, "one");
  EXPECT_EQ(history.Redo().Status, "two");
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(Statuses(history), (std::vector<std::string>{"start", "one", "two"}));
}

TEST_F(GameHistory, GoToJumpsToAnEntryAndStopsAtTheLast) {
  EXPECT_EQ(history.GoTo(0).Status, "start");
  EXPECT_EQ(history.Current(), 0u);
  EXPECT_EQ(history.GoTo(1).Status, "one");
  EXPECT_TRUE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.GoTo(99).Status, "two");
  EXPECT_EQ(history.Current(), 2u);
  EXPECT_EQ(Statuses(history), (std::vector<std::string>{"start", "one", "two"}));
}

TEST_F(GameHistory, RecordingAfterAnUndoDropsWhatCouldBeRedone) {
  history.Undo();
  history.Undo();
  history.Record(Entry("other", 1));
  EXPECT_EQ(Statuses(history), (std::vector<std::string>{"start", "other"}));
  EXPECT_EQ(history.Current(), 1u);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo().Status, "start");
}

TEST_F(GameHistory, RecordingAfterGoToDropsWhatCameAfterIt) {
  history.GoTo(1);
  history.Record(Entry("other", 2));
  EXPECT_EQ(Statuses(history), (std::vector<std::string>{"start", "one", "other"}));
  EXPECT_FALSE(history.CanRedo());
}

TEST_F(GameHistory, StartAndClearForgetTheOldGame) {
  history.Start(Entry("new"));
  EXPECT_EQ(Statuses(history), std::vector<std::string>{"new"});
  EXPECT_EQ(history.Current(), 0u);
  EXPECT_FALSE(history.CanUndo());

  history.Clear();
  EXPECT_TRUE(history.Empty());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

// Going back must give the position as it was, whatever became of the game
// that was recorded.
TEST_F(GameHistory, KeepsCopiesOfTheGame) {
  THistoryEntry entry = Entry("three", 2);
  history.Record(entry);
  ASSERT_EQ(entry.Game.Play({4, 3, 4, 4}, Local), TPlayed::Moved);

  const TGame& kept = history.Entries().back().Game;
  EXPECT_TRUE(kept.Moves.empty());
  EXPECT_EQ(kept.LocalMoveCount, 2);
  EXPECT_EQ(kept.Board[4][3], 1);
  EXPECT_EQ(kept.Board[4][4], 0);
}

}  // namespace
