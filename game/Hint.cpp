// A hint: the move the master would make for the player, searched off the
// window's thread like the master's own turn, then marked and said. It
// changes nothing else, and goes with the next click or key.
#include "GameState.h"
#include "Guard.h"
#include "HomeCornerLoss.h"
#include "LastMoves.h"
#include "Marks.h"
#include "MasterTurn.h"
#include "SquareWords.h"
#include "Unit1.h"

namespace {
// Only the player's own turn against the computer, in a game still running.
bool MayHint() {
  return NetworkGame == 0 && MyTurn == 1 && ComputerThinking == 0 && CheckGameEnd().Over == 0 &&
         HomeCornerLoser == 0;
}
}  // namespace

bool TForm1::HintMayAct() const { return MayHint(); }

void TForm1::Hint1Click(QObject*) {
  if (!MayHint()) return;
  ForgetHint();
  if (!hintThinker_) hintThinker_ = std::make_unique<TMasterThinker>(this);
  const TMasterPosition position =
      PositionFromBoard(MySide, LocalMoveCount, OpponentMoveCount, HomeCornerRule1->Checked());
  hintThinker_->Start(position, TMasterLimits{}, [this](const TMasterReply& reply) {
    RunGuarded([this, &reply] { ShowHint(reply); });
  });
}

void TForm1::ShowHint(const TMasterReply& reply) {
  // The position may have moved on while the search ran.
  if (!MayHint()) return;
  if (!reply.Found) {
    Say(tr("Hint: you have no move"));
    return;
  }
  const TMove& move = reply.Move;
  MarkHint(PaintBox1->Canvas(), {{move.FromColumn, move.FromRow}, {move.ToColumn, move.ToRow}});
  //: The move suggested by Move > Hint; %1: the move, e.g. "4 3 to 4 4"
  Say(tr("Hint: %1").arg(MoveText(move)));
}

void TForm1::ForgetHint() {
  if (hintThinker_) hintThinker_->Stop();
  if (!HintSquares().empty()) MarkHint(PaintBox1->Canvas(), {});
}
