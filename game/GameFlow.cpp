// New games, the moves of every mover shown, and the computer's turn.
#include "GameFlow.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <stdexcept>

#include "Announce.h"
#include "BoardView.h"
#include "Evaluate.h"
#include "Guard.h"
#include "HomeCorner.h"
#include "MenuItem.h"
#include "Outcome.h"
#include "PaintBox.h"
#include "RecordFiles.h"
#include "Screen.h"
#include "SquareWords.h"
#include "StatusBar.h"

TGameFlow::TGameFlow(QObject* receiver, TGameWindow window)
    : receiver_(receiver), window_(std::move(window)), computer_(receiver), hint_(receiver) {
  View().Show(&Game);
}

TGameFlow::~TGameFlow() { CancelComputer(); }

void TGameFlow::CancelComputer() {
  computer_.Cancel();
  hint_.Stop();
}

// --- Starting games

namespace {
// A record of the game says when it was played.
void DateGame(TGame& game) {
  game.OtherTags = {{"Date", QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString()}};
}
}  // namespace

void TGameFlow::NewNetworkGame(TGame::TRole role) {
  CancelComputer();
  EndReview();
  Game.StartNetworkGame(role);
  DateGame(Game);
  // A new game replaces the one kept from a game against the computer.
  QFile::remove(KeptGamePath());
  StartMoveCount();
  View().ForgetMarks();
  History.Clear();
  UpdateMoveMenu();
  // The game now holds the starting position; show it rather than the
  // previous game's picture.
  window_.Board->Repaint();
  Changed();
}

void TGameFlow::NewComputerGame() {
  CancelComputer();
  EndReview();
  Game.StartComputerGame();
  DateGame(Game);
  StartMoveCount();
  View().ForgetMarks();
  window_.Board->Repaint();
  StartGameHistory();
  KeepGame();
  Changed();
}

void TGameFlow::SetHomeCornerRule(bool on) {
  Game.HomeCornerRule = on;
  ShowMoveCount();
}

// --- Moves

void TGameFlow::PlayLocalMove(const TMove& move) {
  const TPlayed played = Game.Play(move, TMover::Local);
  if (played == TPlayed::Refused) return;
  TBoardView& view = View();
  TCanvas& window = window_.Board->Canvas();
  const std::vector<TSquare>& way = Game.Moves.back().Path;
  view.ShowPiece(window, way.back(), view.WhiteMask, view.WhitePiece);
  view.ShowEmpty(window, way.front(), view.WhiteMask);
  view.MarkLastMove(window, way);
  //: Said when the player has moved; %1: the move, e.g. "4 3 to 4 4"
  Announce(window_.Board, QCoreApplication::translate("TForm1", "You: %1").arg(MoveText(move)));
  if (played == TPlayed::Ended) ReportOutcome(*window_.Status, Game.Outcome);
  if (played == TPlayed::LostByRule) ReportRuleLoss(TMover::Local);
  ShowMoveCount();
  KeepGame();
  Changed();

  // The turn passes on even after the last move: the peer must still see it,
  // and the computer's turn stops by itself at a finished game.
  if (Game.NetworkGame == 1) {
    if (SendToPartner) SendToPartner(move);
    // Lost by the rule, nobody waits for the partner any more: the loss stays shown.
    if (Game.HomeCornerLoser == 0) {
      window_.Status->SetPanelText(0, QCoreApplication::translate("TForm1", "Waiting for oponent move "));
      Screen.SetScreenCursor(crPlayBusy);
    }
    return;
  }
  ComputerMove();
  // A finished game can be taken back too; the computer made no reply.
  if (played != TPlayed::Moved) RecordGamePosition(false);
}

void TGameFlow::ComputerMove() {
  if (Game.Over()) return;
  Screen.SetScreenCursor(crPlayBusy);
  window_.Status->SetPanelText(0, QCoreApplication::translate("TForm1", "Waiting please ....i am thinking"));
  // Nothing may be taken back while the computer thinks; the fixed levels
  // hold the event loop, so the text must be on screen before they start.
  window_.Undo->setEnabled(false);
  window_.Redo->setEnabled(false);
  window_.Hint->setEnabled(false);
  window_.Status->Repaint();
  // The master answers later: the player's clicks and keys wait for it.
  if (Game.Level == TLevel::Master) Game.MyTurn = 0;
  computer_.Reply(Game, [this](const TComputerReply& reply) {
    RunGuarded([this, &reply] { ApplyComputerReply(reply); });
  });
}

void TGameFlow::ApplyComputerReply(const TComputerReply& reply) {
  if (!reply.Found) {
    // Walled in: the computer passes and the board stays as it is.
    Game.Pass(TMover::Computer);
    window_.Status->SetPanelText(0, QCoreApplication::translate("TForm1", "The computer cannot move. Your move...."));
    Screen.SetScreenCursor(crPlayArrow);
    Announce(window_.Board, window_.Status->PanelText(0));
    RecordGamePosition(false);
    KeepGame();
    Changed();
    return;
  }
  const TPlayed played = Game.Play(reply.Move, TMover::Computer);
  if (played == TPlayed::Refused) throw std::logic_error("The computer chose a move that is not legal");
  window_.Status->SetPanelText(0, QCoreApplication::translate("TForm1", "Your move...."));
  //: Status panel; %1: the evaluation of the position for the player, a number
  window_.Status->SetPanelText(2, QCoreApplication::translate("TForm1", "Your Rating is= %1").arg(Evaluate(Game.Board)));
  ShowOpponentMove(played, TMover::Computer);
  Screen.SetScreenCursor(crPlayArrow);
  //: Said when the computer has moved; %1: its move, e.g. "4 3 to 4 4"
  Announce(window_.Board, QCoreApplication::translate("TForm1", "Computer: %1").arg(MoveText(reply.Move)));
  if (played == TPlayed::LostByRule) ReportRuleLoss(TMover::Computer);
  // After the rule has judged: a reply that lost can be taken back too.
  RecordGamePosition(true);
  KeepGame();
  Changed();
}

void TGameFlow::ApplyPartnerMove(const TMove& move, const QString& finalText) {
  // The partner's move is drawn on the game, not on a past position.
  EndReview();
  const TPlayed played = Game.Play(move, TMover::Partner);
  if (played == TPlayed::Refused) return;
  //: Shown for a moment while the partner's move is drawn; the original reads "Data received" in Russian
  window_.Status->SetPanelText(0, QCoreApplication::translate("Network", "Получили данные"));
  ShowOpponentMove(played, TMover::Partner);
  window_.Status->SetPanelText(0, finalText);
  Screen.SetScreenCursor(crPlayArrow);
  //: Said when the partner's move arrives; %1: the move, as in "4 3 to 4 4"
  Announce(window_.Board, QCoreApplication::translate("Network", "Partner: %1").arg(MoveText(move)));
  if (played == TPlayed::LostByRule) ReportRuleLoss(TMover::Partner);
  Changed();
}

// The computer's or the partner's move, already in the game, drawn: at once
// or sliding, then marked.
void TGameFlow::ShowOpponentMove(TPlayed, TMover) {
  View().ShowOpponentMove(Game.Moves.back().Path, window_.AnimateMoves->Checked());
}

void TGameFlow::ReportRuleLoss(TMover mover) {
  ShowMoveCount();  // no warning about moves that will not come
  const TRuleBreaker who = mover == TMover::Local      ? TRuleBreaker::Player
                           : mover == TMover::Partner ? TRuleBreaker::Partner
                                                      : TRuleBreaker::Computer;
  const int movesMade = mover == TMover::Local ? Game.LocalMoveCount : Game.OpponentMoveCount;
  ReportHomeCornerLoss(*window_.Status, who, movesMade);
}

// --- The strip

// The note is narrow: a square's two numbers stay on one line, and each
// sentence starts a line of its own.
void TGameFlow::ShowNote(const QString& text) {
  QString shown = text;
  shown.replace(QRegularExpression(QStringLiteral("(\\d) (\\d)")), QStringLiteral("\\1\u00a0\\2"));
  shown.replace(QStringLiteral(". "), QStringLiteral(".\n"));
  window_.Note->setText(shown);
  window_.Note->setVisible(!text.isEmpty());
}

void TGameFlow::Say(const QString& text) {
  ShowNote(text);
  if (!text.isEmpty()) Announce(window_.Board, text);
}

// A new game: the count starts again.
void TGameFlow::StartMoveCount() {
  warnedAtMove_ = -1;
  ShowMoveCount();
}

// Nothing shows while the rule is off: the strip is then as it always was.
void TGameFlow::ShowMoveCount() {
  const bool shown = Game.HomeCornerRule && Game.Started;
  if (window_.PlaceStrip) window_.PlaceStrip();
  QLabel& label = *window_.MoveCount;
  if (!shown) {
    label.hide();
    return;
  }
  // The warning is about the moves still to come: none once the game is over.
  const QString warning = Game.HomeCornerLoser == 0
                              ? HomeCornerWarning(PiecesAtHome(Game.Board, Game.MySide), Game.LocalMoveCount)
                              : QString();
  const QString count = MoveCountText(Game.LocalMoveCount);
  label.setText(warning.isEmpty() ? count : count + QLatin1Char('\n') + warning);
  label.show();
  // Heard once for each move of the player's, not again when the opponent answers.
  if (!warning.isEmpty() && warnedAtMove_ != Game.LocalMoveCount) {
    warnedAtMove_ = Game.LocalMoveCount;
    Announce(window_.Board, warning);
  }
}
