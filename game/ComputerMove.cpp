// The computer's half of a game against the computer.
#include <cstdint>

#include "Announce.h"
#include "ComputerTurn.h"
#include "Evaluate.h"
#include "GameState.h"
#include "HomeCornerLoss.h"
#include "LastMoves.h"
#include "Rendering.h"
#include "Screen.h"
#include "SquareWords.h"
#include "Unit1.h"

namespace {
// Later marks override earlier ones; with none checked the search is shallow.
std::uint16_t LevelDepth(const TMenuItem& beginner, const TMenuItem& advanced,
                         const TMenuItem& professional) {
  std::uint16_t depth = 3;
  if (beginner.Checked()) depth = 3;
  if (advanced.Checked()) depth = 4;
  if (professional.Checked()) depth = 5;
  return depth;
}
}  // namespace

void TForm1::ComputerMove() {
  if (CheckGameEnd().Over != 0) return;
  if (HomeCornerLoser != 0) return;

  Screen.SetScreenCursor(crPlayBusy);
  StatusBar1->SetPanelText(0, tr("Waiting please ....i am thinking"));
  // The search holds the event loop; the text must be on screen before it starts.
  // Nothing may be taken back while the computer thinks.
  Undo1->setEnabled(false);
  Redo1->setEnabled(false);
  Hint1->setEnabled(false);
  StatusBar1->Repaint();

  // The master thinks on a thread of its own and answers later.
  if (Master1->Checked()) {
    StartMasterTurn();
    return;
  }
  ApplyComputerReply(ChooseComputerMove(LevelDepth(*Beginner1, *Advanse1, *Profession1)));
}

// The second half of the computer's turn, whichever level chose the reply.
void TForm1::ApplyComputerReply(const TComputerReply& reply) {
  if (!reply.Found) {
    // Walled in: the computer passes and the Board stays as it is.
    StatusBar1->SetPanelText(0, tr("The computer cannot move. Your move...."));
    MyTurn = 1;
    Screen.SetScreenCursor(crPlayArrow);
    Announce(PaintBox1, StatusBar1->PanelText(0));
    RecordGamePosition(false);
    return;
  }
  Selected = {reply.Move.FromColumn, reply.Move.FromRow};
  const TSquare target{reply.Move.ToColumn, reply.Move.ToRow};

  Board[Selected.Column][Selected.Row] = 0;
  Board[target.Column][target.Row] = static_cast<ShortInt>(-MySide);
  RecordOpponentMove({Selected.Column, Selected.Row, target.Column, target.Row});

  StatusBar1->SetPanelText(0, tr("Your move...."));
  //: Status panel; %1: the evaluation of the position for the player, a number
  StatusBar1->SetPanelText(2, tr("Your Rating is= %1").arg(Evaluate()));

  ShowOpponentMove(Selected, target);

  MyTurn = 1;
  Screen.SetScreenCursor(crPlayArrow);
  //: Said when the computer has moved; %1: its move, e.g. "4 3 to 4 4"
  Announce(PaintBox1, tr("Computer: %1").arg(MoveText(LastOpponentMove)));
  JudgeHomeCornerRule(ShortInt(-MySide));
  // After the rule has judged: a reply that lost can be taken back too.
  RecordGamePosition(true);
}
