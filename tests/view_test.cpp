// The board on the window, checked pixel by pixel against pictures composed
// here straight from the files with plain AND and OR (support/Composition.h).
#include "GameState.h"
#include "Rendering.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"

namespace {

constexpr int Side = 330;

class View : public FormFixture {
 protected:
  TPaintBox& Box() { return *Form().PaintBox1; }
  const QImage& Shown() { return Box().KeptImage(); }
};

TEST(SquareToPixelTest, GivesTheTopLeftPixelOfEachSquare) {
  const int x[] = {13, 51, 89, 127, 165, 203, 241, 279};
  const int y[] = {279, 241, 203, 165, 127, 89, 51, 13};
  for (Byte i = 1; i <= 8; ++i) {
    EXPECT_EQ(SquareToPixel(i, 1).x(), x[i - 1]) << int(i);
    EXPECT_EQ(SquareToPixel(1, i).y(), y[i - 1]) << int(i);
  }
  EXPECT_EQ(SquareToPixel(1, 1), QPoint(13, 279));
  EXPECT_EQ(SquareToPixel(8, 8), QPoint(279, 13));
  EXPECT_EQ(SquareToPixel(4, 3), QPoint(127, 203));
}

TEST_F(View, TheStartingPositionShowsBothHomeCornersAndNothingElse) {
  const Pictures pictures;
  ASSERT_EQ(Shown().size(), QSize(Side, Side));
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position());

  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      const bool white = c <= 4 && r <= 3;
      const bool black = c >= 5 && r >= 6;
      const QImage square = SquareOf(Shown(), c, r);
      EXPECT_EQ(square != SquareOf(pictures.board, c, r), white || black) << c << "," << r;
    }

  // A paint request of the window system gives the same.
  Box().repaint();
  EXPECT_EQ(Shown(), pictures.Position());
}

TEST_F(View, ASelectedPieceSurvivesARepaint) {
  const Pictures pictures;
  Form().Compom1->Click();
  Selected = {2, 2};
  ShowPiece(Box().Canvas(), Selected, WhiteMask, WhiteSelected);
  EXPECT_EQ(Shown(), pictures.Position(Selected));
  ASSERT_NE(SquareOf(Shown(), 2, 2), SquareOf(pictures.Position(), 2, 2));

  Box().repaint();  // the window uncovered
  EXPECT_EQ(Shown(), pictures.Position(Selected));
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(Selected));
}

TEST_F(View, SquareUpdatesAgreeWithAFullRepaint) {
  const Pictures pictures;
  Form().Compom1->Click();
  TCanvas& window = Box().Canvas();

  // Picking a piece up and putting it down again.
  ShowPiece(window, {4, 3}, WhiteMask, WhiteSelected);
  EXPECT_EQ(Shown(), pictures.Position({4, 3}));
  ShowPiece(window, {4, 3}, WhiteMask, WhitePiece);
  EXPECT_EQ(Shown(), pictures.Position());
  EXPECT_EQ(window.CopyMode, cmSrcCopy);

  // The player's move, then the computer's: ShowEmpty leaves SRCPAINT behind,
  // which the next ShowPiece must not be misled by.
  MovePiece(4, 3, 4, 4);
  ShowPiece(window, {4, 4}, WhiteMask, WhitePiece);
  ShowEmpty(window, {4, 3}, WhiteMask);
  EXPECT_EQ(window.CopyMode, cmSrcPaint);
  MovePiece(5, 6, 5, 5);
  ShowPiece(window, {5, 5}, BlackMask, BlackPiece);
  ShowEmpty(window, {5, 6}, BlackMask);
  const QImage expected = pictures.Position();
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(SquareOf(Shown(), 4, 3), SquareOf(pictures.board, 4, 3)) << "the square left is empty";
  EXPECT_EQ(SquareOf(Shown(), 5, 6), SquareOf(pictures.board, 5, 6));

  Box().Repaint();
  EXPECT_EQ(Shown(), expected);
}

TEST_F(View, OnlyPiecesOfEitherSideAreDrawn) {
  const Pictures pictures;
  ClearBoard();
  RedrawBuffer();
  const QImage empty = BufferImage->Image().copy();
  ASSERT_EQ(empty, pictures.board);
  for (ShortInt side : {ShortInt(0), ShortInt(2), ShortInt(-2), ReachMark}) {
    DrawPiece(3, 3, side);
    EXPECT_EQ(BufferImage->Image(), empty) << int(side);
  }
  for (ShortInt side : {ShortInt(1), ShortInt(-1)}) {
    BufferImage->Canvas().Draw(0, 0, *BoardImage);
    DrawPiece(3, 3, side);
    EXPECT_EQ(BufferImage->Canvas().CopyMode, cmSrcCopy);
    Board[3][3] = side;
    EXPECT_EQ(BufferImage->Image(), pictures.Position()) << int(side);
    Board[3][3] = 0;
  }
}

TEST_F(View, TheBlackSelectedPictureIsNeverDrawn) {
  const Pictures pictures;
  BlackSelected->SetSize(Side, Side);  // all white: it would show wherever drawn
  Form().Compom1->Click();
  Selected = {1, 2};
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(Selected));
}

TEST_F(View, WithoutTheBoardPictureAnOldPositionDoesNotLinger) {
  TBitmap* const board = BoardImage;
  TBitmap noBoard;
  BoardImage = &noBoard;
  Box().Repaint();
  const QImage before = Shown().copy();
  MovePiece(4, 3, 4, 4);
  Box().Repaint();
  BoardImage = board;

  QImage white(38, 38, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_NE(SquareOf(before, 4, 3), white);
  EXPECT_EQ(SquareOf(Shown(), 4, 3), white);
  EXPECT_EQ(SquareOf(Shown(), 4, 4), SquareOf(before, 4, 3));
}

class ViewWithMissingFiles : public View {
 protected:
  void SetUp() override {}
};

TEST_F(ViewWithMissingFiles, AMissingSelectedPictureDrawsNothing) {
  ModalWatcher watcher;
  Start({"FigW_S.bmp"});
  const Pictures pictures;
  ASSERT_TRUE(WhiteSelected->Empty());
  Form().Compom1->Click();
  Selected = {1, 1};
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(Selected, false)) << "only the mask's cut-out shows";
  ShowPiece(Box().Canvas(), {2, 1}, WhiteMask, WhiteSelected);
  EXPECT_EQ(SquareOf(Shown(), 2, 1), SquareOf(pictures.Position({2, 1}, false), 2, 1));
}

TEST_F(ViewWithMissingFiles, WithNoPicturesAtAllTheBoardAreaIsBlank) {
  ModalWatcher watcher;
  Start({"Chessb.bmp"});
  ASSERT_EQ(watcher.boxes.size(), 1u);
  Form().Compom1->Click();
  QImage white(Side, Side, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(Shown(), white);
  MovePiece(4, 3, 4, 4);
  ShowPiece(Box().Canvas(), {4, 4}, WhiteMask, WhitePiece);
  ShowEmpty(Box().Canvas(), {4, 3}, WhiteMask);
  EXPECT_EQ(Shown(), white);
}

}  // namespace
