// The home-corner rule on the real main window: the end it brings for the
// player and for the computer, the count and warning beside the board, and
// the setting that switches it.
#include <QTemporaryDir>
#include <functional>

#include "MoveChecks.h"
#include "Outcome.h"
#include "BoardView.h"
#include "Settings.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/FakeTranslator.h"
#include "support/FormFixture.h"

// GoogleTest finds this by argument-dependent lookup, so it stands in QString's own global
// namespace and not in the anonymous one below. Failed comparisons then show the text itself in
// quotes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Compared character for character, the two spaces after the comma included.
const QString Winner = QStringLiteral("Congratulation,  You are Winner!!");

// Squares are 38 pixels wide, so 19 each way from the corner lands in the middle, clear of both
// edges.
QPoint Centre(int column, int row) { return SquareToPixel(Byte(column), Byte(row)) + QPoint(19, 19); }

class HomeCorner : public FormFixture {
 protected:
  // The setting outlives a window, and one test below ends with it off, so each test switches the
  // rule on itself instead of relying on what the one before it left.
  void SetUp() override {
    FormFixture::SetUp();
    SetRule(true);
  }

  // Click can only flip the mark, so it is read first. A failed ASSERT here leaves this helper,
  // not the test that called it.
  void SetRule(bool on) {
    if (Form().HomeCornerRule1->Checked() != on) Form().HomeCornerRule1->Click();
    ASSERT_EQ(Form().HomeCornerRule1->Checked(), on);
  }

  void ClickSquare(int column, int row) {
    const QPoint at = Centre(column, row);
    ClickBoard(at.x(), at.y());
  }
  // The first click selects the piece, the second moves it, so nothing may be selected beforehand.
  // A reply by the computer is finished when this returns: the tests read its move count straight
  // afterwards.
  void Play(const TMove& move) {
    ClickSquare(move.FromColumn, move.FromRow);
    ClickSquare(move.ToColumn, move.ToRow);
  }

  // A game against the computer in a position set by hand, each side having
  // made the moves given.
  void StartPosition(const std::function<void()>& put, int localMoves, int computerMoves) {
    // The game is started first because that lays out the pieces and gives the player the turn;
    // done later, it would wipe out the position set by hand.
    Form().Compom1->Click();
    // The put functions mostly just add pieces, so the starting position has to go first.
    ClearBoard(G().Board);
    put();
    G().LocalMoveCount = std::uint16_t(localMoves);
    G().OpponentMoveCount = std::uint16_t(computerMoves);
    // Board and counts were written behind the window's back; these two calls bring the picture
    // and the strip up to date.
    Form().PaintBox1->Repaint();
    Form().Flow->ShowMoveCount();
    // Forgets boxes from earlier cases, so that a test sees just those its own move brings.
    boxes_.boxes.clear();
  }

  QString Panel(int index) { return Form().StatusBar1->PanelText(index); }
  // Empty while the label is hidden, so that a text still held by a hidden label does not pass for
  // one the player can see.
  QString Strip() {
    return Form().MoveCountLabel1->isVisible() ? Form().MoveCountLabel1->text() : QString();
  }

  ModalWatcher boxes_;
};

// The computer's piece on (8, 8), in its home corner, walled in by four of
// the player's; its only other piece stands free on (4, 4). The player has a
// piece free on (1, 6), outside his home.
void PutComputerStuckAtHome() {
  // Steps go along rows and columns: (7, 8) and (8, 7) block the steps, (6, 8) and (8, 6) the
  // squares a jump over them would land on. The reply must therefore be made by the piece on (4,
  // 4), and (8, 8) stays occupied.
  Put(G().Board, {{7, 8}, {8, 7}, {6, 8}, {8, 6}, {1, 6}}, 1);
  Put(G().Board, {{8, 8}, {4, 4}}, -1);
}

// --- the end the rule brings ---------------------------------------------------

TEST_F(HomeCorner, APieceLeftAtHomeTooLongLosesForWhoeverMovedIt) {
  struct Case {
    const char* name;
    bool rule;
    std::function<void()> put;
    int localMoves, computerMoves;  // before the move
    TMove move;
    QString box;    // empty: the game goes on
    QString panel;  // panel 0 afterwards
    // Whether a reply is expected; it decides both the computer's count and how many squares of
    // its pieces change.
    bool computerMoved;
  };
  // (1, 1) lies in the player's home, (4, 4) outside it, so moving the latter leaves one piece at
  // home.
  const auto playerAtHome = [] {
    Put(G().Board, {{1, 1}, {4, 4}}, 1);
    Put(G().Board, {{5, 8}, {8, 8}}, -1);
  };
  // Home is columns 1 to 4, rows 1 to 3. (1, 4) is just outside it, so a move to (1, 3) goes back
  // in. With 41 moves made this is the 42nd, which shows that the rule holds after every later
  // move too, not just the 40th.
  const auto playerAllOut = [] {
    Put(G().Board, {{1, 4}, {4, 4}}, 1);
    Put(G().Board, {{5, 8}, {8, 8}}, -1);
  };
  const QString yourMove = QStringLiteral("Your move....");
  const QString youLose = QStringLiteral("Home corner rule: you lose");
  const QString youWin = QStringLiteral("Home corner rule: you win");
  // The counts are those before the move: 39 becomes 40 and brings the loss, 38 becomes 39 and
  // does not. A player's loss ends the game before any reply; the computer's is found after its
  // reply, so there computerMoved is true although the game is over.
  const std::vector<Case> cases = {
      {"player: a piece at home after his 40th move", true, playerAtHome, 39, 39, {4, 4, 4, 5},
       QStringLiteral("You left a piece in your home corner after your 40th move: you lose."), youLose, false},
      {"player: one move earlier", true, playerAtHome, 38, 38, {4, 4, 4, 5}, {}, yourMove, true},
      {"player: a piece moved back home after his 40th move", true, playerAllOut, 41, 41, {1, 4, 1, 3},
       QStringLiteral("You left a piece in your home corner after your 42nd move: you lose."), youLose, false},
      {"player: the rule unchecked", false, playerAtHome, 39, 39, {4, 4, 4, 5}, {}, yourMove, true},
      {"computer: a piece at home after its 40th move", true, PutComputerStuckAtHome, 10, 39, {1, 6, 1, 7},
       QStringLiteral("The computer left a piece in its home corner after its 40th move: you win."), youWin, true},
      {"computer: one move earlier", true, PutComputerStuckAtHome, 10, 38, {1, 6, 1, 7}, {}, yourMove, true},
      {"computer: the rule unchecked", false, PutComputerStuckAtHome, 10, 39, {1, 6, 1, 7}, {}, yourMove, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRule(c.rule);
    StartPosition(c.put, c.localMoves, c.computerMoves);
    // Copied after the position is set and before the move, to tell afterwards whether the
    // computer's pieces moved.
    const TBoard before = G().Board;

    Play(c.move);

    EXPECT_EQ(boxes_.Texts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
    EXPECT_EQ(Panel(0), c.panel);
    EXPECT_EQ(G().Board[c.move.ToColumn][c.move.ToRow], 1);
    EXPECT_EQ(G().LocalMoveCount, c.localMoves + 1);
    EXPECT_EQ(G().OpponentMoveCount, c.computerMoves + (c.computerMoved ? 1 : 0));
    int blackMoved = 0;
    // Counts the cells where the presence of a computer's piece changed. One move empties a square
    // and fills another, giving 2; no reply gives 0.
    for (int i = 0; i < 81; ++i) blackMoved += (before[i / 9][i % 9] == -1) != (G().Board[i / 9][i % 9] == -1);
    EXPECT_EQ(blackMoved, c.computerMoved ? 2 : 0);
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));

    if (c.box.isEmpty()) {
      EXPECT_EQ(G().MyTurn, 1);
      // 0 means that nobody has lost by the rule; otherwise the field holds the losing side.
      EXPECT_EQ(G().HomeCornerLoser, 0);
      continue;
    }
    // Over as after any end: the board takes no click, the keys say why.
    EXPECT_EQ(G().MyTurn, 0);
    EXPECT_EQ(ClickRefusal(G(), Form1->Flow->ComputerThinking(), {1, 6}), QStringLiteral("The game is over"));
    const TBoard over = G().Board;
    // The player's own piece stands here, so in a running game this click would select it. It must
    // neither do that nor bring a second box.
    ClickSquare(c.move.ToColumn, c.move.ToRow);
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));
    EXPECT_EQ(G().Board, over);
    EXPECT_EQ(boxes_.Texts().size(), 1);
  }
}

// The end test judges a move that fills the target corner, whatever the count.
TEST_F(HomeCorner, FillingTheTargetCornerStillWins) {
  StartPosition(
      [] {
        // Fills all 12 squares of the target corner; (5, 6) is then opened again and its piece put
        // on (5, 5), one step away.
        for (int c = 5; c <= 8; ++c)
          for (int r = 6; r <= 8; ++r) G().Board[c][r] = 1;
        G().Board[5][6] = 0;
        Put(G().Board, {{5, 5}}, 1);
        // Eleven pieces in the player's corner and the twelfth on (1, 5), with (4, 3) open: the
        // computer has not won yet, and its piece on (1, 5) would show any reply.
        Put(G().Board, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 5}}, -1);
      },
      45, 45);

  Play({5, 5, 5, 6});

  EXPECT_EQ(boxes_.Texts(), QStringList{Winner});
  EXPECT_EQ(Panel(0), QStringLiteral("You are Winner Today !!"));
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().HomeCornerLoser, 0);
  EXPECT_EQ(G().Board[1][5], -1) << "the computer made no move";
}

// A new game after a loss by the rule is a game like any other.
TEST_F(HomeCorner, ANewGameForgetsTheLoss) {
  StartPosition(
      [] {
        Put(G().Board, {{1, 1}, {4, 4}}, 1);
        Put(G().Board, {{8, 8}}, -1);
      },
      39, 39);
  // The 40th move, with (1, 1) still at home: the loss that the new game has to forget.
  Play({4, 4, 4, 5});
  ASSERT_EQ(G().HomeCornerLoser, G().MySide);

  Form().Compom1->Click();
  EXPECT_EQ(G().HomeCornerLoser, 0);
  EXPECT_EQ(G().MyTurn, 1);
  // An empty refusal means that the click is allowed.
  EXPECT_EQ(ClickRefusal(G(), Form1->Flow->ComputerThinking(), {4, 3}), QString());
  Play({4, 3, 4, 4});
  EXPECT_EQ(G().Board[4][4], 1);
  EXPECT_EQ(Panel(0), QStringLiteral("Your move...."));
}

// --- what the player sees coming -------------------------------------------------

TEST(HomeCornerTexts, TheWarningCountsPiecesAndMovesLeft) {
  struct Case {
    int atHome, movesMade;
    QString warning;
  };
  // The warning runs from 35 to 39 moves made and names 40 minus that number: 35 leaves 5, 39
  // leaves 1. At 34 it is too early, at 40 the rule itself has struck, and with no piece at home
  // there is nothing to warn of.
  const Case cases[] = {
      {2, 34, {}},
      {2, 35, QStringLiteral("2 pieces still at home: 5 moves left")},
      {1, 38, QStringLiteral("1 piece still at home: 2 moves left")},
      {3, 39, QStringLiteral("3 pieces still at home: 1 move left")},
      {1, 39, QStringLiteral("1 piece still at home: 1 move left")},
      {12, 36, QStringLiteral("12 pieces still at home: 4 moves left")},
      {0, 37, {}},
      {1, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.atHome << " at home after " << c.movesMade);
    EXPECT_EQ(HomeCornerWarning(c.atHome, c.movesMade), c.warning);
  }
  EXPECT_EQ(MoveCountText(0), QStringLiteral("Your moves: 0"));
  EXPECT_EQ(MoveCountText(37), QStringLiteral("Your moves: 37"));
}

TEST(HomeCornerTexts, TheLossNamesTheMoveItCameAfter) {
  struct Case {
    TRuleBreaker who;
    int movesMade;
    QString text;
  };
  // 41 and 43 take their endings from the last digit, but 111 and 112 take "th" in spite of ending
  // in 1 and 2.
  const Case cases[] = {
      {TRuleBreaker::Player, 41, QStringLiteral("You left a piece in your home corner after your 41st move: you lose.")},
      {TRuleBreaker::Computer, 43,
       QStringLiteral("The computer left a piece in its home corner after its 43rd move: you win.")},
      {TRuleBreaker::Partner, 40,
       QStringLiteral("Your partner left a piece in their home corner after their 40th move: you win.")},
      {TRuleBreaker::Player, 111,
       QStringLiteral("You left a piece in your home corner after your 111th move: you lose.")},
      {TRuleBreaker::Computer, 112,
       QStringLiteral("The computer left a piece in its home corner after its 112th move: you win.")},
  };
  for (const Case& c : cases) EXPECT_EQ(HomeCornerLossMessage(c.who, c.movesMade), c.text);
}

// A language with its own ordinals and plural forms gets whole sentences: the
// English "(s)" is made only when no translation is there.
TEST(HomeCornerTexts, ALanguageNumbersCountsAndOrdersInItsOwnWay) {
  TFakeTranslator german;
  // All four English endings become a plain dot. The ordinal is translated apart from its
  // sentence, which is why the untranslated sentence at the end of this test reads "42. move".
  for (const char* ordinal : {"%1st", "%1nd", "%1rd", "%1th"}) german.Add("Outcome", ordinal, QStringLiteral("%1."));
  german.Add("Outcome", "You left a piece in your home corner after your %1 move: you lose.",
             QStringLiteral("Nach deinem %1 Zug stand noch ein Stein in deiner Ecke: verloren."));
  german.AddPlural("Outcome", "%n piece(s) still at home",
                   [](int n) { return n == 1 ? QStringLiteral("%n Stein zu Hause") : QStringLiteral("%n Steine zu Hause"); });
  german.AddPlural("Outcome", "%n move(s) left",
                   [](int n) { return n == 1 ? QStringLiteral("noch %n Zug") : QStringLiteral("noch %n Züge"); });
  // Swaps the two halves: the moves left come first, then the pieces at home.
  german.Add("Outcome", "%1: %2", QStringLiteral("%2, %1"));

  EXPECT_EQ(HomeCornerLossMessage(TRuleBreaker::Player, 41),
            QStringLiteral("Nach deinem 41. Zug stand noch ein Stein in deiner Ecke: verloren."));
  EXPECT_EQ(HomeCornerLossMessage(TRuleBreaker::Player, 112),
            QStringLiteral("Nach deinem 112. Zug stand noch ein Stein in deiner Ecke: verloren."));
  EXPECT_EQ(HomeCornerWarning(1, 39), QStringLiteral("noch 1 Zug, 1 Stein zu Hause"));
  EXPECT_EQ(HomeCornerWarning(2, 35), QStringLiteral("noch 5 Züge, 2 Steine zu Hause"));
  // Untranslated texts stay English, also beside translated ones.
  EXPECT_EQ(HomeCornerLossMessage(TRuleBreaker::Computer, 42),
            QStringLiteral("The computer left a piece in its home corner after its 42. move: you win."));
}

TEST_F(HomeCorner, TheStripCountsMovesAndWarnsOncePerMove) {
  StartPosition(
      [] {
        Put(G().Board, {{1, 3}, {2, 1}, {4, 4}}, 1);
        Put(G().Board, {{5, 8}, {8, 8}}, -1);
      },
      33, 33);
  EXPECT_EQ(Strip(), QStringLiteral("Your moves: 33"));
  struct Step {
    TMove move;
    QString warning;  // empty: none due
  };
  // From 33 moves: the 34th is too early for a warning, the 35th finds (1, 3) and (2, 1) at home,
  // the 36th takes one of them out, and the 37th moves the other within the corner, so it still
  // counts.
  const Step steps[] = {
      {{4, 4, 4, 5}, {}},
      {{4, 5, 4, 6}, QStringLiteral("2 pieces still at home: 5 moves left")},
      {{1, 3, 1, 4}, QStringLiteral("1 piece still at home: 4 moves left")},
      {{2, 1, 2, 2}, QStringLiteral("1 piece still at home: 3 moves left")},
  };
  int moves = 33;
  for (const Step& step : steps) {
    // The trace also advances the count, once per step; the texts expected below depend on it.
    SCOPED_TRACE(++moves);
    // A new recorder for each step, so that it hears nothing of the moves before.
    AnnouncementRecorder recorder;
    Play(step.move);
    ASSERT_EQ(G().Board[step.move.ToColumn][step.move.ToRow], 1);
    const QString count = QStringLiteral("Your moves: %1").arg(moves);
    EXPECT_EQ(Strip(), step.warning.isEmpty() ? count : count + QLatin1Char('\n') + step.warning);
    // Heard once, right after the player's move; the computer's reply does not repeat it.
    const QStringList heard = recorder.Texts();
    EXPECT_EQ(heard.filter(QStringLiteral("still at home")).size(), step.warning.isEmpty() ? 0 : 1);
    if (!step.warning.isEmpty()) {
      // Guards the indexing below: the warning comes second and the computer's move third.
      ASSERT_GE(heard.size(), 3) << heard.join(QStringLiteral(" | ")).toStdString();
      EXPECT_EQ(heard[1], step.warning);
      EXPECT_TRUE(heard[2].startsWith(QStringLiteral("Computer: ")));
    }
  }
  EXPECT_TRUE(boxes_.Texts().isEmpty());
}

TEST_F(HomeCorner, TheStripFitsItsLongestTextAndLeavesTheNotesTheirPlace) {
  // The longest warning: all 12 pieces at home and the plural in both halves.
  StartPosition([] { SetupBoard(G().Board); }, 35, 35);
  QLabel& count = *Form().MoveCountLabel1;
  QLabel& note = *Form().NoteLabel1;
  ASSERT_TRUE(count.isVisible());
  EXPECT_EQ(count.text(), QStringLiteral("Your moves: 35\n12 pieces still at home: 5 moves left"));
  EXPECT_LE(count.heightForWidth(count.width()), count.height()) << "every line shows";
  EXPECT_FALSE(count.geometry().intersects(note.geometry()));
  // The strip right of the board, 68 pixels wide from x = 334 and as high as the board.
  const QRect strip(334, 0, 402 - 334, Form().PaintBox1->height());
  EXPECT_TRUE(strip.contains(count.geometry()));
  EXPECT_TRUE(strip.contains(note.geometry()));

  // Off: nothing new, and the notes have the whole strip as they always had.
  SetRule(false);
  EXPECT_FALSE(count.isVisible());
  EXPECT_EQ(note.geometry(), QRect(334, 4, 66, 322));
}

TEST_F(HomeCorner, NothingShowsBeforeAGameOrWithTheRuleOff) {
  // SetUp has switched the rule on, so the missing game alone keeps the label hidden.
  EXPECT_FALSE(Form().MoveCountLabel1->isVisible()) << "no game yet";
  SetRule(false);
  Form().Compom1->Click();
  EXPECT_FALSE(Form().MoveCountLabel1->isVisible());
  Play({4, 3, 4, 4});
  EXPECT_FALSE(Form().MoveCountLabel1->isVisible());
  // Moves are counted while the rule is off as well: switched on in mid-game, the strip knows the
  // one already made.
  SetRule(true);
  EXPECT_EQ(Strip(), QStringLiteral("Your moves: 1"));
}

// --- the Settings menu -----------------------------------------------------------

TEST_F(HomeCorner, SettingsSitsBetweenMoveAndHelpAndItsItemIsRemembered) {
  const QList<QAction*> bar = Form().MainMenu1->actions();
  ASSERT_EQ(bar.size(), 4);
  EXPECT_EQ(bar[0]->menu(), Form().Game1);
  EXPECT_EQ(bar[1]->menu(), Form().Move1);
  EXPECT_EQ(bar[2]->menu(), Form().Settings1);
  EXPECT_EQ(bar[3]->menu(), Form().Help1);
  EXPECT_EQ(bar[2]->text(), QStringLiteral("&Settings"));
  EXPECT_EQ(Form().HomeCornerRule1->text(), QStringLiteral("&Home Corner Rule"));

  // Each click flips the mark and is written at once: the next window reads it.
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    Form().HomeCornerRule1->Click();
    EXPECT_EQ(Form().HomeCornerRule1->Checked(), on);
    EXPECT_EQ(Form().HomeCornerRule1->isChecked(), on) << "the menu shows the mark it holds";
    // Closes the window and opens another, which has to take the mark from the stored setting.
    // Start comes last in each round because GoogleTest calls TearDown once more after the test.
    TearDown();
    Start();
    EXPECT_EQ(Form().HomeCornerRule1->Checked(), on);
  }
}

// Without the fixture, whose SetUp would switch the rule on and hide the default.
TEST(HomeCornerSetting, IsOnWhenNothingWasChosenYet) {
  // Static, so the folder lasts until the program ends and not just until this test does, as the
  // settings file chosen next lies in it.
  static QTemporaryDir fresh;
  // Must come before the form is made, which reads its mark from the settings.
  UseSettingsFile(fresh.filePath(QStringLiteral("fresh.ini")));
  RunFolder folder;
  ModalWatcher boxes;
  TForm1 form;
  EXPECT_TRUE(form.HomeCornerRule1->Checked());
  EXPECT_TRUE(SettingOn(SettingKey::HomeCornerRule, true));
  // Closed before the boxes are checked, so that one brought up by closing counts too.
  form.close();
  EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
