// The marks over whole squares of the board: the squares of the last move
// (source, every landing of a jump chain, target), and the squares of a
// suggested move. Their pictures are drawn over a square like a piece and
// never cover one. The marks are part of what the board shows: a full repaint
// draws them, and a square redrawn by a window step gets its mark back.
#include <algorithm>

#include "BoardView.h"
#include "Game.h"

namespace {
bool Contains(const std::vector<TSquare>& squares, TSquare square) {
  return std::find(squares.begin(), squares.end(), square) != squares.end();
}

bool Usable(const TBitmap* picture, const TBitmap* mask) {
  return picture && mask && !picture->Empty() && !mask->Empty();
}
}  // namespace

bool TBoardView::LastMoveMarkOn(TSquare square) const {
  return marksShown_ && Usable(MarkPicture, MarkMask) && Contains(lastMove_, square);
}
bool TBoardView::HintMarkOn(TSquare square) const { return Usable(HintPicture, HintMask) && Contains(hint_, square); }

void TBoardView::DrawMarksOf(TCanvas& canvas, TSquare square) {
  const QPoint at = SquareToPixel(square.Column, square.Row);
  if (LastMoveMarkOn(square)) DrawMaskedPicture(canvas, at, MarkMask, MarkPicture);
  if (HintMarkOn(square)) DrawMaskedPicture(canvas, at, HintMask, HintPicture);
}

// One square as a full repaint would compose it: the board picture, the
// piece on it (the selected picture if it is the selected one), its marks.
void TBoardView::RedrawSquare(TCanvas& window, TSquare square) {
  const QPoint at = SquareToPixel(square.Column, square.Row);
  const TRect area = Rect(at.x(), at.y(), at.x() + SquareSize, at.y() + SquareSize);
  window.CopyMode = cmSrcCopy;
  if (BoardImage && !BoardImage->Empty()) {
    window.CopyRect(area, BoardImage->Canvas(), area);
  } else {
    window.Brush.Color = Qt::white;
    window.Pen.Color = Qt::white;
    window.FillRect(area);
  }
  if (game_) {
    const TGame& game = *game_;
    const ShortInt cell = game.Board[square.Column][square.Row];
    if (game.MySide != 0 && cell == game.MySide)
      DrawMaskedPicture(window, at, WhiteMask, game.Selected == square ? WhiteSelected : WhitePiece);
    else if (game.MySide != 0 && cell == -game.MySide)
      DrawMaskedPicture(window, at, BlackMask, BlackPiece);
  }
  DrawMarksOf(window, square);
}

// Redraws every square of either list whose marks differ between them.
void TBoardView::Remark(TCanvas& window, const std::vector<TSquare>& before, const std::vector<TSquare>& after) {
  std::vector<TSquare> changed;
  for (const auto* list : {&before, &after})
    for (const TSquare& square : *list)
      if (Contains(before, square) != Contains(after, square) && !Contains(changed, square))
        changed.push_back(square);
  // Each redraw tells the screen reader through the paint box's change handler.
  for (const TSquare& square : changed) RedrawSquare(window, square);
}

void TBoardView::ShowLastMoveMarks(TCanvas& window, bool show) {
  if (marksShown_ == show) return;
  marksShown_ = show;
  for (const TSquare& square : lastMove_) RedrawSquare(window, square);
}

void TBoardView::MarkLastMove(TCanvas& window, const std::vector<TSquare>& squares) {
  const std::vector<TSquare> before = lastMove_;
  lastMove_ = squares;
  if (marksShown_) Remark(window, before, lastMove_);
}

void TBoardView::MarkHint(TCanvas& window, const std::vector<TSquare>& squares) {
  const std::vector<TSquare> before = hint_;
  hint_ = squares;
  Remark(window, before, hint_);
}

void TBoardView::ForgetMarks() {
  lastMove_.clear();
  hint_.clear();
}

bool TBoardView::ShowsLastMoveMark(TSquare square) const { return LastMoveMarkOn(square); }

bool TBoardView::ShowsHintMark(TSquare square) const { return HintMarkOn(square); }

void TBoardView::DrawMarks(TCanvas& canvas) {
  for (const auto* list : {&lastMove_, &hint_})
    for (const TSquare& square : *list)
      if (list == &lastMove_ || !Contains(lastMove_, square)) DrawMarksOf(canvas, square);
}

void TBoardView::KeepMarks(TCanvas& window, TSquare square) {
  if (LastMoveMarkOn(square) || HintMarkOn(square)) RedrawSquare(window, square);
}
