#pragma once
// The computer's side of a game: the three fixed-depth levels answer at once
// on the window's thread, as they always have; the master thinks on a thread
// of its own, so that the window goes on painting, its menus open and Exit
// works while it searches. The thread owns a copy of the position and never
// touches the game or a widget; its answer comes back as a queued call on the
// window's thread.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "ComputerTurn.h"
#include "Master.h"

struct TGame;

class TMasterThinker {
 public:
  using TAnswer = std::function<void(const TMasterReply&)>;

  // `receiver` is the object on whose thread `answer` runs.
  explicit TMasterThinker(QObject* receiver) : receiver_(receiver), alive_(std::make_shared<bool>(true)) {}
  ~TMasterThinker() { Stop(); }
  TMasterThinker(const TMasterThinker&) = delete;
  TMasterThinker& operator=(const TMasterThinker&) = delete;

  // Starts a search; `answer` runs later on the receiver's thread, unless the
  // search is stopped or another one started first.
  void Start(const TMasterPosition& position, const TMasterLimits& limits, TAnswer answer);
  // Ends a running search at once; its answer never comes, also when it is
  // already queued. Returns as soon as the search has seen the stop flag.
  void Stop();
  bool Thinking() const { return thinking_; }

 private:
  QObject* receiver_;
  std::thread worker_;
  std::atomic<bool> stop_{false};
  unsigned search_ = 0;  // counts searches, so a late answer of a stopped one is dropped
  // Held by every queued answer: an answer that finds the thinker gone
  // (its receiver lives on) does nothing.
  std::shared_ptr<bool> alive_;
  bool thinking_ = false;
};

// The engine's view of a game: the pieces as they stand, `mover` to move,
// the move counts and the rule, the end test following the local player.
TMasterPosition MasterPositionOf(const TGame& game, ShortInt mover);

class TComputerOpponent {
 public:
  using TAnswer = std::function<void(const TComputerReply&)>;
  explicit TComputerOpponent(QObject* receiver) : master_(receiver) {}

  // The computer's reply at the game's level: `answer` runs at once for the
  // fixed-depth levels, later on the receiver's thread for the master.
  void Reply(const TGame& game, TAnswer answer);
  // A search still running is stopped and its answer dropped.
  void Cancel() { master_.Stop(); }
  bool Thinking() const { return master_.Thinking(); }

 private:
  TMasterThinker master_;
};
