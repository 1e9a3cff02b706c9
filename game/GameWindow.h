#pragma once
// What of the main window the game flow shows itself on: the board view, the
// status bar, the strip beside the board and the menu items whose state
// follows the game. The window fills it in; nothing in game/ or net/ knows
// the window itself.
#include <functional>

class QLabel;
class TBoardView;
class TMenuItem;
class TPaintBox;
class TStatusBar;

struct TGameWindow {
  TBoardView* View = nullptr;
  TPaintBox* Board = nullptr;
  TStatusBar* Status = nullptr;
  QLabel* Note = nullptr;       // beside the board: what the keyboard said last
  QLabel* MoveCount = nullptr;  // below it: moves and the home-corner warning
  TMenuItem* Undo = nullptr;
  TMenuItem* Redo = nullptr;
  TMenuItem* Hint = nullptr;
  TMenuItem* AnimateMoves = nullptr;  // checked: the other side's moves slide
  // Lays the strip out for the rule's setting: with the rule off the notes
  // have the whole strip.
  std::function<void()> PlaceStrip;
};
