// Undo and Redo against the computer: whole positions kept after each of the
// computer's replies, put back as they were.
#include <QCoreApplication>
#include <cstring>

#include "Announce.h"
#include "GameState.h"
#include "History.h"
#include "HomeCornerLoss.h"
#include "LastMoves.h"
#include "Marks.h"
#include "Screen.h"
#include "SquareWords.h"
#include "Unit1.h"

namespace {
TPositionRecord TakePosition(const TStatusBar& statusBar) {
  TPositionRecord position;
  std::memcpy(position.Cells, Board, sizeof Board);
  position.Turn = MyTurn;
  position.LocalMove = LastLocalMove;
  position.OpponentMove = LastOpponentMove;
  position.LocalMoves = LocalMoveCount;
  position.OpponentMoves = OpponentMoveCount;
  position.RuleLoser = HomeCornerLoser;
  position.Panel0 = statusBar.PanelText(0);
  position.Panel2 = statusBar.PanelText(2);
  position.Marked = LastMoveSquares();
  return position;
}

// The moves an entry stands for, as the announcement says them.
QString MovesText(const TPositionRecord& position) {
  QString text = MoveText(position.Played);
  if (position.Replied)
    //: Undo/Redo of a move with its reply; %1: the player's move, %2: the reply, each e.g. "4 3 to 4 4"
    return QCoreApplication::translate("TForm1", "%1 and %2").arg(text, MoveText(position.Reply));
  return text;
}

// Undo and Redo wait for the player: not before a game, not in a network
// game, not while the computer thinks. A finished game may be taken back,
// also one lost by the home-corner rule.
bool MayGoBackOrForth() {
  return NetworkGame == 0 && (MyTurn == 1 || CheckGameEnd().Over != 0 || HomeCornerLoser != 0);
}
}  // namespace

void TForm1::StartGameHistory() {
  TPositionRecord start = TakePosition(*StatusBar1);
  // Back at the start the player is to move and there is no rating yet.
  start.Panel0 = tr("Your move....");
  start.Panel2.clear();
  StartHistory(start);
  UpdateMoveMenu();
}

void TForm1::RecordGamePosition(bool replied) {
  if (NetworkGame != 0) return;
  TPositionRecord position = TakePosition(*StatusBar1);
  position.Played = LastLocalMove;
  position.Reply = LastOpponentMove;
  position.Replied = replied;
  // A reply may still be sliding, its marks not yet drawn: they are its squares.
  if (replied)
    position.Marked = MoveSquares({LastOpponentMove.FromColumn, LastOpponentMove.FromRow},
                                  {LastOpponentMove.ToColumn, LastOpponentMove.ToRow});
  RecordPosition(position);
  UpdateMoveMenu();
}

void TForm1::UpdateMoveMenu() {
  const bool may = MayGoBackOrForth();
  Undo1->setEnabled(may && HistoryCanUndo());
  Redo1->setEnabled(may && HistoryCanRedo());
  Hint1->setEnabled(HintMayAct());
}

namespace {
void Restore(TForm1& form, const TPositionRecord& position) {
  std::memcpy(Board, position.Cells, sizeof Board);
  MyTurn = position.Turn;
  Selected = {0, 0};
  LastLocalMove = position.LocalMove;
  LastOpponentMove = position.OpponentMove;
  LocalMoveCount = position.LocalMoves;
  OpponentMoveCount = position.OpponentMoves;
  HomeCornerLoser = position.RuleLoser;
  form.StatusBar1->SetPanelText(0, position.Panel0);
  form.StatusBar1->SetPanelText(2, position.Panel2);
  SetLastMoveSquares(position.Marked);
  Screen.SetScreenCursor(crPlayArrow);
  form.PaintBox1->Repaint();
  form.ShowMoveCount();
  form.UpdateMoveMenu();
}
}  // namespace

void TForm1::Undo1Click(QObject*) {
  if (!MayGoBackOrForth() || !HistoryCanUndo()) return;
  ForgetHint();
  const TPositionRecord* undone = nullptr;
  const TPositionRecord& position = HistoryUndo(&undone);
  //: Said after Move > Undo; %1: the moves taken back, e.g. "4 3 to 4 4 and 5 5 to 5 4"
  const QString text = tr("Undone: %1").arg(MovesText(*undone));
  Restore(*this, position);
  Announce(PaintBox1, text);
}

void TForm1::Redo1Click(QObject*) {
  if (!MayGoBackOrForth() || !HistoryCanRedo()) return;
  ForgetHint();
  const TPositionRecord* redone = nullptr;
  const TPositionRecord& position = HistoryRedo(&redone);
  Restore(*this, position);
  //: Said after Move > Redo; %1: the moves played again, e.g. "4 3 to 4 4 and 5 5 to 5 4"
  Announce(PaintBox1, tr("Redone: %1").arg(MovesText(*redone)));
}
