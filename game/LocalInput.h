#pragma once
// The local player's hands on the board: mouse clicks, the pointer, and the
// keys (the keyboard cursor, clicks on its square, typed moves and what the
// player may ask). A key that plays goes through the very steps of the
// matching click.
#include <QString>

#include "Board.h"

class TGameFlow;

class TLocalInput {
 public:
  explicit TLocalInput(TGameFlow& flow) : flow_(flow) {}

  void MouseUp(int x, int y);
  void MouseMove(int x, int y);
  // True when the board used the key.
  bool KeyDown(int key, Qt::KeyboardModifiers shift, const QString& text);
  void FocusIn();

  void PlaySquare(TSquare square);  // the steps of a click on `square`
  void PlayKeySquare(TSquare square);  // a click by key, its outcome told
  void CancelKeyboardMove();           // Escape
  void LeaveKeyboardPlay();            // a click on the board: the keyboard's marks go

  // The digits of a move being typed on the board, at most three between keys.
  QString TypedDigits;

 private:
  bool IsTarget(TSquare square) const;
  TGameFlow& flow_;
};
