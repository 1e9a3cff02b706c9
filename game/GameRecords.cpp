// Games opened from records, the game kept for the next start, and the move
// list's positions.
#include <QCoreApplication>
#include <QFile>

#include "Announce.h"
#include "BoardView.h"
#include "Errors.h"
#include "Evaluate.h"
#include "GameFlow.h"
#include "GameRecord.h"
#include "Guard.h"
#include "PaintBox.h"
#include "RecordFiles.h"
#include "Screen.h"
#include "StatusBar.h"

namespace {
QString YourMove() { return QCoreApplication::translate("TForm1", "Your move...."); }
QString Rating(const TGame& game) {
  return QCoreApplication::translate("TForm1", "Your Rating is= %1").arg(Evaluate(game.Board));
}
// Where the player of a game against the computer is to move, or the game is
// over: the positions Undo goes back to.
bool PlayerSaw(const TGame& game) { return game.MyTurn == 1 || game.Over(); }
}  // namespace

void TGameFlow::Changed() {
  if (GameChanged) GameChanged();
}

void TGameFlow::OpenRecord(const TRecordText& record, bool resumed) {
  // Replayed first: a bad record raises here and the game stays as it was.
  std::vector<THistoryEntry> entries;
  TGame opened = GameOfRecord(record, std::size_t(-1), [&entries](const TGame& game) {
    if (game.NetworkGame == 0 && PlayerSaw(game))
      entries.push_back({game, YourMove().toStdString(), Rating(game).toStdString()});
  });
  CancelComputer();
  EndReview();
  const bool goesOn = opened.NetworkGame == 0 && !opened.Over();
  opened.Review = !goesOn;
  if (opened.Review) opened.MyTurn = 0;
  // The run's network roles stay as the run has them.
  opened.IsServer = Game.IsServer;
  opened.IsClient = Game.IsClient;
  Game = std::move(opened);

  History.Clear();
  if (Game.NetworkGame == 0) {
    TGame start = GameOfRecord(record, 0);
    History.Start({start, YourMove().toStdString(), {}});
    for (THistoryEntry& entry : entries) History.Record(std::move(entry));
  }
  View().ForgetMarks();
  std::vector<TSquare> marked;
  for (auto move = Game.Moves.rbegin(); move != Game.Moves.rend() && marked.empty(); ++move) marked = move->Path;
  View().SetLastMoveSquares(marked);
  window_.Board->Repaint();
  warnedAtMove_ = -1;
  ShowMoveCount();

  QString said;
  if (!goesOn) {
    //: The status bar and the screen reader after opening a finished or network game; %1: its result, e.g. 1-0
    said = QCoreApplication::translate("TForm1", "Game opened for review: %1").arg(QString::fromStdString(ResultOf(Game)));
  } else if (resumed) {
    //: At start, a game kept from the last run is back; %1: the number of the player's next move
    said = QCoreApplication::translate("TForm1", "Game resumed: your move %1").arg(Game.LocalMoveCount + 1);
  } else {
    //: A game opened from a file or the clipboard goes on; %1: the number of the player's next move
    said = QCoreApplication::translate("TForm1", "Game opened: your move %1").arg(Game.LocalMoveCount + 1);
  }
  window_.Status->SetPanelText(0, said);
  window_.Status->SetPanelText(2, Game.Moves.empty() || !goesOn ? QString() : Rating(Game));
  Screen.SetScreenCursor(crPlayArrow);
  Announce(window_.Board, said);
  UpdateMoveMenu();
  Changed();
  if (goesOn) {
    KeepGame();
    // The player's move was the last one: the computer answers it now.
    if (Game.MyTurn == 0) ComputerMove();
  }
}

void TGameFlow::KeepGame() {
  if (Game.NetworkGame != 0 || Game.Review || !Game.Started) return;
  try {
    WriteRecordFile(KeptGamePath(), RecordOfGame(Game));
  } catch (const std::exception& failed) {
    // Once a run: the player learns that the game is not kept, and plays on.
    if (keepFailed_) return;
    keepFailed_ = true;
    ShowErrorBox(ErrorText(failed));
  }
}

void TGameFlow::ResumeKeptGame() {
  const QString path = KeptGamePath();
  if (!QFile::exists(path)) return;
  TRecordText record;
  try {
    record = ReadRecordFile(path);
    try {
      const TGame kept = GameOfRecord(record);
      if (kept.NetworkGame != 0 || kept.Over()) return;  // nothing to go on with
    } catch (const std::exception& bad) {
      throw EPlatformError(RecordFileError(path, ErrorText(bad)).toStdString());
    }
  } catch (const std::exception& bad) {
    // Put aside rather than lost, and not told again at the next start.
    QFile::remove(path + QStringLiteral(".unreadable"));
    QFile::rename(path, path + QStringLiteral(".unreadable"));
    ShowErrorBox(ErrorText(bad));
    return;
  }
  OpenRecord(record, true);
}

// --- The move list

const TGame& TGameFlow::Line() const {
  if (Game.NetworkGame == 0 && !History.Empty()) {
    const TGame& last = History.Entries().back().Game;
    if (last.Moves.size() > Game.Moves.size()) return last;
  }
  return Game;
}

std::size_t TGameFlow::ShownPly() const { return review_ ? review_->Moves.size() : Game.Moves.size(); }

void TGameFlow::EndReview() {
  if (!review_) return;
  review_.reset();
  View().Show(&Game);
  std::vector<TSquare> marked;
  for (auto move = Game.Moves.rbegin(); move != Game.Moves.rend() && marked.empty(); ++move) marked = move->Path;
  View().SetLastMoveSquares(marked);
  window_.Board->Repaint();
}

void TGameFlow::ShowPly(std::size_t ply) {
  const TGame& line = Line();
  if (ply > line.Moves.size() || ply == ShownPly()) return;
  ForgetHint();
  if (Game.NetworkGame == 0 && !Game.Review && MayGoBackOrForth()) {
    const auto& entries = History.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].Game.Moves.size() == ply) {
        EndReview();
        Restore(History.GoTo(i));
        KeepGame();
        Changed();
        return;
      }
  }
  if (ply == Game.Moves.size()) {
    EndReview();
    Changed();
    return;
  }
  // Only looked at: the same game, its later moves not yet made.
  TGame shown = GameOfRecord(RecordOfGame(line), ply);
  shown.MyTurn = 0;
  shown.Review = true;
  review_ = std::move(shown);
  View().Show(&*review_);
  std::vector<TSquare> marked;
  if (ply > 0) marked = line.Moves[ply - 1].Path;
  View().SetLastMoveSquares(marked);
  window_.Board->Repaint();
  Changed();
}
