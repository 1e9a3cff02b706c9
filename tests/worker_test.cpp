// The computer's side of a game without the window: the master's worker
// thread and the opponent that picks between it and the fixed levels. A new
// game or an undo stops a search; an answer of that search must never reach
// the game afterwards, even when it was already on its way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ComputerOpponent.h"
#include "Game.h"
#include "support/BoardSetup.h"

namespace {

// What became of the answers handed to a search. The answer callable counts
// its living copies, and the copies made off the main thread: the worker
// copies the answer into the call it queues for the receiver, so a worker
// copy means the search has finished and is posting, and a living copy after
// the worker has been joined means the call sits in the receiver's queue.
struct AnswerLog {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> living{0};
  std::atomic<int> workerCopies{0};
  std::vector<TMove> moves;  // every answer that ran, in order
  std::vector<bool> found;
  bool offMainThread = false;
};

template <typename Reply>
class AnswerProbe {
 public:
  explicit AnswerProbe(std::shared_ptr<AnswerLog> log) : log_(std::move(log)) { ++log_->living; }
  AnswerProbe(const AnswerProbe& other) : log_(other.log_) {
    ++log_->living;
    if (std::this_thread::get_id() != log_->mainThread) ++log_->workerCopies;
  }
  AnswerProbe(AnswerProbe&& other) noexcept : log_(std::move(other.log_)) {}
  AnswerProbe& operator=(const AnswerProbe&) = delete;
  ~AnswerProbe() {
    if (log_) --log_->living;
  }

  void operator()(const Reply& reply) const {
    if (std::this_thread::get_id() != log_->mainThread) log_->offMainThread = true;
    log_->moves.push_back(reply.Move);
    log_->found.push_back(reply.Found);
  }

 private:
  std::shared_ptr<AnswerLog> log_;
};

// Waits, without running the event loop (which would deliver the answer),
// until the worker is posting its answer. Bounded so a change in how the
// answer travels fails the test instead of hanging it.
bool WaitUntilPosting(const AnswerLog& log) {
  QDeadlineTimer deadline(30000);
  while (log.workerCopies.load() == 0) {
    if (deadline.hasExpired()) return false;
    std::this_thread::yield();
  }
  return true;
}

void DeliverQueuedCalls() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Side 1 to move with one legal move only, so that the answer tells the
// position it was searched in: (1, 1) walled in by (1, 2) and (1, 3), free
// to (2, 1).
TMasterPosition OnlyMoveInTheNearCorner() {
  TMasterPosition position;
  Put(position.Cells, {{1, 1}}, 1);
  Put(position.Cells, {{1, 2}, {1, 3}}, -1);
  return position;
}
constexpr TMove NearCornerMove{1, 1, 2, 1};

// The same in the far corner: (8, 8) free to (7, 8) only.
TMasterPosition OnlyMoveInTheFarCorner() {
  TMasterPosition position;
  Put(position.Cells, {{8, 8}}, 1);
  Put(position.Cells, {{8, 7}, {8, 6}}, -1);
  return position;
}
constexpr TMove FarCornerMove{8, 8, 7, 8};

// A search that would run for minutes unless stopped.
constexpr TMasterLimits LongSearch{.TimeMs = 600000, .FixedDepth = 0};
constexpr TMasterLimits Shallow{.TimeMs = 1000, .FixedDepth = 1};

class MasterThinker : public testing::Test {
 protected:
  using Probe = AnswerProbe<TMasterReply>;
  QObject receiver;
  std::shared_ptr<AnswerLog> log = std::make_shared<AnswerLog>();
  TMasterThinker thinker{&receiver};
};

TEST_F(MasterThinker, AnswersOnTheReceiversThreadOnceTheEventLoopRuns) {
  thinker.Start(OnlyMoveInTheNearCorner(), Shallow, Probe(log));
  EXPECT_TRUE(thinker.Thinking());
  ASSERT_TRUE(WaitUntilPosting(*log));
  // Finished, but the answer only runs from the receiver's event loop.
  EXPECT_TRUE(log->moves.empty());
  EXPECT_TRUE(thinker.Thinking());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !log->moves.empty(); }, 30000));
  EXPECT_EQ(log->moves, std::vector<TMove>{NearCornerMove});
  EXPECT_EQ(log->found, std::vector<bool>{true});
  EXPECT_FALSE(log->offMainThread);
  EXPECT_FALSE(thinker.Thinking());
}

TEST_F(MasterThinker, AnAnswerAlreadyQueuedWhenStoppedIsDropped) {
  thinker.Start(OnlyMoveInTheNearCorner(), Shallow, Probe(log));
  ASSERT_TRUE(WaitUntilPosting(*log));
  thinker.Stop();  // joins the worker: its call is posted by now
  EXPECT_FALSE(thinker.Thinking());
  ASSERT_GT(log->living.load(), 0) << "the answer should be waiting in the receiver's queue";

  DeliverQueuedCalls();
  EXPECT_EQ(log->living.load(), 0) << "the queued call should have been delivered";
  EXPECT_TRUE(log->moves.empty());
  EXPECT_FALSE(thinker.Thinking());
}

TEST_F(MasterThinker, ASearchStoppedWhileRunningNeverAnswers) {
  TMasterPosition start;
  SetupBoard(start.Cells);
  thinker.Start(start, LongSearch, Probe(log));
  thinker.Stop();
  EXPECT_FALSE(thinker.Thinking());
  DeliverQueuedCalls();
  EXPECT_TRUE(log->moves.empty());
  EXPECT_EQ(log->living.load(), 0);
}

// The second search's answer comes, the first one's never does, even though
// the first was posted before the second search began.
TEST_F(MasterThinker, OnlyTheLatestOfTwoSearchesAnswers) {
  thinker.Start(OnlyMoveInTheNearCorner(), Shallow, Probe(log));
  ASSERT_TRUE(WaitUntilPosting(*log));
  thinker.Start(OnlyMoveInTheFarCorner(), Shallow, Probe(log));
  EXPECT_TRUE(thinker.Thinking());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !log->moves.empty(); }, 30000));
  DeliverQueuedCalls();
  EXPECT_EQ(log->moves, std::vector<TMove>{FarCornerMove});
  EXPECT_FALSE(thinker.Thinking());
  EXPECT_EQ(log->living.load(), 0);
}

// A new game or an undo while the master is deep in thought: the running
// search gives way at once and only the new one answers.
TEST_F(MasterThinker, ANewSearchReplacesOneStillRunning) {
  TMasterPosition start;
  SetupBoard(start.Cells);
  thinker.Start(start, LongSearch, Probe(log));
  thinker.Start(OnlyMoveInTheFarCorner(), Shallow, Probe(log));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log->moves.empty(); }, 30000));
  DeliverQueuedCalls();
  EXPECT_EQ(log->moves, std::vector<TMove>{FarCornerMove});
  EXPECT_FALSE(thinker.Thinking());
}

// The search after a dropped one still answers: stopping leaves the thinker usable.
TEST_F(MasterThinker, AnswersAgainAfterAStop) {
  thinker.Start(OnlyMoveInTheNearCorner(), Shallow, Probe(log));
  ASSERT_TRUE(WaitUntilPosting(*log));
  thinker.Stop();
  thinker.Start(OnlyMoveInTheFarCorner(), Shallow, Probe(log));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log->moves.empty(); }, 30000));
  DeliverQueuedCalls();
  EXPECT_EQ(log->moves, std::vector<TMove>{FarCornerMove});
}

// The computer (side -1 in the local view) walled in at (8, 8): its only
// move is to (7, 8). A reply mirrored the wrong way would name (1, 1).
TGame ComputerWithOnlyMove(TLevel level) {
  TGame game;
  game.StartComputerGame();
  ClearBoard(game.Board);
  Put(game.Board, {{8, 8}}, -1);
  Put(game.Board, {{8, 7}, {8, 6}, {2, 2}}, 1);
  game.MyTurn = 0;
  game.Level = level;
  return game;
}
constexpr TMove ComputersOnlyMove{8, 8, 7, 8};

class ComputerOpponent : public testing::TestWithParam<TLevel> {
 protected:
  using Probe = AnswerProbe<TComputerReply>;
  QObject receiver;
  std::shared_ptr<AnswerLog> log = std::make_shared<AnswerLog>();
  TComputerOpponent opponent{&receiver};
};

TEST_P(ComputerOpponent, FixedLevelAnswersBeforeReplyReturns) {
  TGame game = ComputerWithOnlyMove(GetParam());
  opponent.Reply(game, Probe(log));
  EXPECT_EQ(log->moves, std::vector<TMove>{ComputersOnlyMove});
  EXPECT_EQ(log->found, std::vector<bool>{true});
  EXPECT_FALSE(opponent.Thinking());
  EXPECT_EQ(game.Play(log->moves.front(), TMover::Computer), TPlayed::Moved);
}

INSTANTIATE_TEST_SUITE_P(FixedLevels, ComputerOpponent,
                         testing::Values(TLevel::Beginner, TLevel::Advanced, TLevel::Professional),
                         [](const testing::TestParamInfo<TLevel>& info) { return std::string(LevelName(info.param)); });

TEST(ComputerOpponentMaster, AnswersLaterInTheLocalView) {
  QObject receiver;
  auto log = std::make_shared<AnswerLog>();
  TComputerOpponent opponent{&receiver};
  TGame game = ComputerWithOnlyMove(TLevel::Master);

  opponent.Reply(game, AnswerProbe<TComputerReply>(log));
  EXPECT_TRUE(opponent.Thinking());
  EXPECT_TRUE(log->moves.empty());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !log->moves.empty(); }, 30000));
  EXPECT_FALSE(opponent.Thinking());
  EXPECT_EQ(log->moves, std::vector<TMove>{ComputersOnlyMove});
  EXPECT_EQ(log->found, std::vector<bool>{true});
  EXPECT_FALSE(log->offMainThread);
  EXPECT_EQ(game.Play(log->moves.front(), TMover::Computer), TPlayed::Moved);
}

TEST(ComputerOpponentMaster, CancelDropsAnAnswerAlreadyQueued) {
  QObject receiver;
  auto log = std::make_shared<AnswerLog>();
  TComputerOpponent opponent{&receiver};

  opponent.Reply(ComputerWithOnlyMove(TLevel::Master), AnswerProbe<TComputerReply>(log));
  ASSERT_TRUE(WaitUntilPosting(*log));
  opponent.Cancel();
  EXPECT_FALSE(opponent.Thinking());
  ASSERT_GT(log->living.load(), 0) << "the answer should be waiting in the receiver's queue";

  DeliverQueuedCalls();
  EXPECT_EQ(log->living.load(), 0);
  EXPECT_TRUE(log->moves.empty());
}

}  // namespace
