// Mouse events on the board: the local player's moves. The keyboard plays
// through the same steps.
#include "Announce.h"
#include "GameState.h"
#include "HomeCornerLoss.h"
#include "LastMoves.h"
#include "Marks.h"
#include "MasterTurn.h"
#include "MoveAnimation.h"
#include "MoveChecks.h"
#include "Outcome.h"
#include "BoardGeometry.h"
#include "Rendering.h"
#include "Screen.h"
#include "SquareWords.h"
#include "Unit1.h"

namespace {
// Where a click would move the selected piece.
bool IsTarget(TSquare square) { return HasSelection() && CanMove(Selected, square); }
}  // namespace

void TForm1::PaintBox1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // A click during a slide first shows the move as it ends.
  FinishMoveAnimation();
  ForgetHint();
  LeaveKeyboardPlay();
  PlaySquare(PixelToSquare(X, Y));
}

void TForm1::PlaySquare(TSquare square) {
  if (MyTurn != 1) return;
  if (!OnBoard(square)) return;
  TCanvas& window = PaintBox1->Canvas();
  const ShortInt cell = Board[square.Column][square.Row];

  if (cell == MySide && Selected == square) {
    Selected = {0, 0};
    ShowPiece(window, square, WhiteMask, WhitePiece);
    return;
  }
  if (cell == MySide && !HasSelection()) {
    Selected = square;
    ShowPiece(window, square, WhiteMask, WhiteSelected);
    return;
  }
  if (!IsTarget(square)) return;

  Board[Selected.Column][Selected.Row] = 0;
  Board[square.Column][square.Row] = MySide;
  ShowPiece(window, square, WhiteMask, WhitePiece);
  ShowEmpty(window, Selected, WhiteMask);
  MarkLastMove(window, MoveSquares(Selected, square));
  RecordLocalMove({Selected.Column, Selected.Row, square.Column, square.Row});
  //: Said when the player has moved; %1: the move, e.g. "4 3 to 4 4"
  Announce(PaintBox1, tr("You: %1").arg(MoveText(LastLocalMove)));

  // A move that fills a target corner is the end test's to judge.
  const TGameEnd end = CheckGameEnd();
  if (end.Over != 0) {
    ReportOutcome(*StatusBar1, end.Outcome);
    MyTurn = 0;
  } else {
    JudgeHomeCornerRule(MySide);
  }
  ShowMoveCount();

  // The turn passes on even after the last move: the peer must still see it,
  // and the computer's turn stops by itself at a finished game.
  if (NetworkGame == 1) {
    SendMove(Selected.Column, Selected.Row, square.Column, square.Row);
    Selected = {0, 0};
    // Lost by the rule, nobody waits for the partner any more: the loss stays shown.
    if (HomeCornerLoser == 0) {
      StatusBar1->SetPanelText(0, tr("Waiting for oponent move "));
      Screen.SetScreenCursor(crPlayBusy);
    }
    MyTurn = 0;
  } else {
    ComputerMove();
    Selected = {0, 0};
    // A finished game can be taken back too; the computer made no reply.
    if (end.Over != 0 || HomeCornerLoser != 0) RecordGamePosition(false);
  }
}

void TForm1::PaintBox1MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
  const TSquare square = PixelToSquare(X, Y);
  StatusBar1->SetPanelText(1, QStringLiteral("%1  %2").arg(square.Column).arg(square.Row));

  // The busy cursor stays while the computer thinks.
  if (ComputerThinking == 1) return;
  // Over the selected piece itself the arrow shows: a click there puts it down.
  const bool refused = HasSelection() && square != Selected && !IsTarget(square);
  Screen.SetScreenCursor(refused ? crPlayNo : crPlayArrow);
}
