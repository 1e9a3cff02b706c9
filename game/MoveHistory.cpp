// Undo and Redo against the computer: copies of the game kept after each of
// the computer's replies, put back as they were.
#include <QCoreApplication>

#include "Announce.h"
#include "BoardView.h"
#include "GameFlow.h"
#include "MenuItem.h"
#include "PaintBox.h"
#include "Screen.h"
#include "SquareWords.h"
#include "StatusBar.h"

namespace {
// The squares the last move's marks stand on in a game: a pass leaves the
// marks of the move before it.
std::vector<TSquare> MarkedSquares(const TGame& game) {
  for (auto move = game.Moves.rbegin(); move != game.Moves.rend(); ++move)
    if (!move->Path.empty()) return move->Path;
  return {};
}

TMove MoveOf(const TPlayedMove& played) {
  const TSquare from = played.Path.front(), to = played.Path.back();
  return {from.Column, from.Row, to.Column, to.Row};
}

// The moves that led from one entry to the next, as the announcement says
// them: the player's move, and the computer's reply when it made one.
QString MovesText(const THistoryEntry& before, const THistoryEntry& after) {
  QStringList moves;
  const auto& played = after.Game.Moves;
  for (std::size_t i = before.Game.Moves.size(); i < played.size(); ++i)
    if (!played[i].Path.empty()) moves << MoveText(MoveOf(played[i]));
  if (moves.size() == 2)
    //: Undo/Redo of a move with its reply; %1: the player's move, %2: the reply, each e.g. "4 3 to 4 4"
    return QCoreApplication::translate("TForm1", "%1 and %2").arg(moves[0], moves[1]);
  return moves.value(0);
}
}  // namespace

// Undo and Redo wait for the player: not before a game, not in a network
// game, not while the computer thinks. A finished game may be taken back,
// also one lost by the home-corner rule.
bool TGameFlow::MayGoBackOrForth() const {
  return Game.NetworkGame == 0 && (Game.MyTurn == 1 || Game.Over()) && !computer_.Thinking();
}

void TGameFlow::UpdateMoveMenu() {
  const bool may = MayGoBackOrForth();
  window_.Undo->setEnabled(may && History.CanUndo());
  window_.Redo->setEnabled(may && History.CanRedo());
  window_.Hint->setEnabled(HintMayAct());
}

void TGameFlow::StartGameHistory() {
  // Back at the start the player is to move and there is no rating yet.
  History.Start({Game, QCoreApplication::translate("TForm1", "Your move....").toStdString(), {}});
  UpdateMoveMenu();
}

void TGameFlow::RecordGamePosition(bool) {
  if (Game.NetworkGame != 0) return;
  History.Record({Game, window_.Status->PanelText(0).toStdString(), window_.Status->PanelText(2).toStdString()});
  UpdateMoveMenu();
}

void TGameFlow::Restore(const THistoryEntry& entry) {
  // The run's choices are the player's now, not what they were then.
  TGame restored = entry.Game;
  restored.IsServer = Game.IsServer;
  restored.IsClient = Game.IsClient;
  restored.Level = Game.Level;
  restored.HomeCornerRule = Game.HomeCornerRule;
  restored.Selected = {0, 0};
  Game = std::move(restored);
  window_.Status->SetPanelText(0, QString::fromStdString(entry.Status));
  window_.Status->SetPanelText(2, QString::fromStdString(entry.Rating));
  View().SetLastMoveSquares(MarkedSquares(Game));
  Screen.SetScreenCursor(crPlayArrow);
  window_.Board->Repaint();
  ShowMoveCount();
  UpdateMoveMenu();
}

void TGameFlow::Undo() {
  if (!MayGoBackOrForth() || !History.CanUndo()) return;
  ForgetHint();
  const THistoryEntry& undone = History.Entries()[History.Current()];
  const THistoryEntry& position = History.Undo();
  //: Said after Move > Undo; %1: the moves taken back, e.g. "4 3 to 4 4 and 5 5 to 5 4"
  const QString text = QCoreApplication::translate("TForm1", "Undone: %1").arg(MovesText(position, undone));
  Restore(position);
  KeepGame();
  Changed();
  Announce(window_.Board, text);
}

void TGameFlow::Redo() {
  if (!MayGoBackOrForth() || !History.CanRedo()) return;
  ForgetHint();
  const THistoryEntry& before = History.Entries()[History.Current()];
  const THistoryEntry& position = History.Redo();
  Restore(position);
  KeepGame();
  Changed();
  //: Said after Move > Redo; %1: the moves played again, e.g. "4 3 to 4 4 and 5 5 to 5 4"
  Announce(window_.Board, QCoreApplication::translate("TForm1", "Redone: %1").arg(MovesText(before, position)));
}
