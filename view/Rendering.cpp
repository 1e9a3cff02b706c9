// The board's pictures and the drawing steps of the board view.
#include <algorithm>

#include "BoardView.h"

#include "BuildFacts.h"
#include "Game.h"

namespace {
void Free(TBitmap*& picture) {
  delete picture;
  picture = nullptr;
}

void Load(TBitmap*& picture, const char* file) {
  Free(picture);
  picture = new TBitmap;
  picture->LoadFromFile(QString::fromLatin1(file));
}
}  // namespace

void DrawMaskedPicture(TCanvas& canvas, QPoint at, const TBitmap* mask, const TBitmap* picture) {
  canvas.CopyMode = cmSrcAnd;
  if (mask) canvas.Draw(at.x(), at.y(), *mask);
  canvas.CopyMode = cmSrcPaint;
  if (picture) canvas.Draw(at.x(), at.y(), *picture);
  canvas.CopyMode = cmSrcCopy;
}

// In the order the window has always loaded them; a missing file stops here
// with its error, and the pictures loaded so far stay.
void TBoardView::LoadPictures() {
  BoardImage = new TBitmap;
  BlackPiece = new TBitmap;
  WhitePiece = new TBitmap;
  BlackMask = new TBitmap;
  WhiteMask = new TBitmap;
  BlackSelected = new TBitmap;
  WhiteSelected = new TBitmap;
  BufferImage = new TBitmap;
  BufferImage->SetSize(330, 330);

  BoardImage->LoadFromFile(QString::fromLatin1(ArtworkFile::Board));
  WhitePiece->LoadFromFile(QString::fromLatin1(ArtworkFile::WhitePiece));
  BlackPiece->LoadFromFile(QString::fromLatin1(ArtworkFile::BlackPiece));
  WhiteMask->LoadFromFile(QString::fromLatin1(ArtworkFile::WhiteMask));
  BlackMask->LoadFromFile(QString::fromLatin1(ArtworkFile::BlackMask));
  WhiteSelected->LoadFromFile(QString::fromLatin1(ArtworkFile::WhiteSelected));
  BlackSelected->LoadFromFile(QString::fromLatin1(ArtworkFile::BlackSelected));
}

void TBoardView::LoadMarkPictures() {
  const std::pair<TBitmap**, const char*> marks[] = {{&MarkPicture, ArtworkFile::LastMoveMark},
                                                     {&MarkMask, ArtworkFile::LastMoveMarkMask},
                                                     {&HintPicture, ArtworkFile::HintMark},
                                                     {&HintMask, ArtworkFile::HintMarkMask}};
  for (const auto& [picture, file] : marks) {
    try {
      Load(*picture, file);
    } catch (const std::exception&) {
      Free(*picture);
      *picture = new TBitmap;  // empty: the mark is not drawn
    }
  }
}

void TBoardView::FreePictures() {
  for (TBitmap** picture : {&BoardImage, &BlackPiece, &WhitePiece, &BlackMask, &WhiteMask, &BlackSelected,
                            &WhiteSelected, &BufferImage, &MarkPicture, &MarkMask, &HintPicture, &HintMask})
    Free(*picture);
}

bool TBoardView::PicturesAt2x() const {
  for (const TBitmap* picture : {BoardImage, WhitePiece, BlackPiece, WhiteMask, BlackMask, WhiteSelected})
    if (!picture || !picture->HasImageAt2x()) return false;
  return true;
}

void TBoardView::DrawPiece(Byte column, Byte row, ShortInt side) {
  if (!BufferImage) return;
  const QPoint at = SquareToPixel(column, row);
  if (side == 1) DrawMaskedPicture(BufferImage->Canvas(), at, WhiteMask, WhitePiece);
  if (side == -1) DrawMaskedPicture(BufferImage->Canvas(), at, BlackMask, BlackPiece);
}

void TBoardView::DrawSelection(TSquare square) {
  if (!BufferImage) return;
  DrawMaskedPicture(BufferImage->Canvas(), SquareToPixel(square.Column, square.Row), WhiteMask, WhiteSelected);
}

void TBoardView::RedrawBuffer() {
  if (!BufferImage) return;
  TCanvas& buffer = BufferImage->Canvas();
  if (BoardImage && !BoardImage->Empty()) {
    buffer.Draw(0, 0, *BoardImage);
  } else {
    // No board picture: start from plain white, so that pieces of an earlier
    // position do not linger under the new one.
    buffer.Brush.Color = Qt::white;
    buffer.Pen.Color = Qt::white;
    buffer.FillRect(Rect(0, 0, BufferImage->Width(), BufferImage->Height()));
  }
  if (!game_) return;
  const TGame& game = *game_;
  for (Byte c = 1; c <= 8; ++c)
    for (Byte r = 1; r <= 8; ++r) {
      if (game.Board[c][r] == game.MySide) DrawPiece(c, r, game.MySide);
      if (game.Board[c][r] == -game.MySide) DrawPiece(c, r, ShortInt(-game.MySide));
    }
  if (game.Selected.Column != 0 && game.Selected.Row != 0) DrawSelection(game.Selected);
}

void TBoardView::PaintBoard(TCanvas& window) {
  // A slide still under way is overtaken by the whole picture.
  FinishMoveAnimation();
  // The buffer is composed at the window's resolution.
  if (BufferImage) BufferImage->KeepImageAt2x(!window.ImageAt2x().isNull());
  RedrawBuffer();
  if (BufferImage) DrawMarks(BufferImage->Canvas());
  window.Brush.Color = Qt::black;
  window.FillRect(Rect(0, 0, 330, 330));
  window.CopyMode = cmSrcPaint;
  if (BufferImage) window.Draw(0, 0, *BufferImage);
  window.CopyMode = cmSrcCopy;
}

void TBoardView::ShowPiece(TCanvas& window, TSquare square, const TBitmap* mask, const TBitmap* picture) {
  FinishMoveAnimation();
  DrawMaskedPicture(window, SquareToPixel(square.Column, square.Row), mask, picture);
  KeepMarks(window, square);
}

void TBoardView::ShowEmpty(TCanvas& window, TSquare square, const TBitmap* mask) {
  FinishMoveAnimation();
  const QPoint at = SquareToPixel(square.Column, square.Row);
  window.CopyMode = cmSrcAnd;
  if (mask) window.Draw(at.x(), at.y(), *mask);
  window.CopyMode = cmSrcPaint;
  if (BoardImage)
    window.CopyRect(Rect(at.x(), at.y(), at.x() + SquareSize, at.y() + SquareSize), BoardImage->Canvas(),
                    Rect(at.x(), at.y(), at.x() + SquareSize, at.y() + SquareSize));
  KeepMarks(window, square);
}

void TBoardView::ShowOpponentMove(const std::vector<TSquare>& way, bool slide) {
  if (way.size() < 2 || !box_) return;
  const TSquare from = way.front(), to = way.back();
  auto draw = [this, from, to, way] {
    TCanvas& window = box_->Canvas();
    ShowPiece(window, to, BlackMask, BlackPiece);
    ShowEmpty(window, from, BlackMask);
    MarkLastMove(window, way);
  };
  if (slide)
    AnimateMove(BlackMask, BlackPiece, way, draw);
  else
    draw();
}

bool TBoardView::MoveKeyCursor(TSquare square) {
  const TSquare to{Byte(std::clamp<int>(square.Column, 1, 8)), Byte(std::clamp<int>(square.Row, 1, 8))};
  // A screen reader speaks the square each time it gets the focus: only a
  // move, or the frame's first showing, gives it the focus again.
  const bool moved = to != KeyCursor || KeyCursorShown != 1;
  KeyCursor = to;
  KeyCursorShown = 1;
  if (box_) box_->SetFocusFrame(SquareRect(KeyCursor));
  return moved;
}

void TBoardView::HideKeyCursor() {
  KeyCursorShown = 0;
  if (box_) box_->SetFocusFrame(QRect());
}
