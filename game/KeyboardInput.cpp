// Keys on the board: the keyboard cursor, clicks on its square, typed moves
// and what the player may ask. A key that plays goes through the very steps
// of the matching click.
#include "Announce.h"
#include "BoardAccessible.h"
#include "BoardView.h"
#include "GameFlow.h"
#include "LocalInput.h"
#include "MenuItem.h"
#include "MoveChecks.h"
#include "PaintBox.h"
#include "SquareWords.h"
#include "StatusBar.h"

namespace {
// Where each key takes the keyboard cursor; MoveKeyCursor keeps it on the board.
TSquare Stay(TSquare at) { return at; }
TSquare Left(TSquare at) { return {Byte(at.Column - 1), at.Row}; }
TSquare Right(TSquare at) { return {Byte(at.Column + 1), at.Row}; }
TSquare Up(TSquare at) { return {at.Column, Byte(at.Row + 1)}; }
TSquare Down(TSquare at) { return {at.Column, Byte(at.Row - 1)}; }
TSquare RowStart(TSquare at) { return {1, at.Row}; }
TSquare RowEnd(TSquare at) { return {8, at.Row}; }

enum TTypedMove { Ends, Edits };  // what a key does to a move being typed

struct TBoardKey {
  int Key;
  TTypedMove TypedMove;
  TSquare (*CursorTo)(TSquare at);
  void (*Action)(TLocalInput& input, TGameFlow& flow, TSquare at);  // none: the key only moves the cursor
};
}  // namespace

bool TLocalInput::KeyDown(int Key, Qt::KeyboardModifiers Shift, const QString& Text) {
  TGameFlow& flow = flow_;
  TBoardView& view = flow.View();
  // A key during a slide first shows the move as it ends.
  view.FinishMoveAnimation();
  // Undo and Redo as from the menu, which says whether they may act.
  if (Key == Qt::Key_Z && (Shift & Qt::ControlModifier) && !(Shift & (Qt::AltModifier | Qt::MetaModifier))) {
    flow.UpdateMoveMenu();
    if (Shift & Qt::ShiftModifier)
      flow.Window().Redo->Click();
    else
      flow.Window().Undo->Click();
    return true;
  }
  // Menu shortcuts and the window's own keys are not the board's.
  if (Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;

  // The board's keys, one line each; the actions are the window's own steps.
  static constexpr auto Click = [](TLocalInput& input, TGameFlow& flow, TSquare at) {
    const QString refusal = flow.Reviewing() ? ReviewRefusal() : ClickRefusal(flow.Game, flow.ComputerThinking(), at);
    input.PlayKeySquare(at);
    flow.Say(refusal);
  };
  static const TBoardKey Keys[] = {
      {Qt::Key_Left, Ends, Left, nullptr},
      {Qt::Key_Right, Ends, Right, nullptr},
      {Qt::Key_Up, Ends, Up, nullptr},
      {Qt::Key_Down, Ends, Down, nullptr},
      {Qt::Key_Home, Ends, RowStart, nullptr},
      {Qt::Key_End, Ends, RowEnd, nullptr},
      {Qt::Key_Space, Ends, Stay, Click},
      {Qt::Key_Return, Ends, Stay, Click},
      {Qt::Key_Enter, Ends, Stay, Click},
      {Qt::Key_Escape, Edits, Stay, [](TLocalInput& input, TGameFlow&, TSquare) { input.CancelKeyboardMove(); }},
      {Qt::Key_Backspace, Edits, Stay,
       [](TLocalInput& input, TGameFlow& flow, TSquare) {
         input.TypedDigits.chop(1);
         flow.Say(input.TypedDigits.isEmpty() ? QString() : TypedMoveText(input.TypedDigits));
       }},
      {Qt::Key_L, Ends, Stay,
       [](TLocalInput&, TGameFlow& flow, TSquare) {
         const TGame& game = flow.Game;
         flow.Say(LastMovesText(game.LastLocalMove, game.LastOpponentMove, game.NetworkGame == 1));
       }},
      {Qt::Key_P, Ends, Stay, [](TLocalInput&, TGameFlow& flow, TSquare) { flow.Say(PiecesText(flow.Game)); }},
      {Qt::Key_H, Ends, Stay, [](TLocalInput&, TGameFlow& flow, TSquare) { flow.Window().Hint->Click(); }},
      {Qt::Key_S, Ends, Stay,
       [](TLocalInput&, TGameFlow& flow, TSquare) {
         QStringList panels;
         const TStatusBar& status = *flow.Window().Status;
         for (int panel : {0, 2})
           if (!status.PanelText(panel).isEmpty()) panels << status.PanelText(panel);
         flow.Say(StatusBarText(panels));
       }},
  };

  const bool digit = Text.size() == 1 && Text[0] >= QChar('0') && Text[0] <= QChar('9');
  const TBoardKey* used = nullptr;
  for (const TBoardKey& key : Keys)
    if (key.Key == Key) used = &key;
  if (!used && !digit) return false;
  // Any key of the board's takes a hint away; H then asks afresh.
  flow.ForgetHint();

  // Any key used here shows where the keyboard is; what it said last goes, and
  // a key that is no part of a typed move ends that move.
  const TSquare at = view.KeyCursor;
  flow.Say(QString());
  if (!digit && (!used || used->TypedMove == Ends)) TypedDigits.clear();
  if (view.MoveKeyCursor(used ? used->CursorTo(at) : at)) BoardFocusMoved(view);
  if (used) {
    if (used->Action) used->Action(*this, flow, at);
    return true;
  }

  TypedDigits += Text;
  if (TypedDigits.size() < DigitsOfAMove) {
    flow.ShowNote(TypedMoveText(TypedDigits));
    return true;
  }
  const TMove move{Byte(TypedDigits[0].digitValue()), Byte(TypedDigits[1].digitValue()),
                   Byte(TypedDigits[2].digitValue()), Byte(TypedDigits[3].digitValue())};
  TypedDigits.clear();
  const QString refusal =
      flow.Reviewing() ? ReviewRefusal() : TypedMoveRefusal(flow.Game, flow.ComputerThinking(), move);
  if (!refusal.isEmpty()) {
    flow.Say(refusal);
    return true;
  }
  const TSquare from{move.FromColumn, move.FromRow};
  if (!flow.Game.HasSelection()) PlaySquare(from);
  PlaySquare({move.ToColumn, move.ToRow});
  return true;
}

// Escape: a typed move goes first, then the piece that is picked up.
void TLocalInput::CancelKeyboardMove() {
  if (!TypedDigits.isEmpty()) {
    TypedDigits.clear();
    flow_.Say(TypedMoveCancelledText());
  } else if (flow_.Game.HasSelection()) {
    PlayKeySquare(flow_.Game.Selected);
  }
}

// A screen reader does not speak the new name of the square it is on, so a
// piece picked up or put down by key is told; a move tells itself.
void TLocalInput::PlayKeySquare(TSquare square) {
  const TSquare before = flow_.Game.Selected;
  const std::size_t moves = flow_.Game.Moves.size();
  PlaySquare(square);
  if (flow_.Game.Selected != before && flow_.Game.Moves.size() == moves)
    Announce(flow_.Window().Board, SquareName(flow_.View(), square));
}

void TLocalInput::FocusIn() { BoardFocusMoved(flow_.View()); }
