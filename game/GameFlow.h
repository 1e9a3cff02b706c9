#pragma once
// The game flow: owns the game session and shows it. Every move, whoever
// makes it, goes into the session through TGame::Play; what happened is then
// drawn on the board view, written to the status bar, announced to a screen
// reader and, at the end of a game, told in a box. The flow also starts new
// games, runs the computer's turn, keeps the history for Undo and Redo, and
// searches hints. It talks to the window only through TGameWindow.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ComputerOpponent.h"
#include "Game.h"
#include "GameHistory.h"
#include "GameWindow.h"
#include "RecordText.h"

class TGameFlow {
 public:
  TGameFlow(QObject* receiver, TGameWindow window);
  ~TGameFlow();

  TGame Game;
  TGameHistory History;
  const TGameWindow& Window() const { return window_; }
  TBoardView& View() const { return *window_.View; }

  // A network game sends each local move to the partner through this.
  std::function<void(const TMove&)> SendToPartner;
  // After the game changed (a move, Undo, Redo, a new or opened game): the
  // window shows the move list and the game's level and rule.
  std::function<void()> GameChanged;

  // --- Starting games and choosing (the run's choices outlast a game)
  void NewComputerGame();
  void NewNetworkGame(TGame::TRole role);
  void SetLevel(TLevel level) { Game.Level = level; }
  void SetHomeCornerRule(bool on);

  // --- Moves
  // The local player's move, checked by the caller; then the computer's turn
  // or the move sent to the partner.
  void PlayLocalMove(const TMove& move);
  // The computer's turn after the player's move.
  void ComputerMove();
  void ApplyComputerReply(const TComputerReply& reply);
  // The partner's move, checked by the network layer; `finalText` is status
  // panel 0 afterwards.
  void ApplyPartnerMove(const TMove& move, const QString& finalText);
  // A search still running (the master's turn, a hint) is stopped.
  void CancelComputer();
  bool ComputerThinking() const { return computer_.Thinking(); }

  // --- The strip beside the board
  void ShowNote(const QString& text);  // a square's two numbers kept on one line
  void Say(const QString& text);       // shown beside the board and announced
  void ShowMoveCount();

  // --- Undo, Redo
  void Undo();
  void Redo();
  bool MayGoBackOrForth() const;
  void UpdateMoveMenu();  // Undo, Redo and Hint enabled exactly when they can act
  void StartGameHistory();
  void RecordGamePosition(bool replied);

  // --- Hint: the move the master would make for the player, marked and said
  void Hint();
  bool HintMayAct() const;
  void ShowHint(const TMasterReply& reply);
  void ForgetHint();  // a hint being searched is dropped, a hint shown is taken away

  // --- Records
  // The record's game in place of this one, shown at its last position; an
  // unfinished game against the computer goes on, any other is for review.
  // A bad record raises an error and changes nothing.
  void OpenRecord(const TRecordText& record, bool resumed = false);
  // The game against the computer kept for the next start, after every move.
  void KeepGame();
  // At start: an unfinished game kept from the last run comes back.
  void ResumeKeptGame();

  // --- The move list: the game's moves, those Redo can bring back included
  const TGame& Line() const;
  std::size_t ShownPly() const;  // how many of the line's moves the board shows
  // Shows the position after `ply` moves: in a game against the computer, a
  // position where the player was to move becomes the game again, as Undo
  // would make it; any other position is only looked at.
  void ShowPly(std::size_t ply);
  bool Reviewing() const { return review_.has_value(); }
  void EndReview();  // the board shows the game again

 private:
  void Changed();
  void ShowOpponentMove(TPlayed played, TMover mover);
  void ReportRuleLoss(TMover mover);
  void Restore(const THistoryEntry& entry);
  void StartMoveCount();

  QObject* receiver_;
  TGameWindow window_;
  TComputerOpponent computer_;
  TMasterThinker hint_;
  int warnedAtMove_ = -1;  // the local move count the warning was last announced at
  std::optional<TGame> review_;  // a past position looked at from the move list
  bool keepFailed_ = false;      // keeping the game failed once: told once a run
};
