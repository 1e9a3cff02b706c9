// Mouse events on the board: the local player's moves. The keyboard plays
// through the same steps.
#include "LocalInput.h"

#include "BoardView.h"
#include "GameFlow.h"
#include "PaintBox.h"
#include "Screen.h"
#include "StatusBar.h"

// Where a click would move the selected piece.
bool TLocalInput::IsTarget(TSquare square) const {
  const TGame& game = flow_.Game;
  return game.HasSelection() && game.CanMove(game.Selected, square);
}

void TLocalInput::MouseUp(int x, int y) {
  // A click during a slide first shows the move as it ends.
  flow_.View().FinishMoveAnimation();
  flow_.ForgetHint();
  LeaveKeyboardPlay();
  PlaySquare(PixelToSquare(x, y));
}

void TLocalInput::PlaySquare(TSquare square) {
  TGame& game = flow_.Game;
  if (game.MyTurn != 1 || flow_.Reviewing()) return;
  if (!OnBoard(square)) return;
  TBoardView& view = flow_.View();
  TCanvas& window = view.Box().Canvas();
  const ShortInt cell = game.Board[square.Column][square.Row];

  if (cell == game.MySide && game.Selected == square) {
    game.Selected = {0, 0};
    view.ShowPiece(window, square, view.WhiteMask, view.WhitePiece);
    return;
  }
  if (cell == game.MySide && !game.HasSelection()) {
    game.Selected = square;
    view.ShowPiece(window, square, view.WhiteMask, view.WhiteSelected);
    return;
  }
  if (!IsTarget(square)) return;
  flow_.PlayLocalMove({game.Selected.Column, game.Selected.Row, square.Column, square.Row});
}

void TLocalInput::MouseMove(int x, int y) {
  const TSquare square = PixelToSquare(x, y);
  flow_.Window().Status->SetPanelText(1, QStringLiteral("%1  %2").arg(square.Column).arg(square.Row));

  // The busy cursor stays while the computer thinks.
  if (flow_.ComputerThinking()) return;
  // Over the selected piece itself the arrow shows: a click there puts it down.
  const TGame& game = flow_.Game;
  const bool refused = game.HasSelection() && square != game.Selected && !IsTarget(square);
  Screen.SetScreenCursor(refused ? crPlayNo : crPlayArrow);
}

void TLocalInput::LeaveKeyboardPlay() {
  flow_.View().HideKeyCursor();
  TypedDigits.clear();
  flow_.ShowNote(QString());
}
