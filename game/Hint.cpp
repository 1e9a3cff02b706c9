// A hint: the move the master would make for the player, searched off the
// window's thread like the master's own turn, then marked and said. It
// changes nothing else, and goes with the next click or key.
#include <QCoreApplication>

#include "BoardView.h"
#include "GameFlow.h"
#include "Guard.h"
#include "PaintBox.h"
#include "SquareWords.h"

// Only the player's own turn against the computer, in a game still running.
bool TGameFlow::HintMayAct() const {
  return Game.NetworkGame == 0 && Game.MyTurn == 1 && !computer_.Thinking() && !Game.Over();
}

void TGameFlow::Hint() {
  if (!HintMayAct()) return;
  ForgetHint();
  hint_.Start(MasterPositionOf(Game, Game.MySide), TMasterLimits{}, [this](const TMasterReply& reply) {
    RunGuarded([this, &reply] { ShowHint(reply); });
  });
}

void TGameFlow::ShowHint(const TMasterReply& reply) {
  // The position may have moved on while the search ran.
  if (!HintMayAct()) return;
  if (!reply.Found) {
    Say(QCoreApplication::translate("TForm1", "Hint: you have no move"));
    return;
  }
  const TMove& move = reply.Move;
  View().MarkHint(window_.Board->Canvas(), {{move.FromColumn, move.FromRow}, {move.ToColumn, move.ToRow}});
  //: The move suggested by Move > Hint; %1: the move, e.g. "4 3 to 4 4"
  Say(QCoreApplication::translate("TForm1", "Hint: %1").arg(MoveText(move)));
}

void TGameFlow::ForgetHint() {
  hint_.Stop();
  if (!View().HintSquares().empty()) View().MarkHint(window_.Board->Canvas(), {});
}
