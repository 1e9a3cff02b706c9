// The board on the window, checked pixel by pixel against pictures composed
// here straight from the files with plain AND and OR (support/Composition.h).
#include "BoardView.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"

namespace {

// Width and height of the board area in pixels. QImage comparison takes size into account, so the
// blank pictures made below must use this size too.
constexpr int Side = 330;

class View : public FormFixture {
 protected:
  TPaintBox& Box() { return *Form().PaintBox1; }
  // The reference follows whatever is drawn later. A test that compares with an earlier state has
  // to take a copy first.
  const QImage& Shown() { return Box().KeptImage(); }
};

TEST(SquareToPixelTest, GivesTheTopLeftPixelOfEachSquare) {
  // Squares are 38 pixels apart after a margin of 13. Columns run left to right but rows run from
  // the bottom up, so row 3 lies at 13 + 5 * 38 = 203.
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
  EXPECT_EQ(Shown(), pictures.Position(G().Board));

  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      const bool white = c <= 4 && r <= 3;
      const bool black = c >= 5 && r >= 6;
      const QImage square = SquareOf(Shown(), c, r);
      // The comparison works both ways: the 24 home squares must differ from the bare board and
      // the other 40 must match it exactly.
      EXPECT_EQ(square != SquareOf(pictures.board, c, r), white || black) << c << "," << r;
    }

  // A paint request of the window system gives the same.
  Box().repaint();
  EXPECT_EQ(Shown(), pictures.Position(G().Board));
}

TEST_F(View, ASelectedPieceSurvivesARepaint) {
  const Pictures pictures;
  // The click starts a game and clears Selected, so the selection has to be set after it.
  Form().Compom1->Click();
  G().Selected = {2, 2};
  // This draws straight onto the window with no repaint. Selected was set to the same square, so a
  // later repaint has to arrive at the same picture.
  Form1->View->ShowPiece(Box().Canvas(), G().Selected, Form1->View->WhiteMask, Form1->View->WhiteSelected);
  EXPECT_EQ(Shown(), pictures.Position(G().Board, G().Selected));
  // Without this check the test could pass with a selected picture that looks just like the plain
  // one.
  ASSERT_NE(SquareOf(Shown(), 2, 2), SquareOf(pictures.Position(G().Board), 2, 2));

  Box().repaint();  // the window uncovered
  EXPECT_EQ(Shown(), pictures.Position(G().Board, G().Selected));
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(G().Board, G().Selected));
}

TEST_F(View, SquareUpdatesAgreeWithAFullRepaint) {
  const Pictures pictures;
  Form().Compom1->Click();
  TCanvas& window = Box().Canvas();

  // Picking a piece up and putting it down again.
  Form1->View->ShowPiece(window, {4, 3}, Form1->View->WhiteMask, Form1->View->WhiteSelected);
  EXPECT_EQ(Shown(), pictures.Position(G().Board, {4, 3}));
  // The mask cuts the square out before the plain picture goes in, so nothing of the selected
  // picture may shine through.
  Form1->View->ShowPiece(window, {4, 3}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  EXPECT_EQ(Shown(), pictures.Position(G().Board));
  EXPECT_EQ(window.CopyMode, cmSrcCopy);

  // The player's move, then the computer's: ShowEmpty leaves SRCPAINT behind,
  // which the next ShowPiece must not be misled by.
  MovePiece(G().Board, 4, 3, 4, 4);
  Form1->View->ShowPiece(window, {4, 4}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  Form1->View->ShowEmpty(window, {4, 3}, Form1->View->WhiteMask);
  EXPECT_EQ(window.CopyMode, cmSrcPaint);
  MovePiece(G().Board, 5, 6, 5, 5);
  Form1->View->ShowPiece(window, {5, 5}, Form1->View->BlackMask, Form1->View->BlackPiece);
  Form1->View->ShowEmpty(window, {5, 6}, Form1->View->BlackMask);
  // Composed once, after both moves, because the board does not change again before the last
  // comparison.
  const QImage expected = pictures.Position(G().Board);
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(SquareOf(Shown(), 4, 3), SquareOf(pictures.board, 4, 3)) << "the square left is empty";
  EXPECT_EQ(SquareOf(Shown(), 5, 6), SquareOf(pictures.board, 5, 6));

  Box().Repaint();
  EXPECT_EQ(Shown(), expected);
}

TEST_F(View, OnlyPiecesOfEitherSideAreDrawn) {
  const Pictures pictures;
  ClearBoard(G().Board);
  Form1->View->RedrawBuffer();
  // A deep copy is needed, since the calls below draw into this same buffer.
  const QImage empty = Form1->View->BufferImage->Image().copy();
  ASSERT_EQ(empty, pictures.board);
  // Only 1 and -1 stand for pieces. Zero, values beyond them and the reach mark must leave the
  // buffer untouched.
  for (ShortInt side : {ShortInt(0), ShortInt(2), ShortInt(-2), ReachMark}) {
    Form1->View->DrawPiece(3, 3, side);
    EXPECT_EQ(Form1->View->BufferImage->Image(), empty) << int(side);
  }
  for (ShortInt side : {ShortInt(1), ShortInt(-1)}) {
    // Puts the bare board back before each side, so that the second piece is not drawn over the
    // first.
    Form1->View->BufferImage->Canvas().Draw(0, 0, *Form1->View->BoardImage);
    Form1->View->DrawPiece(3, 3, side);
    EXPECT_EQ(Form1->View->BufferImage->Canvas().CopyMode, cmSrcCopy);
    // DrawPiece takes the side as an argument and is called before the board holds it. The cell is
    // filled only to compose the expected picture, then cleared for the next pass.
    G().Board[3][3] = side;
    EXPECT_EQ(Form1->View->BufferImage->Image(), pictures.Position(G().Board)) << int(side);
    G().Board[3][3] = 0;
  }
}

TEST_F(View, TheBlackSelectedPictureIsNeverDrawn) {
  const Pictures pictures;
  Form1->View->BlackSelected->SetSize(Side, Side);  // all white: it would show wherever drawn
  Form().Compom1->Click();
  G().Selected = {1, 2};
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(G().Board, G().Selected));
}

TEST_F(View, WithoutTheBoardPictureAnOldPositionDoesNotLinger) {
  TBitmap* const board = Form1->View->BoardImage;
  TBitmap noBoard;
  // The real picture must be put back before noBoard goes out of scope, or the form would be left
  // with a pointer to a dead object.
  Form1->View->BoardImage = &noBoard;
  Box().Repaint();
  const QImage before = Shown().copy();
  MovePiece(G().Board, 4, 3, 4, 4);
  Box().Repaint();
  Form1->View->BoardImage = board;

  QImage white(38, 38, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_NE(SquareOf(before, 4, 3), white);
  // No board picture covers the old contents here, so the square just left is blank only if the
  // repaint clears the buffer first.
  EXPECT_EQ(SquareOf(Shown(), 4, 3), white);
  EXPECT_EQ(SquareOf(Shown(), 4, 4), SquareOf(before, 4, 3));
}

class ViewWithMissingFiles : public View {
 protected:
  // Leaves the form unstarted, so that each test can set up its ModalWatcher and then name the
  // missing files in Start.
  void SetUp() override {}
};

TEST_F(ViewWithMissingFiles, AMissingSelectedPictureDrawsNothing) {
  ModalWatcher watcher;
  // This picture is loaded after the board, the pieces and the masks, so those are all present and
  // only the selected pictures stay empty.
  Start({"FigW_S.bmp"});
  const Pictures pictures;
  ASSERT_TRUE(Form1->View->WhiteSelected->Empty());
  Form().Compom1->Click();
  G().Selected = {1, 1};
  Box().Repaint();
  EXPECT_EQ(Shown(), pictures.Position(G().Board, G().Selected, false)) << "only the mask's cut-out shows";
  Form1->View->ShowPiece(Box().Canvas(), {2, 1}, Form1->View->WhiteMask, Form1->View->WhiteSelected);
  EXPECT_EQ(SquareOf(Shown(), 2, 1), SquareOf(pictures.Position(G().Board, {2, 1}, false), 2, 1));
}

TEST_F(ViewWithMissingFiles, WithNoPicturesAtAllTheBoardAreaIsBlank) {
  ModalWatcher watcher;
  // The board picture is loaded first, and loading stops at the first failure, so all seven
  // pictures stay empty.
  Start({"Chessb.bmp"});
  ASSERT_EQ(watcher.boxes.size(), 1u);
  Form().Compom1->Click();
  QImage white(Side, Side, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(Shown(), white);
  MovePiece(G().Board, 4, 3, 4, 4);
  Form1->View->ShowPiece(Box().Canvas(), {4, 4}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  // With an empty mask and empty pictures, neither the piece nor the emptied square may leave a
  // trace on the white area.
  Form1->View->ShowEmpty(Box().Canvas(), {4, 3}, Form1->View->WhiteMask);
  EXPECT_EQ(Shown(), white);
}

}  // namespace
