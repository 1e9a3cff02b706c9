// The master level in the real main window: it thinks off the window's
// thread, so the window lives on meanwhile, and its answer is drawn as the
// other levels' answers are. Every wait is bounded.
#include <QMenu>
#include <functional>

#include "Legality.h"
#include "MoveChecks.h"
#include "BoardView.h"
#include "Screen.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The master answers within a second; this leaves room for a loaded machine.
constexpr int kAnswerMs = 15000;

QPoint Centre(int column, int row) { return SquareToPixel(Byte(column), Byte(row)) + QPoint(19, 19); }

TBoard StartingPosition() {
  TBoard start;
  SetupBoard(start);
  return start;
}

// Counts the board's paint events that come while the master thinks.
class PaintsWhileThinking : public QObject {
 public:
  explicit PaintsWhileThinking(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintsWhileThinking() override { widget_->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && Form1->Flow->ComputerThinking() == 1) ++count;
    return false;
  }

 private:
  QWidget* widget_;
};

class MasterTurn : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Form().Master1->Click();
  }

  void ClickSquare(int column, int row) {
    const QPoint at = Centre(column, row);
    ClickBoard(at.x(), at.y());
  }
  void Play(const TMove& move) {
    ClickSquare(move.FromColumn, move.FromRow);
    ClickSquare(move.ToColumn, move.ToRow);
  }

  // "Play with Computer" and the player's first move: the master thinks.
  void StartThinking() {
    Form().Compom1->Click();
    Play({4, 3, 4, 4});
    ASSERT_EQ(G().Board[4][4], 1);
    ASSERT_EQ(Form1->Flow->ComputerThinking(), 1);
  }

  bool Answered() { return QTest::qWaitFor([] { return G().MyTurn == 1 && Form1->Flow->ComputerThinking() == 0; }, kAnswerMs); }

  QString Panel(int index) { return Form().StatusBar1->PanelText(index); }

  ModalWatcher boxes_;
};

TEST_F(MasterTurn, MasterIsTheFourthLevelWithOneMarkAmongThem) {
  TForm1& form = Form();
  const QList<QAction*> levels = form.Difficult1->actions();
  ASSERT_EQ(levels.size(), 4);
  EXPECT_EQ(levels[3], form.Master1);
  EXPECT_EQ(form.Master1->text(), QStringLiteral("&master"));
  struct Choice {
    TMenuItem* item;
    bool beginner, advanced, professional, master;
  };
  const Choice choices[] = {{form.Beginner1, true, false, false, false},
                            {form.Master1, false, false, false, true},
                            {form.Advanse1, false, true, false, false},
                            {form.Master1, false, false, false, true},
                            {form.Profession1, false, false, true, false}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.item->text().toStdString());
    c.item->Click();
    EXPECT_EQ(form.Beginner1->Checked(), c.beginner);
    EXPECT_EQ(form.Advanse1->Checked(), c.advanced);
    EXPECT_EQ(form.Profession1->Checked(), c.professional);
    EXPECT_EQ(form.Master1->Checked(), c.master);
    EXPECT_EQ(form.Master1->isChecked(), c.master) << "the menu shows the mark it holds";
  }
}

// The level is not remembered: every run starts at beginner.
TEST_F(MasterTurn, ANewWindowStartsAtBeginner) {
  ASSERT_TRUE(Form().Master1->Checked());
  TearDown();
  Start();
  EXPECT_TRUE(Form().Beginner1->Checked());
  EXPECT_FALSE(Form().Master1->Checked());
}

TEST_F(MasterTurn, TheReplyArrivesWhileTheWindowPaintsAndIsDrawnLikeAnyReply) {
  PaintsWhileThinking paints(Form().PaintBox1);
  StartThinking();
  ASSERT_FALSE(HasFatalFailure());
  const TBoard thinking = G().Board;
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(Panel(0), QStringLiteral("Waiting please ....i am thinking"));
  EXPECT_EQ(Screen.ScreenCursor(), crPlayBusy);

  // The window lives: it repaints and its menus open.
  Form().PaintBox1->update();
  Form().Game1->popup(Form().mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form().Game1->isVisible(); }, kAnswerMs));
  Form().Game1->close();

  ASSERT_TRUE(Answered()) << "no answer; panel: " << Panel(0).toStdString();
  EXPECT_GT(paints.count, 0) << "the board was painted while the master thought";

  // Exactly one of the computer's pieces moved, by a legal move of its own.
  std::vector<TSquare> from, to;
  for (Byte c = 1; c <= 8; ++c)
    for (Byte r = 1; r <= 8; ++r) {
      const ShortInt was = thinking[c][r], now = G().Board[c][r];
      if (was == -1 && now == 0) from.push_back({c, r});
      if (was == 0 && now == -1) to.push_back({c, r});
      if (was == 1) {
        EXPECT_EQ(now, 1);
      }
    }
  ASSERT_EQ(from.size(), 1u);
  ASSERT_EQ(to.size(), 1u);
  EXPECT_EQ(G().LastOpponentMove, (TMove{from[0].Column, from[0].Row, to[0].Column, to[0].Row}));
  EXPECT_EQ(G().OpponentMoveCount, 1);
  TBoard computersView = thinking;
  FlipBoard(computersView);  // the computer's pieces count as 1, in its own numbering
  EXPECT_TRUE(IsLegalMove(computersView, 9 - from[0].Column, 9 - from[0].Row, 9 - to[0].Column, 9 - to[0].Row));

  EXPECT_EQ(Panel(0), QStringLiteral("Your move...."));
  EXPECT_TRUE(Panel(2).startsWith(QStringLiteral("Your Rating is= "))) << Panel(2).toStdString();
  EXPECT_EQ(Screen.ScreenCursor(), crPlayArrow);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  const QImage drawn = Form().PaintBox1->KeptImage().copy();
  Form().PaintBox1->Repaint();
  EXPECT_TRUE(drawn == Form().PaintBox1->KeptImage()) << "square updates differ from a repaint";

  // The game goes on.
  EXPECT_EQ(ClickRefusal(G(), Form1->Flow->ComputerThinking(), {4, 4}), QString());
}

// Eleven of the computer's pieces in its target corner, the twelfth next to
// the open square: the master fills it, in the player's numbering.
TEST_F(MasterTurn, TheMasterFinishesWhenItCan) {
  Form().Compom1->Click();
  ClearBoard(G().Board);
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) G().Board[c][r] = -1;
  G().Board[4][3] = 0;
  Put(G().Board, {{4, 4}}, -1);
  Put(G().Board, {{6, 6}, {7, 7}}, 1);
  Form().PaintBox1->Repaint();

  Play({6, 6, 6, 5});
  ASSERT_TRUE(Answered());
  EXPECT_EQ(G().Board[4][3], -1);
  EXPECT_EQ(G().Board[4][4], 0);
  EXPECT_EQ(G().LastOpponentMove, (TMove{4, 4, 4, 3}));
}

TEST_F(MasterTurn, ClicksAndKeysOnTheBoardWaitForTheAnswer) {
  StartThinking();
  ASSERT_FALSE(HasFatalFailure());
  const TBoard thinking = G().Board;

  ClickSquare(1, 1);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(ClickRefusal(G(), Form1->Flow->ComputerThinking(), {1, 1}), QStringLiteral("The computer is thinking: wait for its move"));
  QTest::keyClick(Form().PaintBox1, Qt::Key_Return);
  QTest::mouseMove(Form().PaintBox1, Centre(2, 2));
  EXPECT_EQ(Screen.ScreenCursor(), crPlayBusy) << "the pointer keeps the busy cursor";
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().MyTurn, 0);
  if (Form1->Flow->ComputerThinking() == 1) {
    EXPECT_EQ(G().Board, thinking);
  }

  ASSERT_TRUE(Answered());
  ClickSquare(1, 1);
  EXPECT_EQ(G().Selected, (TSquare{1, 1})) << "the answer gives the board back";
}

// The window leaves at once, and no answer comes to a closed window.
TEST_F(MasterTurn, LeavingDuringTheSearchStopsIt) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> leave;
  };
  const Case cases[] = {
      {"Exit", [](TForm1& form) { form.Exit1->Click(); }},
      {"closing the window", [](TForm1& form) { form.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!form_) {
      Start();
      Form().Master1->Click();
    }
    StartThinking();
    ASSERT_FALSE(HasFatalFailure());
    const TBoard thinking = G().Board;

    c.leave(Form());
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form1->Flow->ComputerThinking(), 0);
    EXPECT_EQ(Form1->View->BoardImage, nullptr);
    QTest::qWait(1500);  // longer than the master ever thinks
    EXPECT_EQ(G().Board, thinking);
    EXPECT_EQ(G().OpponentMoveCount, 0);
    TearDown();
  }
}

// A new game cancels the search; its answer never reaches the new game.
TEST_F(MasterTurn, ANewGameDuringTheSearchCancelsIt) {
  struct Case {
    const char* name;
    TMenuItem* TForm1::*command;
    Byte turn;
  };
  const Case cases[] = {
      {"Play with Computer", &TForm1::Compom1, 1},
      {"Connect to Host, address query cancelled", &TForm1::Hostu1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartThinking();
    ASSERT_FALSE(HasFatalFailure());

    (Form().*c.command)->Click();
    EXPECT_EQ(Form1->Flow->ComputerThinking(), 0);
    EXPECT_EQ(G().Board, StartingPosition());
    EXPECT_EQ(G().MyTurn, c.turn);
    QTest::qWait(1500);  // longer than the master ever thinks
    EXPECT_EQ(G().Board, StartingPosition());
    EXPECT_EQ(G().MyTurn, c.turn);
    EXPECT_EQ(G().OpponentMoveCount, 0);
    EXPECT_NE(Panel(0), QStringLiteral("Your move...."));
  }
}

}  // namespace
