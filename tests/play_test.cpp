// Playing on the real main window: clicks and pointer moves on the board,
// the computer's replies, the end of a game.
#include <QMouseEvent>
#include <climits>
#include <optional>
#include <vector>

#include "Legality.h"
#include "Outcome.h"
#include "BoardView.h"
#include "Screen.h"
#include "ComputerTurn.h"
#include "Search.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"

namespace {

// The tests compare these with the box texts by plain equality, so double spaces, punctuation and
// spelling must stay exactly as the form shows them.
const QString Winner = QStringLiteral("Congratulation,  You are Winner!!");
const QString Loser = QStringLiteral("Unfortunately,   You are Loser...");
const QString Draw = QStringLiteral("The Game ends in Draw...");

// Takes the pixel 19 right and 19 down from the square's top left corner, well inside its 38 by 38
// picture. For (4, 3) the corner is (127, 203), so the result is (146, 222). Rows count upward
// while y grows downward, so a higher row gives a smaller y.
QPoint Centre(int column, int row) { return SquareToPixel(Byte(column), Byte(row)) + QPoint(19, 19); }

// Cuts out one square so that two window images can be compared square by square. For (1, 1) the
// cut covers x 13 to 50 and y 279 to 316, the same pixels the pointer tests expect to count as
// that square.
QImage SquarePicture(const QImage& image, int column, int row) {
  return image.copy(QRect(SquareToPixel(Byte(column), Byte(row)), QSize(38, 38)));
}

// Records the text a label shows each time it is painted.
class PaintWitness : public QObject {
 public:
  // The label is borrowed and must outlive the witness, because the destructor calls it again to
  // take the filter off.
  explicit PaintWitness(QLabel* label) : label_(label) { label->installEventFilter(this); }
  ~PaintWitness() override { label_->removeEventFilter(this); }
  QStringList painted;

 protected:
  // Runs before the label handles the event, so the text noted is the one about to be drawn.
  // Returning false lets the paint go on; returning true would swallow it and leave the label
  // undrawn.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << label_->text();
    return false;
  }

 private:
  QLabel* label_;
};

// Shared ground for the tests below: a test starts a game from the menu or fills the Board by
// hand, sends clicks or pointer moves to PaintBox1, then reads the result from the globals behind
// G(), the status panels, the kept image and the message boxes. Those globals outlive a single
// test, so a test has to set the state it depends on.
class Play : public FormFixture {
 protected:
  // The watcher is made after the base fixture is up and dropped before it goes down, so it lives
  // only while the form fixture is in place.
  void SetUp() override {
    FormFixture::SetUp();
    watcher_ = std::make_unique<ModalWatcher>();
  }
  void TearDown() override {
    watcher_.reset();
    FormFixture::TearDown();
  }

  void ClickSquare(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = Centre(column, row);
    ClickBoard(at.x(), at.y(), button);
  }

  // Sends a move with no button held, in the box's own coordinates. sendEvent delivers before it
  // returns, so panel text and cursor can be checked on the next line. Points outside the box are
  // passed on unchanged, which the edge cases below use.
  void MovePointer(int x, int y) {
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, Form().PaintBox1->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form().PaintBox1, &move);
  }

  QString Panel(int index) { return Form().StatusBar1->PanelText(index); }

  // A position put on the Board by hand, shown as a game against the
  // computer with the local player to move.
  void ShowPosition() {
    G().Outcome = 0;  // a game still running
    G().MyTurn = 1;
    G().NetworkGame = 0;
    G().MySide = 1;
    G().Selected = {0, 0};
    Form().PaintBox1->Repaint();
  }

  // Returns a deep copy, so that a picture taken before a click keeps its pixels while the window
  // goes on painting.
  QImage Shown() { return Form().PaintBox1->KeptImage().copy(); }

  // The square updates left the window as a full repaint would draw it.
  void ExpectWindowMatchesBoard() {
    const QImage shown = Shown();
    Form().PaintBox1->Repaint();
    EXPECT_TRUE(shown == Form().PaintBox1->KeptImage()) << "square updates differ from a repaint";
  }

  // Holds the texts gathered since the watcher was made or its list last cleared. Tests that loop
  // over several endings clear it for each case, or boxes from the case before would be counted
  // too.
  QStringList Boxes() const { return watcher_->Texts(); }

  std::unique_ptr<ModalWatcher> watcher_;
};

// --- selecting and putting down ------------------------------------------

TEST_F(Play, ClickingAPieceTwiceSelectsAndPutsItDownWithEitherButton) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button);
    Form().Compom1->Click();
    const QImage plain = Shown();
    const TBoard before = G().Board;

    ClickSquare(4, 3, button);
    EXPECT_EQ(G().Selected, (TSquare{4, 3}));
    // The first click must change the square's picture, and the second must bring back the whole
    // window pixel for pixel. Together they show that the selection mark is drawn and also fully
    // removed.
    EXPECT_FALSE(SquarePicture(Shown(), 4, 3) == SquarePicture(plain, 4, 3));
    ExpectWindowMatchesBoard();

    ClickSquare(4, 3, button);
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));
    EXPECT_TRUE(Shown() == plain);
    EXPECT_EQ(G().Board, before);
    EXPECT_EQ(G().MyTurn, 1);
  }
}

// Covers clicks that must be ignored, with and without a piece picked up. A selected piece stays
// selected through a bad click: with (4, 3) held, a click on (1, 1) does not switch to that piece,
// and (4, 5) is refused because (4, 4) is empty and gives nothing to jump over.
TEST_F(Play, ClicksThatAreNoSelectionOrMoveChangeNothing) {
  struct Case {
    const char* name;
    std::optional<TSquare> first;  // a piece picked up beforehand
    QPoint click;
    TSquare selectedAfter;
  };
  const Case cases[] = {
      {"opponent piece", std::nullopt, Centre(5, 7), {0, 0}},
      {"opponent piece while selected", TSquare{4, 3}, Centre(5, 7), {4, 3}},
      {"other own piece while selected", TSquare{4, 3}, Centre(1, 1), {4, 3}},
      {"own neighbour while selected", TSquare{4, 3}, Centre(4, 2), {4, 3}},
      {"empty square, nothing selected", std::nullopt, Centre(5, 5), {0, 0}},
      {"empty square out of reach", TSquare{4, 3}, Centre(4, 5), {4, 3}},
      {"diagonal neighbour", TSquare{4, 3}, Centre(5, 4), {4, 3}},
      {"left margin beside (1, 1)", std::nullopt, QPoint(12, 300), {0, 0}},
      {"bottom margin below (1, 1)", std::nullopt, QPoint(30, 317), {0, 0}},
      {"left margin beside a target", TSquare{1, 3}, QPoint(6, 150), {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case removes the selection left by the one before; a held piece would
    // change what the next click means.
    Form().Compom1->Click();
    if (c.first) ClickSquare(c.first->Column, c.first->Row);
    const TBoard before = G().Board;
    const QImage shown = Shown();
    ClickBoard(c.click.x(), c.click.y());
    EXPECT_EQ(G().Selected, c.selectedAfter);
    EXPECT_EQ(G().Board, before);
    EXPECT_TRUE(Shown() == shown);
    EXPECT_EQ(G().MyTurn, 1);
    EXPECT_EQ(Panel(0), QString());
  }
  EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(Play, ClicksDoNothingBeforeAGameStarts) {
  // As the program starts: earlier tests in this process left the globals set.
  G().MyTurn = 0;
  G().Selected = {0, 0};
  const TBoard before = G().Board;
  ClickSquare(4, 3);
  ClickSquare(4, 4);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().Board, before);
}

// --- the computer's reply -------------------------------------------------

TEST_F(Play, OpeningAtBeginnerIsAnsweredAndDrawnSquareBySquare) {
  Form().Compom1->Click();
  const QImage start = Shown();
  // The search runs inside the second click, and by the time that click returns the panel already
  // reads "Your move....". The thinking text can therefore be caught only while it is being
  // painted.
  PaintWitness panel0(Form().StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel0")));

  ClickSquare(4, 3);
  ClickSquare(4, 4);

  EXPECT_TRUE(panel0.painted.contains(QStringLiteral("Waiting please ....i am thinking")))
      << "the thinking text is on screen while the search runs";
  // The Board is indexed column first, then row; 1 is the local player's piece, -1 the computer's
  // and 0 an empty square. The reply expected here is a jump from (5, 7) over the piece on (5, 6)
  // to (5, 5).
  EXPECT_EQ(G().Board[4][3], 0);
  EXPECT_EQ(G().Board[4][4], 1);
  EXPECT_EQ(G().Board[5][7], 0);
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_EQ(LevelDepth(G().Level), 3);
  EXPECT_EQ(Panel(0), QStringLiteral("Your move...."));
  EXPECT_EQ(Panel(2), QStringLiteral("Your Rating is= -5"));
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(Screen.ScreenCursor(), crPlayArrow);
  EXPECT_TRUE(Boxes().isEmpty());

  const QImage after = Shown();
  const SquareSet moved = {{4, 3}, {4, 4}, {5, 7}, {5, 5}};
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      const bool same = SquarePicture(after, c, r) == SquarePicture(start, c, r);
      // Checks both directions: the four squares the two moves touched must look different from
      // the start, and the other 60 must be identical. A leftover selection mark or a square not
      // redrawn would fail here.
      EXPECT_EQ(same, !moved.count({c, r})) << c << "," << r;
    }
  ExpectWindowMatchesBoard();
}

TEST_F(Play, LevelChosenMidGameSetsTheNextSearchDepthOnly) {
  struct Step {
    // A pointer to a form member, so that the table can name menu items without holding a form; it
    // is resolved against Form() when the step runs.
    TMenuItem* TForm1::*item;  // nullptr: every mark removed
    int depth;
  };
  const Step steps[] = {{&TForm1::Advanse1, 4}, {&TForm1::Beginner1, 3}, {nullptr, 3}};
  Form().Compom1->Click();
  ClickSquare(4, 3);
  ClickSquare(4, 4);
  ASSERT_EQ(G().Level, TLevel::Beginner);

  // Player's steps that stay legal whatever the computer answers at these depths.
  const TMove moves[] = {{3, 3, 3, 4}, {2, 3, 2, 4}, {1, 3, 1, 4}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(steps[i].depth);
    if (steps[i].item) {
      (Form().*steps[i].item)->Click();
    } else {
      for (TMenuItem* item : {Form().Beginner1, Form().Advanse1, Form().Profession1}) item->SetChecked(false);
    }
    // Taken after the level was chosen and before the player moves. It serves both as the position
    // to search from and as the base for counting changed squares.
    const TBoard before = G().Board;
    EXPECT_EQ(G().MyTurn, 1) << "choosing a level searches nothing";

    const TMove m = moves[i];
    // The fixed moves rely on the computer's earlier replies leaving these squares alone. Stopping
    // here tells a broken assumption apart from a wrong search depth.
    ASSERT_EQ(G().Board[m.FromColumn][m.FromRow], 1);
    ASSERT_EQ(G().Board[m.ToColumn][m.ToRow], 0);
    // The reply the level's depth gives after the player's move.
    TBoard played = before;
    MovePiece(played, m.FromColumn, m.FromRow, m.ToColumn, m.ToRow);
    // Runs the same search on a copy with the player's move already made, before the form does so
    // itself. The later comparison needs the search to give the same move for the same position
    // and depth.
    const TComputerReply expected = ChooseComputerMove(played, std::uint16_t(steps[i].depth));
    ClickSquare(m.FromColumn, m.FromRow);
    ClickSquare(m.ToColumn, m.ToRow);

    EXPECT_EQ(LevelDepth(G().Level), steps[i].depth);
    EXPECT_EQ(G().LastOpponentMove, expected.Move) << "the reply of the chosen depth's search";
    EXPECT_EQ(G().Board[m.ToColumn][m.ToRow], 1);
    int changed = 0;
    const TBoard after = G().Board;
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) changed += after[c][r] != before[c][r];
    // Each move empties one square and fills another, so two moves that share no square change
    // four. A restarted game or a missing reply would give a different count.
    EXPECT_EQ(changed, 4) << "the game went on from its position: one move each";
    EXPECT_EQ(G().MyTurn, 1);
  }
}

// The black piece on (8, 8) can step only to (7, 8) or (8, 7), both taken, and the squares behind
// them, (6, 8) and (8, 6), are taken as well, so no jump can land.
TEST_F(Play, ComputerWalledInGivesTheTurnBack) {
  // The lone black piece in its corner has no step and no jump.
  auto put = [](int whiteColumn, int whiteRow) {
    ClearBoard(G().Board);
    Put(G().Board, {{8, 8}}, -1);
    Put(G().Board, {{7, 8}, {8, 7}, {6, 8}, {8, 6}, {whiteColumn, whiteRow}}, 1);
  };
  // The helper is used twice: first to build the position expected after the player's step, then
  // to set the one the test starts from. The order matters, since each call clears the Board.
  put(1, 2);
  const TBoard expected = G().Board;
  put(1, 1);
  ShowPosition();

  ClickSquare(1, 1);
  ClickSquare(1, 2);

  EXPECT_EQ(G().Board, expected);
  EXPECT_EQ(Panel(0), QStringLiteral("The computer cannot move. Your move...."));
  EXPECT_EQ(Panel(2), QString());
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(Screen.ScreenCursor(), crPlayArrow);
  ExpectWindowMatchesBoard();

  // The player simply moves on.
  ClickSquare(1, 2);
  ClickSquare(1, 3);
  EXPECT_EQ(G().Board[1][3], 1);
  EXPECT_EQ(G().Board[8][8], -1);
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_TRUE(Boxes().isEmpty());
}

// --- the end of a game ----------------------------------------------------

TEST_F(Play, WinningMoveIsReportedAndTheComputerDoesNotAnswer) {
  ClearBoard(G().Board);
  PutWhiteNearlyHome(G().Board);
  Put(G().Board, {{5, 5}}, 1);
  Put(G().Board, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 5}},
      -1);
  ShowPosition();

  ClickSquare(5, 5);
  ClickSquare(5, 6);

  EXPECT_EQ(Boxes(), QStringList{Winner});
  EXPECT_EQ(Panel(0), QStringLiteral("You are Winner Today !!"));
  EXPECT_EQ(Panel(2), QString());
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().Board[5][5], 0);
  EXPECT_EQ(G().Board[5][6], 1);
  EXPECT_EQ(G().Board[1][5], -1) << "the computer made no move";
  EXPECT_EQ(G().Board[4][3], 0);
  ExpectWindowMatchesBoard();

  // The game is over for this side: further clicks do nothing.
  const TBoard over = G().Board;
  ClickSquare(5, 6);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().Board, over);
}

// Black's corner is full before the player moves, yet the end is reported only after that move.
// Going from (2, 6) to (2, 7) leaves white's corner open and loses; going from (4, 6) to (5, 6)
// fills it as well and draws.
TEST_F(Play, AfterTheComputerFilledItsCornerTheNextLocalMoveLosesOrDraws) {
  struct Case {
    const char* name;
    TMove move;
    QString box;
    QString panel;
  };
  const Case cases[] = {
      {"corner still open", {2, 6, 2, 7}, Loser, QStringLiteral("You are Loser  Today...")},
      {"corner filled too", {4, 6, 5, 6}, Draw, QStringLiteral("The Game ends in Draw...")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    watcher_->boxes.clear();
    ClearBoard(G().Board);
    PutWhiteNearlyHome(G().Board);
    Put(G().Board, {{c.move.FromColumn, c.move.FromRow}}, 1);
    PutBlackHome(G().Board);
    ShowPosition();
    // Puts back a neutral text, so that the message left by the case before cannot pass for the
    // one expected now.
    Form().StatusBar1->SetPanelText(0, QStringLiteral("Your move...."));

    ClickSquare(c.move.FromColumn, c.move.FromRow);
    ClickSquare(c.move.ToColumn, c.move.ToRow);

    EXPECT_EQ(Boxes(), QStringList{c.box});
    EXPECT_EQ(Panel(0), c.panel);
    EXPECT_EQ(G().MyTurn, 0);
    EXPECT_EQ(G().Board[c.move.ToColumn][c.move.ToRow], 1);
    EXPECT_EQ(G().Board[c.move.FromColumn][c.move.FromRow], 0);
  }
}

TEST_F(Play, TheComputerFillingItsCornerIsReportedOnlyAfterTheNextLocalMove) {
  struct Case {
    const char* name;
    TMove second;  // after the computer's move
    QString box;
  };
  const Case cases[] = {
      {"loses", {4, 6, 3, 6}, Loser},
      {"draws", {4, 6, 5, 6}, Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    watcher_->boxes.clear();
    ClearBoard(G().Board);
    PutWhiteNearlyHome(G().Board);
    Put(G().Board, {{3, 6}}, 1);
    PutBlackHome(G().Board);
    // Opens one gap in black's full corner and puts the missing piece on (4, 4), directly next to
    // it, so a single step to (4, 3) completes the corner.
    G().Board[4][3] = 0;
    Put(G().Board, {{4, 4}}, -1);
    ShowPosition();

    ClickSquare(3, 6);
    ClickSquare(4, 6);
    // The second move makes sense only if the computer has just filled the corner, so the test
    // stops here if it chose another move. At this point the game must still look like it is
    // running: no box, and the turn back with the player.
    ASSERT_EQ(G().Board[4][3], -1) << "the computer fills its corner";
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Panel(0), QStringLiteral("Your move...."));
    EXPECT_EQ(G().MyTurn, 1);

    ClickSquare(c.second.FromColumn, c.second.FromRow);
    ClickSquare(c.second.ToColumn, c.second.ToRow);
    EXPECT_EQ(Boxes(), QStringList{c.box});
    EXPECT_EQ(G().MyTurn, 0);
  }
}

// --- network hand-over ------------------------------------------------------

TEST_F(Play, NetworkMoveGivesUpTheTurnAndWaitsEvenAfterWinning) {
  struct Case {
    const char* name;
    bool winning;
  };
  for (const Case c : {Case{"ordinary move", false}, Case{"winning move", true}}) {
    SCOPED_TRACE(c.name);
    watcher_->boxes.clear();
    Form().Compom1->Click();
    if (c.winning) {
      ClearBoard(G().Board);
      PutWhiteNearlyHome(G().Board);
      Put(G().Board, {{5, 5}}, 1);
      Put(G().Board, {{1, 1}}, -1);
    }
    // ShowPosition would set NetworkGame back to 0, so this test sets the flag and repaints by
    // itself after the position is ready.
    G().NetworkGame = 1;
    Form().PaintBox1->Repaint();
    const TMove m = c.winning ? TMove{5, 5, 5, 6} : TMove{4, 3, 4, 4};
    const TBoard before = G().Board;

    ClickSquare(m.FromColumn, m.FromRow);
    ClickSquare(m.ToColumn, m.ToRow);

    // Built by hand from the two squares of the local move. Comparing whole boards then shows that
    // no other piece moved, which rules out a reply by the computer.
    TBoard expected = before;
    expected[m.FromColumn][m.FromRow] = 0;
    expected[m.ToColumn][m.ToRow] = 1;
    EXPECT_EQ(G().Board, expected) << "no computer reply";
    EXPECT_EQ(Boxes(), c.winning ? QStringList{Winner} : QStringList{});
    // Even after a win the panel shows the waiting text and not the winner's line used in a game
    // against the computer; the box alone reports the result.
    EXPECT_EQ(Panel(0), QStringLiteral("Waiting for oponent move "));
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));
    EXPECT_EQ(Screen.ScreenCursor(), crPlayBusy);
    EXPECT_EQ(G().MyTurn, 0);
    ExpectWindowMatchesBoard();
  }
}

// --- the pointer ------------------------------------------------------------

TEST_F(Play, PointerShowsTheSquareWhosePictureHoldsIt) {
  struct Case {
    int x, y;
    const char* text;
  };
  const Case cases[] = {
      {13, 316, "1  1"},   {50, 279, "1  1"},   {51, 278, "2  2"},   {12, 316, "0  1"},
      {13, 317, "1  0"},   {316, 13, "8  8"},   {317, 12, "9  9"},   {279, 13, "8  8"},
      {278, 51, "7  7"},   {6, 200, "0  4"},    {44, 200, "1  4"},   {82, 200, "2  4"},
      {311, 200, "8  4"},  {200, 279, "5  1"},  {0, 329, "0  0"},    {329, 0, "9  9"},
      {-40, 400, "0  0"},  {400, -40, "9  9"},  {127, 203, "4  3"},  {164, 165, "4  4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MovePointer(c.x, c.y);
    EXPECT_EQ(Panel(1), QString::fromLatin1(c.text)) << c.x << "," << c.y;
  }
}

// The last three cases meet at the top right corner of (4, 3): pixel (164, 203) still belongs to
// it, one pixel right is column 5 and one pixel up is row 4. Both neighbours are empty at the
// start, so nothing gets selected.
TEST_F(Play, ClickSelectsTheSquareWhosePictureHoldsThePointer) {
  struct Case {
    int x, y;
    TSquare selected;
  };
  const Case cases[] = {
      {13, 316, {1, 1}}, {50, 279, {1, 1}}, {12, 316, {0, 0}}, {13, 317, {0, 0}},
      {51, 241, {2, 2}}, {164, 203, {4, 3}}, {165, 203, {0, 0}}, {164, 202, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Form().Compom1->Click();
    ClickBoard(c.x, c.y);
    EXPECT_EQ(G().Selected, c.selected);
  }
}

// With nothing selected the arrow stays, whatever is under the pointer. With a piece held, the
// arrow marks its own square and legal targets: (3, 3) reaches (5, 3) by jumping over (4, 3),
// while (4, 3) cannot reach (4, 5) because (4, 4) is empty.
TEST_F(Play, CursorShowsWhereTheSelectedPieceMayGo) {
  struct Case {
    const char* name;
    std::optional<TSquare> selected;
    QPoint pointer;
    int cursor;
  };
  const Case cases[] = {
      {"nothing selected, own piece", std::nullopt, Centre(4, 3), crPlayArrow},
      {"nothing selected, empty square", std::nullopt, Centre(6, 3), crPlayArrow},
      {"step to an empty square", TSquare{4, 3}, Centre(4, 4), crPlayArrow},
      {"jump over a piece", TSquare{3, 3}, Centre(5, 3), crPlayArrow},
      {"the selected piece itself", TSquare{4, 3}, Centre(4, 3), crPlayArrow},
      {"occupied neighbour", TSquare{4, 3}, Centre(4, 2), crPlayNo},
      {"occupied neighbour, side", TSquare{3, 3}, Centre(4, 3), crPlayNo},
      {"empty square out of reach", TSquare{4, 3}, Centre(4, 5), crPlayNo},
      {"opponent piece", TSquare{4, 3}, Centre(5, 6), crPlayNo},
      {"margin", TSquare{1, 3}, QPoint(6, 150), crPlayNo},
      {"outside the box", TSquare{4, 3}, QPoint(500, -20), crPlayNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form().Compom1->Click();
    if (c.selected) ClickSquare(c.selected->Column, c.selected->Row);
    const TBoard before = G().Board;
    // Starts from a cursor that no case expects, so the check passes only if the pointer move
    // really set one.
    Screen.SetScreenCursor(crPlayBusy);
    MovePointer(c.pointer.x(), c.pointer.y());
    EXPECT_EQ(Screen.ScreenCursor(), c.cursor);
    EXPECT_EQ(G().Board, before) << "the legality test leaves the Board as it was";
  }
}

// --- a whole game -------------------------------------------------------------

// Squares between a piece and side 1's target corner (columns 5-8, rows 6-8).
int DistanceToCorner(int column, int row) { return std::max(0, 5 - column) + std::max(0, 6 - row); }

// The player's greedy choice: head for the corner, and inside it climb to the
// top rows first to make room behind. The first move in scan order wins ties.
// (Weighing rows and columns alike lets the player wall a computer's piece
// into his corner, and the game then stalls with neither side finishing.)
std::optional<TMove> GreedyMove() {
  // A step towards the corner gains 16 plus 1 for a column or 2 for a row: (4, 3) to (4, 4) goes
  // from -54 to -36, a gain of 18. Inside the corner the distance is 0 and only the small terms
  // count, so a step up beats a step right.
  auto value = [](int c, int r) { return -16 * DistanceToCorner(c, r) + c + 2 * r; };
  std::optional<TMove> best;
  // Starting from the lowest int means that even a move that loses ground is returned when nothing
  // better exists. An empty result therefore means no legal move at all.
  int bestGain = INT_MIN;
  for (Byte fc = 1; fc <= 8; ++fc)
    for (Byte fr = 1; fr <= 8; ++fr) {
      if (G().Board[fc][fr] != 1) continue;
      for (Byte tc = 1; tc <= 8; ++tc)
        for (Byte tr = 1; tr <= 8; ++tr) {
          if (G().Board[tc][tr] != 0 || !IsLegalMove(G().Board, fc, fr, tc, tr)) continue;
          const int gain = value(tc, tr) - value(fc, fr);
          if (gain > bestGain) bestGain = gain, best = TMove{fc, fr, tc, tr};
        }
    }
  return best;
}

// The game as it always ended, when a side fills its target corner.
TEST_F(Play, AWholeGameAtBeginnerEndsWithItsMessage) {
  if (Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
  Form().Compom1->Click();
  int moves = 0;
  // One pass is a local move together with the computer's reply, after which MyTurn is 1 again
  // unless the game ended. The limit of 200 stops a game that never finishes, and the check of
  // MyTurn after the loop then fails.
  while (G().MyTurn == 1 && moves < 200) {
    const std::optional<TMove> m = GreedyMove();
    ASSERT_TRUE(m) << "the player has no move after " << moves;
    ClickSquare(m->FromColumn, m->FromRow);
    ClickSquare(m->ToColumn, m->ToRow);
    ++moves;
    ASSERT_EQ(G().Board[m->ToColumn][m->ToRow], 1) << "move " << moves;
    ASSERT_EQ(G().Selected, (TSquare{0, 0}));
    int white = 0, black = 0;
    for (int c = 1; c <= 8; ++c)
      for (int r = 1; r <= 8; ++r) white += G().Board[c][r] == 1, black += G().Board[c][r] == -1;
    // No piece is ever captured, so both sides must keep twelve after each pair of moves; a lost
    // or doubled piece is caught at the move that caused it.
    ASSERT_EQ(white, 12);
    ASSERT_EQ(black, 12);
  }
  ASSERT_EQ(G().MyTurn, 0) << "no end after " << moves << " moves";
  ASSERT_EQ(Boxes().size(), 1);
  const QString box = Boxes().front();
  EXPECT_TRUE(box == Winner || box == Loser || box == Draw) << box.toStdString();
  const TGameEnd end = CheckGameEnd(G().Board);
  EXPECT_EQ(end.Over, 1);
  // Indexed by the outcome: 1 is a win, 2 a loss and 3 a draw for the local player. Entry 0 is an
  // empty string, which cannot match the box already checked above.
  const QString expected[] = {{}, Winner, Loser, Draw};
  EXPECT_EQ(box, expected[end.Outcome]);
  ExpectWindowMatchesBoard();
  std::printf("whole game: %d local moves, %s\n", moves, qPrintable(box));
  Form().HomeCornerRule1->Click();
}

// With the home-corner rule the same game ends too, by the rule or by a
// filled corner, and the box says which.
TEST_F(Play, AWholeGameWithTheHomeCornerRuleEndsWithTheMessageOfItsEnd) {
  if (!Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
  Form().Compom1->Click();
  int moves = 0;
  while (G().MyTurn == 1 && moves < 200) {
    const std::optional<TMove> m = GreedyMove();
    ASSERT_TRUE(m) << "the player has no move after " << moves;
    ClickSquare(m->FromColumn, m->FromRow);
    ClickSquare(m->ToColumn, m->ToRow);
    ++moves;
  }
  ASSERT_EQ(G().MyTurn, 0) << "no end after " << moves << " moves";
  ASSERT_EQ(Boxes().size(), 1);
  const QString box = Boxes().front();
  const TGameEnd end = CheckGameEnd(G().Board);
  // Zero means that neither side lost by the rule, so a filled corner must explain the end.
  // Otherwise the value is the losing side, and the corner check must still report the game as
  // open.
  if (G().HomeCornerLoser == 0) {
    const QString expected[] = {{}, Winner, Loser, Draw};
    EXPECT_EQ(end.Over, 1);
    EXPECT_EQ(box, expected[end.Outcome]);
  } else {
    EXPECT_EQ(end.Over, 0);
    const bool player = G().HomeCornerLoser == G().MySide;
    EXPECT_EQ(box, HomeCornerLossMessage(player ? TRuleBreaker::Player : TRuleBreaker::Computer,
                                         player ? G().LocalMoveCount : G().OpponentMoveCount));
    // The rule must not end a game before the losing side has made 40 moves, so the count is taken
    // from that side and not from the loop.
    EXPECT_GE(player ? G().LocalMoveCount : G().OpponentMoveCount, 40);
  }
  ExpectWindowMatchesBoard();
  std::printf("whole game with the rule: %d local moves, %s\n", moves, qPrintable(box));
}

}  // namespace
