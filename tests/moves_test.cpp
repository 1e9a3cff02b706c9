// How moves show beyond the plain square updates: the last move's marks, the
// slide of the computer's moves, and the two Settings items that switch them.
#include <QAccessible>
#include <QKeyEvent>
#include <QTest>
#include <set>
#include <utility>

#include "BoardAccessible.h"
#include "JumpPath.h"
#include "BoardView.h"
#include "Settings.h"
#include "SquareWords.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"
#include "support/Thinking.h"

namespace {

QPoint MiddleOf(int column, int row) { return Corner(column, row) + QPoint(19, 19); }

using Squares = std::vector<TSquare>;

// Source, each landing, target: worked out from the rules' path.
Squares WayOf(const TMove& move) {
  Squares way{{move.FromColumn, move.FromRow}};
  Squares path = JumpPath(G().Board, {move.FromColumn, move.FromRow}, {move.ToColumn, move.ToRow});
  if (path.empty()) path.push_back({move.ToColumn, move.ToRow});
  way.insert(way.end(), path.begin(), path.end());
  return way;
}

SquareSet AsSet(const Squares& squares) {
  SquareSet set;
  for (const TSquare& s : squares) set.insert({s.Column, s.Row});
  return set;
}

SquareSet DifferingSquares(const QImage& a, const QImage& b, int scale = 1) {
  SquareSet differ;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (SquareOf(a, c, r, scale) != SquareOf(b, c, r, scale)) differ.insert({c, r});
  return differ;
}

// A position where white's piece on 1 1 can chain six jumps to 7 7 and the
// computer still has moves of its own.
void PutChain() {
  ClearBoard(G().Board);
  Put(G().Board, {{1, 1}, {3, 2}, {5, 4}, {7, 6}}, 1);
  Put(G().Board, {{2, 1}, {4, 3}, {6, 5}, {8, 1}}, -1);
}

class ShownMoves : public FormFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {
    FormFixture::TearDown();
    SetSettingOn(SettingKey::ShowLastMove, false);
    SetSettingOn(SettingKey::AnimateMoves, false);
  }
  void StartWith(bool marks, bool animate, const QStringList& leaveOut = {}) {
    SetSettingOn(SettingKey::ShowLastMove, marks);
    SetSettingOn(SettingKey::AnimateMoves, animate);
    Start(leaveOut);
    pictures = Pictures();  // from the run folder the window reads
  }
  void Click(int column, int row) { ClickBoard(MiddleOf(column, row).x(), MiddleOf(column, row).y()); }
  void Play(int fromColumn, int fromRow, int toColumn, int toRow) {
    Click(fromColumn, fromRow);
    Click(toColumn, toRow);
  }
  // A game against the computer from a position of the test's own.
  void StartFrom(const std::function<void()>& put) {
    Form().Compom1->Click();
    put();
    Form().PaintBox1->Repaint();
  }
  QImage Kept() { return Form().PaintBox1->KeptImage().copy(); }
  bool WaitForSlide() { return QTest::qWaitFor([] { return !Form1->View->MoveAnimationRunning(); }, 5000); }

  Pictures pictures{1};
};

// --- Marks -----------------------------------------------------------------

// The player's step, jump and chain, each seen while the computer thinks, then
// the computer's reply: exactly the squares of the move differ from the board
// without marks, and carry the mark over what a full repaint draws.
TEST_F(ShownMoves, MarksShowExactlyTheSquaresOfTheLastMove) {
  StartWith(true, false);
  const struct {
    const char* what;
    std::function<void()> put;
    TMove move;
    size_t squares;
  } cases[] = {
      {"a step", [] { SetupBoard(G().Board); }, {4, 3, 4, 4}, 2},
      {"a jump", [] { SetupBoard(G().Board); }, {4, 2, 4, 4}, 2},
      {"a chain", PutChain, {1, 1, 7, 7}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFrom(c.put);
    QImage seen, unmarked;
    {
      WhileThinking thinking(Form(), [&] {
        seen = Kept();
        unmarked = pictures.Position(G().Board);
      });
      Play(c.move.FromColumn, c.move.FromRow, c.move.ToColumn, c.move.ToRow);
      ASSERT_EQ(thinking.seen, 1);
    }
    EXPECT_EQ(G().LastLocalMove, c.move);
    const Squares way = WayOf(c.move);
    EXPECT_EQ(way.size(), c.squares);
    EXPECT_EQ(DifferingSquares(seen, unmarked), AsSet(way)) << "the player's move";
    EXPECT_EQ(seen, pictures.Marked(unmarked, way));

    // The reply moves the marks.
    const Squares reply = WayOf(G().LastOpponentMove);
    EXPECT_EQ(DifferingSquares(Kept(), pictures.Position(G().Board)), AsSet(reply)) << "the computer's move";
    EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), reply));
    // And a full repaint draws the same.
    Form().PaintBox1->Repaint();
    EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), reply));
  }
}

// The window steps on marked squares, in the orders the game uses them: a
// piece arriving on or leaving a marked square keeps its mark, a selected
// piece on one too, and a mark that moves on leaves nothing behind.
TEST_F(ShownMoves, SquareStepsNeverLeaveAnOldMarkNorWipeACurrentOne) {
  StartWith(true, false);
  Form().Compom1->Click();
  TCanvas& window = Form().PaintBox1->Canvas();
  auto expect = [&](const Squares& marked, TSquare selected, const char* what) {
    EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board, selected), marked)) << what;
  };
  MovePiece(G().Board, 4, 3, 4, 4);
  Form1->View->ShowPiece(window, {4, 4}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  Form1->View->ShowEmpty(window, {4, 3}, Form1->View->WhiteMask);
  Form1->View->MarkLastMove(window, {{4, 3}, {4, 4}});
  expect({{4, 3}, {4, 4}}, {}, "a step marked");

  MovePiece(G().Board, 4, 2, 4, 3);
  Form1->View->ShowPiece(window, {4, 3}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  Form1->View->ShowEmpty(window, {4, 2}, Form1->View->WhiteMask);
  expect({{4, 3}, {4, 4}}, {}, "a piece onto a marked square");
  Form1->View->MarkLastMove(window, {{4, 2}, {4, 3}});
  expect({{4, 2}, {4, 3}}, {}, "the marks moved on");

  G().Selected = {4, 3};
  Form1->View->ShowPiece(window, {4, 3}, Form1->View->WhiteMask, Form1->View->WhiteSelected);
  expect({{4, 2}, {4, 3}}, {4, 3}, "a marked piece selected");
  G().Selected = {0, 0};
  MovePiece(G().Board, 4, 3, 5, 3);
  Form1->View->ShowPiece(window, {5, 3}, Form1->View->WhiteMask, Form1->View->WhitePiece);
  Form1->View->ShowEmpty(window, {4, 3}, Form1->View->WhiteMask);
  expect({{4, 2}, {4, 3}}, {}, "a marked piece moved off");
  Form1->View->MarkLastMove(window, {});
  expect({}, {}, "no marks");
  EXPECT_EQ(Kept(), pictures.Position(G().Board));
}

TEST_F(ShownMoves, UncheckedDrawsNoMarkAndSwitchingRedrawsAtOnce) {
  StartWith(false, false);
  EXPECT_FALSE(Form().ShowLastMove1->Checked());
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  EXPECT_EQ(Kept(), pictures.Position(G().Board)) << "no mark";
  EXPECT_EQ(SquareName(*Form1->View, {5, 5}), QStringLiteral("5 5, black piece"));

  Form().ShowLastMove1->Click();
  EXPECT_TRUE(Form().ShowLastMove1->Checked());
  EXPECT_TRUE(SettingOn(SettingKey::ShowLastMove, false)) << "remembered";
  EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), Squares{{5, 7}, {5, 5}}));
  EXPECT_EQ(SquareName(*Form1->View, {5, 5}), QStringLiteral("5 5, black piece, last move"));
  EXPECT_EQ(SquareName(*Form1->View, {5, 7}), QStringLiteral("5 7, empty, last move"));
  EXPECT_EQ(SquareName(*Form1->View, {5, 6}), QStringLiteral("5 6, black piece"));

  Form().ShowLastMove1->Click();
  EXPECT_FALSE(SettingOn(SettingKey::ShowLastMove, true));
  EXPECT_EQ(Kept(), pictures.Position(G().Board)) << "the marks are gone without a trace";
}

TEST_F(ShownMoves, NewGameHasNoMarks) {
  StartWith(true, false);
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  Form().Compom1->Click();
  EXPECT_EQ(Kept(), pictures.Position(G().Board));
}

// Without the mark pictures the game starts as it always did, with no box,
// and simply draws no marks.
TEST_F(ShownMoves, MissingMarkPicturesDrawNoMarksAndShowNoBox) {
  ModalWatcher boxes;
  StartWith(true, false, {QStringLiteral("Mark.bmp"), QStringLiteral("Mark@2x.bmp")});
  QTest::qWait(50);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" | ").toStdString();
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  EXPECT_EQ(Kept(), pictures.Position(G().Board));
  EXPECT_EQ(SquareName(*Form1->View, {5, 5}), QStringLiteral("5 5, black piece"));
}

// The settings are read when the window is made, so they outlive a restart.
TEST_F(ShownMoves, SettingsSurviveARestart) {
  StartWith(true, true);
  EXPECT_TRUE(Form().ShowLastMove1->Checked());
  EXPECT_TRUE(Form().AnimateMoves1->Checked());
  Form().AnimateMoves1->Click();
  Form().ShowLastMove1->Click();
  EXPECT_FALSE(Form().AnimateMoves1->Checked());
  FormFixture::TearDown();
  Start();
  EXPECT_FALSE(Form().ShowLastMove1->Checked());
  EXPECT_FALSE(Form().AnimateMoves1->Checked());
  Form().AnimateMoves1->Click();
  FormFixture::TearDown();
  Start();
  EXPECT_TRUE(Form().AnimateMoves1->Checked());
  EXPECT_FALSE(Form().ShowLastMove1->Checked());
}

// --- Animation -------------------------------------------------------------

// The same game with and without the slide ends in the same picture, texts
// and announcements; the slide only adds pictures in between.
TEST_F(ShownMoves, SlideEndsInTheImageOfTheMoveDrawnAtOnce) {
  for (const bool marks : {false, true}) {
    SCOPED_TRACE(marks ? "marks on" : "marks off");
    std::vector<QImage> images[2];
    std::vector<QStringList> texts[2];
    QStringList heardTexts[2];
    for (const bool animate : {false, true}) {
      StartWith(marks, animate);
      AnnouncementRecorder heard;
      Form().Compom1->Click();
      for (const TMove& move : {TMove{4, 3, 4, 4}, TMove{4, 2, 4, 3}, TMove{3, 3, 3, 4}}) {
        QImage thinking;
        {
          WhileThinking look(Form(), [&] { thinking = Kept(); });
          Play(move.FromColumn, move.FromRow, move.ToColumn, move.ToRow);
        }
        texts[animate].push_back({Form().StatusBar1->PanelText(0), Form().StatusBar1->PanelText(2)});
        EXPECT_EQ(Form1->View->MoveAnimationRunning(), animate);
        if (animate) {
          const TSquare target{G().LastOpponentMove.ToColumn, G().LastOpponentMove.ToRow};
          EXPECT_EQ(SquareOf(Kept(), target.Column, target.Row), SquareOf(thinking, target.Column, target.Row))
              << "the piece is still on its way";
        }
        ASSERT_TRUE(WaitForSlide());
        images[animate].push_back(Kept());
      }
      heardTexts[animate] = heard.Texts();
      TearDown();
    }
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(heardTexts[0], heardTexts[1]) << "a slide says nothing of its own";
    EXPECT_EQ(heardTexts[1].size(), 6);
  }
}

// A click during the slide first ends it, then counts as the click it is.
TEST_F(ShownMoves, ClickKeyOrCommandDuringTheSlideEndsItFirst) {
  StartWith(true, true);
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  Click(4, 4);
  EXPECT_FALSE(Form1->View->MoveAnimationRunning());
  EXPECT_EQ(G().Selected, (TSquare{4, 4})) << "and the click selected the piece";
  EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board, {4, 4}), WayOf(G().LastOpponentMove)));
  Click(4, 4);

  Play(4, 2, 4, 3);
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  QTest::keyClick(Form().PaintBox1, Qt::Key_Right);
  EXPECT_FALSE(Form1->View->MoveAnimationRunning()) << "a key";
  EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), WayOf(G().LastOpponentMove)));

  Play(3, 3, 3, 4);
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  Form().Beginner1->Click();
  EXPECT_FALSE(Form1->View->MoveAnimationRunning()) << "a menu command";
  EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), WayOf(G().LastOpponentMove)));

  Play(2, 3, 2, 4);
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  Form().PaintBox1->Repaint();
  EXPECT_FALSE(Form1->View->MoveAnimationRunning()) << "a full repaint";
  EXPECT_EQ(Kept(), pictures.Marked(pictures.Position(G().Board), WayOf(G().LastOpponentMove)));
}

TEST_F(ShownMoves, UncheckedDrawsTheMoveAtOnce) {
  StartWith(false, false);
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  EXPECT_FALSE(Form1->View->MoveAnimationRunning());
  EXPECT_EQ(Kept(), pictures.Position(G().Board));
}

// In between, the piece is seen on its way.
TEST_F(ShownMoves, ASlideShowsThePieceBetweenItsSquares) {
  StartWith(false, true);
  Form().Compom1->Click();
  Play(4, 3, 4, 4);
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  // 5 7 to 5 5: one hop over 5 6. Somewhere on the way the piece covers
  // neither square alone: the picture differs from both ends.
  const QImage after = pictures.Position(G().Board);
  bool between = false;
  while (Form1->View->MoveAnimationRunning() && !between) {
    QTest::qWait(10);
    between = Form1->View->MoveAnimationRunning() && SquareOf(Kept(), 5, 6) != SquareOf(after, 5, 6);
  }
  EXPECT_TRUE(between) << "the piece passed over 5 6";
  ASSERT_TRUE(WaitForSlide());
  EXPECT_EQ(Kept(), pictures.Position(G().Board));
}

}  // namespace
