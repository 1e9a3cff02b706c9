#pragma once
// The board on the window: the pictures it is drawn from, the off-screen
// composition, the drawing steps that update single squares, the marks of
// the last move and of a hint, the keyboard's square and a move sliding
// along its way. It shows one game (set with Show) and never changes it.
//
// A full repaint composes the position off-screen in BufferImage; square
// updates draw single squares straight onto the window's canvas.
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "Bitmap.h"
#include "Board.h"
#include "BoardGeometry.h"
#include "Canvas.h"
#include "PaintBox.h"

struct TGame;

// A move shown travelling: about this long a hop; a longer chain hops
// faster, so that no move takes longer than MaxMoveAnimationMs.
constexpr int HopAnimationMs = 150;
constexpr int MaxMoveAnimationMs = 1200;

// A masked sprite at `at`: the mask (SRCAND) blackens the shape, the picture
// (SRCPAINT) fills it; SRCCOPY afterwards. A missing picture draws nothing.
void DrawMaskedPicture(TCanvas& canvas, QPoint at, const TBitmap* mask, const TBitmap* picture);

class TBoardView {
 public:
  explicit TBoardView(TPaintBox* box);
  ~TBoardView();
  TBoardView(const TBoardView&) = delete;
  TBoardView& operator=(const TBoardView&) = delete;

  // The game drawn from now on; the caller keeps it alive.
  void Show(const TGame* game) { game_ = game; }
  const TGame* Game() const { return game_; }
  TPaintBox& Box() { return *box_; }

  // The pictures, loaded at start-up (LoadPictures raises a file error when
  // one is missing) and freed when the window closes.
  TBitmap* BoardImage = nullptr;
  TBitmap* BufferImage = nullptr;
  TBitmap* WhitePiece = nullptr;
  TBitmap* BlackPiece = nullptr;
  TBitmap* WhiteMask = nullptr;
  TBitmap* BlackMask = nullptr;
  TBitmap* WhiteSelected = nullptr;
  TBitmap* BlackSelected = nullptr;
  TBitmap* MarkPicture = nullptr;
  TBitmap* MarkMask = nullptr;
  TBitmap* HintPicture = nullptr;
  TBitmap* HintMask = nullptr;
  void LoadPictures();
  // The marks are no part of the game the program has always been, so a
  // missing or broken file is not an error: that mark is never drawn.
  void LoadMarkPictures();
  void FreePictures();
  // Whether every picture the board is drawn from was loaded at 2x too.
  bool PicturesAt2x() const;

  // --- Composition and window steps
  void DrawPiece(Byte column, Byte row, ShortInt side);  // onto BufferImage
  void DrawSelection(TSquare square);                     // onto BufferImage
  void RedrawBuffer();
  void PaintBoard(TCanvas& window);  // the paint handler's steps
  void ShowPiece(TCanvas& window, TSquare square, const TBitmap* mask, const TBitmap* picture);
  void ShowEmpty(TCanvas& window, TSquare square, const TBitmap* mask);
  // The other side's move, already in the game, drawn: at once or sliding
  // along `way` (source, landings, target), then marked.
  void ShowOpponentMove(const std::vector<TSquare>& way, bool slide);

  // --- Marks
  // Whether the last move's marks show; switching redraws the marked squares.
  void ShowLastMoveMarks(TCanvas& window, bool show);
  bool LastMoveMarksShown() const { return marksShown_; }
  // The last move's squares in place of the ones before; redraws the squares
  // that change. With the marks off only the squares are kept.
  void MarkLastMove(TCanvas& window, const std::vector<TSquare>& squares);
  void SetLastMoveSquares(const std::vector<TSquare>& squares) { lastMove_ = squares; }
  const std::vector<TSquare>& LastMoveSquares() const { return lastMove_; }
  // The squares of a suggested move; empty takes the marks away.
  void MarkHint(TCanvas& window, const std::vector<TSquare>& squares);
  const std::vector<TSquare>& HintSquares() const { return hint_; }
  void ForgetMarks();  // without drawing: a new game
  bool ShowsLastMoveMark(TSquare square) const;
  bool ShowsHintMark(TSquare square) const;
  void DrawMarks(TCanvas& canvas);
  // After a window step on `square`: a marked square is drawn afresh from the
  // game with its mark; unmarked squares are left as the step drew them.
  void KeepMarks(TCanvas& window, TSquare square);

  // --- The keyboard's square: its frame shows only once a key was used on
  // the board, so that a game played with the mouse looks as it always has.
  TSquare KeyCursor{1, 1};  // always a square of the board
  Byte KeyCursorShown = 0;
  // Puts the cursor on `square` (kept on the board) and shows its frame. True
  // when the screen reader's focus should follow.
  bool MoveKeyCursor(TSquare square);
  void HideKeyCursor();

  // --- A move sliding: only the window's picture is involved; the game has
  // changed at once. `finish` is the move's own drawing steps, run at the end,
  // so the board ends exactly as the move draws it without the slide.
  void AnimateMove(const TBitmap* mask, const TBitmap* picture, const std::vector<TSquare>& way,
                   std::function<void()> finish);
  // Ends a slide at once: the window is put back as it was before it and the
  // move's steps run. Every drawing step and every input calls it first.
  void FinishMoveAnimation();
  bool MoveAnimationRunning() const { return slide_ != nullptr; }

 struct TSlide;  // what a slide under way keeps

 private:
  void RedrawSquare(TCanvas& window, TSquare square);
  void Remark(TCanvas& window, const std::vector<TSquare>& before, const std::vector<TSquare>& after);
  void NextFrame();
  bool LastMoveMarkOn(TSquare square) const;
  bool HintMarkOn(TSquare square) const;
  void DrawMarksOf(TCanvas& canvas, TSquare square);

  QPointer<TPaintBox> box_;
  const TGame* game_ = nullptr;
  bool marksShown_ = false;
  std::vector<TSquare> lastMove_;
  std::vector<TSquare> hint_;
  std::unique_ptr<TSlide> slide_;
};
