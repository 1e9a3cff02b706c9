#include "ComputerOpponent.h"

#include "Game.h"

void TMasterThinker::Start(const TMasterPosition& position, const TMasterLimits& limits, TAnswer answer) {
  Stop();
  stop_ = false;
  thinking_ = true;
  const unsigned search = ++search_;
  const std::weak_ptr<bool> alive = alive_;
  worker_ = std::thread([this, alive, position, limits, search, answer = std::move(answer)] {
    const TMasterReply reply = ChooseMasterMove(position, limits, &stop_);
    if (stop_) return;
    // Runs on the receiver's thread; dropped with the receiver if it is gone.
    QMetaObject::invokeMethod(
        receiver_,
        [this, alive, search, reply, answer] {
          if (alive.expired()) return;                   // the thinker is gone
          if (search != search_ || !thinking_) return;  // stopped after it answered
          thinking_ = false;
          if (worker_.joinable()) worker_.join();  // it has nothing left to do but return
          answer(reply);
        },
        Qt::QueuedConnection);
  });
}

void TMasterThinker::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  thinking_ = false;
  ++search_;
}

TMasterPosition MasterPositionOf(const TGame& game, ShortInt mover) {
  // Side 1's moves are the local player's.
  return PositionFromBoard(game.Board, mover, game.LocalMoveCount, game.OpponentMoveCount, game.HomeCornerRule,
                           game.MySide);
}

void TComputerOpponent::Reply(const TGame& game, TAnswer answer) {
  if (game.Level != TLevel::Master) {
    answer(ChooseComputerMove(game.Board, LevelDepth(game.Level)));
    return;
  }
  // The computer's pieces are -1 in the local view; the engine keeps that
  // view, so its move needs no mirroring.
  master_.Start(MasterPositionOf(game, ShortInt(-game.MySide)), TMasterLimits{},
                [answer = std::move(answer)](const TMasterReply& reply) {
                  TComputerReply computer;
                  computer.Found = reply.Found;
                  computer.Move = reply.Move;
                  computer.Value = reply.Score;
                  computer.Entries = reply.Nodes;
                  answer(computer);
                });
}
