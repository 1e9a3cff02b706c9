// Undo and Redo against the computer: whole positions back as they were, with
// the turn, both status texts and the move counts; disabled whenever they
// cannot act.
#include <QTest>

#include "BoardView.h"
#include "Settings.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"
#include "support/Thinking.h"

namespace {

QPoint MiddleOf(int column, int row) { return Corner(column, row) + QPoint(19, 19); }

// What Undo and Redo must bring back, seen as the player sees it.
struct Seen {
  TBoard board;
  Byte turn;
  QString panel0;
  QString panel2;
  std::uint16_t localMoves;
  std::uint16_t opponentMoves;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "turn " << int(s.turn) << ", panels \"" << s.panel0.toStdString() << "\" \""
             << s.panel2.toStdString() << "\", moves " << s.localMoves << "/" << s.opponentMoves;
}

class Undo : public FormFixture {
 protected:
  void Click(int column, int row) { ClickBoard(MiddleOf(column, row).x(), MiddleOf(column, row).y()); }
  void Play(const TMove& m) {
    Click(m.FromColumn, m.FromRow);
    Click(m.ToColumn, m.ToRow);
  }
  Seen Now() {
    return {G().Board, G().MyTurn, Form().StatusBar1->PanelText(0), Form().StatusBar1->PanelText(2), G().LocalMoveCount,
            G().OpponentMoveCount};
  }
  bool CanUndo() {
    Form().Flow->UpdateMoveMenu();
    return Form().Undo1->isEnabled();
  }
  bool CanRedo() {
    Form().Flow->UpdateMoveMenu();
    return Form().Redo1->isEnabled();
  }
  // The board on the window is what a full repaint of the Board draws.
  void ExpectBoardDrawn() {
    const QImage drawn = Form().PaintBox1->KeptImage().copy();
    EXPECT_EQ(drawn, Pictures().Position(G().Board));
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  }
};

const TMove kOpening[] = {{4, 3, 4, 4}, {4, 2, 4, 3}, {3, 3, 3, 4}};

TEST_F(Undo, TableOfUndoAndRedo) {
  const struct {
    const char* what;
    int moves;         // played from the start
    int undos;         // then taken back
    int redos;         // then replayed
    int expectedAt;    // the position after this many of the moves
    bool undoLeft, redoLeft;
  } cases[] = {
      {"one move", 1, 1, 0, 0, false, true},
      {"several moves, one back", 3, 1, 0, 2, true, true},
      {"all the way back", 3, 3, 0, 0, false, true},
      {"more undos than moves", 2, 5, 0, 0, false, true},
      {"redo after undo", 3, 2, 1, 2, true, true},
      {"redo all", 3, 3, 3, 3, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form().Compom1->Click();
    std::vector<Seen> after{Now()};
    after.front().panel0 = QStringLiteral("Your move....");  // the start as Undo shows it
    after.front().panel2.clear();
    for (int i = 0; i < c.moves; ++i) {
      Play(kOpening[i]);
      ASSERT_EQ(G().LocalMoveCount, i + 1) << "the move was played";
      after.push_back(Now());
    }
    for (int i = 0; i < c.undos; ++i) Form().Undo1->Click();
    for (int i = 0; i < c.redos; ++i) Form().Redo1->Click();
    EXPECT_EQ(Now(), after[c.expectedAt]);
    ExpectBoardDrawn();
    EXPECT_EQ(CanUndo(), c.undoLeft);
    EXPECT_EQ(CanRedo(), c.redoLeft);
    // The game goes on from there, and the counts with it.
    if (c.expectedAt < 3) {
      Play(kOpening[c.expectedAt]);
      EXPECT_EQ(G().LocalMoveCount, c.expectedAt + 1);
      EXPECT_EQ(G().Board, after[c.expectedAt + 1].board) << "the same reply as the first time";
      EXPECT_FALSE(CanRedo());
    }
  }
}

TEST_F(Undo, IsAnnouncedWithBothMoves) {
  AnnouncementRecorder heard;
  Form().Compom1->Click();
  Play({4, 3, 4, 4});
  heard.Clear();
  Form().Undo1->Click();
  EXPECT_EQ(heard.Texts(), QStringList{QStringLiteral("Undone: 4 3 to 4 4 and 5 7 to 5 5")});
  heard.Clear();
  Form().Redo1->Click();
  EXPECT_EQ(heard.Texts(), QStringList{QStringLiteral("Redone: 4 3 to 4 4 and 5 7 to 5 5")});
  EXPECT_EQ(Form().StatusBar1->PanelText(2), QStringLiteral("Your Rating is= -5"));
}

TEST_F(Undo, ANewMoveClearsRedo) {
  Form().Compom1->Click();
  Play({4, 3, 4, 4});
  Play({4, 2, 4, 3});
  Form().Undo1->Click();
  ASSERT_TRUE(CanRedo());
  Play({3, 3, 3, 4});
  EXPECT_FALSE(CanRedo());
  const Seen now = Now();
  Form().Redo1->Click();
  EXPECT_EQ(Now(), now) << "nothing to redo";
  Form().Undo1->Click();
  Form().Undo1->Click();
  Form().Undo1->Click();
  EXPECT_EQ(G().Board, [] {
    SetupBoard(G().Board);
    return G().Board;
  }());
}

// A move that ends the game with its box can be taken back: the game resumes
// with the player to move, as before that move.
TEST_F(Undo, AfterTheEndBoxTheGameResumes) {
  ModalWatcher boxes;
  const struct {
    const char* what;
    std::function<void()> put;
    QString box;
    QString panel;
  } cases[] = {
      {"a win",
       [] {
         ClearBoard(G().Board);
         Put(G().Board, {{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {5, 8}, {6, 8}, {7, 8}, {8, 8}, {8, 5}}, 1);
         Put(G().Board, {{1, 1}, {2, 2}, {3, 3}}, -1);
       },
       "Congratulation,  You are Winner!!", "You are Winner Today !!"},
      {"a loss",
       [] {
         ClearBoard(G().Board);
         Put(G().Board, {{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {5, 8}, {6, 8}, {7, 8}, {8, 8}, {8, 4}}, 1);
         for (int c = 1; c <= 4; ++c)
           for (int r = 1; r <= 3; ++r) G().Board[c][r] = -1;
       },
       "Unfortunately,   You are Loser...", "You are Loser  Today..."},
      {"a draw",
       [] {
         ClearBoard(G().Board);
         Put(G().Board, {{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {5, 8}, {6, 8}, {7, 8}, {8, 8}, {8, 5}}, 1);
         for (int c = 1; c <= 4; ++c)
           for (int r = 1; r <= 3; ++r) G().Board[c][r] = -1;
       },
       "The Game ends in Draw...", "The Game ends in Draw..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.boxes.clear();
    Form().Compom1->Click();
    c.put();
    Form().PaintBox1->Repaint();
    Form().Flow->StartGameHistory();
    const Seen before = Now();
    // 8 5 to 8 6 fills the player's corner; 8 4 to 8 5 does not.
    const bool loss = std::string(c.what) == "a loss";
    Play({8, Byte(loss ? 4 : 5), 8, Byte(loss ? 5 : 6)});
    ASSERT_EQ(boxes.Texts(), QStringList{c.box});
    EXPECT_EQ(G().MyTurn, 0);
    EXPECT_EQ(Form().StatusBar1->PanelText(0), c.panel);
    ASSERT_TRUE(CanUndo());
    Form().Undo1->Click();
    Seen expected = before;
    expected.panel0 = QStringLiteral("Your move....");
    expected.panel2.clear();
    EXPECT_EQ(Now(), expected);
    ExpectBoardDrawn();
    EXPECT_TRUE(CanRedo());
    Form().Redo1->Click();
    EXPECT_EQ(G().MyTurn, 0) << "replayed to the end";
    EXPECT_EQ(Form().StatusBar1->PanelText(0), c.panel);
    Form().Undo1->Click();
    EXPECT_EQ(G().MyTurn, 1);
  }
}

// A game lost by the home-corner rule is taken back like any other ending:
// the loss goes with the move, and Redo brings it back.
TEST_F(Undo, AfterAHomeCornerLossTheGameResumes) {
  ModalWatcher boxes;
  if (!Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
  Form().Compom1->Click();
  ClearBoard(G().Board);
  Put(G().Board, {{1, 1}, {4, 4}}, 1);
  Put(G().Board, {{8, 8}, {5, 5}}, -1);
  G().LocalMoveCount = 39;
  G().OpponentMoveCount = 39;
  Form().PaintBox1->Repaint();
  Form().Flow->StartGameHistory();
  const Seen before = Now();

  Play({4, 4, 4, 5});
  ASSERT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("You left a piece in your home corner after your 40th move: you lose.")});
  EXPECT_EQ(G().HomeCornerLoser, G().MySide);
  ASSERT_TRUE(CanUndo());
  Form().Undo1->Click();
  Seen expected = before;
  expected.panel0 = QStringLiteral("Your move....");
  expected.panel2.clear();
  EXPECT_EQ(Now(), expected);
  EXPECT_EQ(G().HomeCornerLoser, 0) << "the game goes on";
  ExpectBoardDrawn();

  Form().Redo1->Click();
  EXPECT_EQ(G().HomeCornerLoser, G().MySide);
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().LocalMoveCount, 40);
  EXPECT_EQ(Form().StatusBar1->PanelText(0), QStringLiteral("Home corner rule: you lose"));
}

TEST_F(Undo, DisabledBeforeAGameInANetworkGameAndWhileThinking) {
  EXPECT_FALSE(CanUndo()) << "before a game";
  EXPECT_FALSE(CanRedo());

  Form().Compom1->Click();
  EXPECT_FALSE(CanUndo()) << "nothing played yet";
  Play({4, 3, 4, 4});
  EXPECT_TRUE(CanUndo());
  {
    bool undoWhileThinking = true, redoWhileThinking = true;
    WhileThinking thinking(Form(), [&] {
      undoWhileThinking = Form().Undo1->isEnabled();
      redoWhileThinking = Form().Redo1->isEnabled();
    });
    Form().Undo1->Click();
    ASSERT_TRUE(CanRedo());
    Play({4, 3, 4, 4});
    ASSERT_EQ(thinking.seen, 1);
    EXPECT_FALSE(undoWhileThinking) << "while the computer thinks";
    EXPECT_FALSE(redoWhileThinking);
  }
  // As a computer thinking off the window's thread leaves it: not the player's turn.
  G().MyTurn = 0;
  EXPECT_FALSE(CanUndo());
  G().MyTurn = 1;

  // "Connect to Host", the address query cancelled: a network game, no socket.
  ModalWatcher boxes;
  Form().Hostu1->Click();
  ASSERT_EQ(G().NetworkGame, 1);
  EXPECT_FALSE(CanUndo()) << "in a network game";
  EXPECT_FALSE(CanRedo());
  G().MyTurn = 1;
  EXPECT_FALSE(CanUndo()) << "in a network game, even on the player's turn";
  const TBoard board = G().Board;
  Form().Undo1->Click();
  QTest::keyClick(Form().PaintBox1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(G().Board, board);
}

// Ctrl+Z and Ctrl+Shift+Z, with the board focused as it is from the start.
TEST_F(Undo, KeysWorkWithTheBoardFocused) {
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Form().Compom1->Click();
  const TBoard start = G().Board;
  Play({4, 3, 4, 4});
  const TBoard after = G().Board;
  Form().PaintBox1->setFocus();
  QTest::keyClick(Form().PaintBox1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(G().Board, start);
  QTest::keyClick(Form().PaintBox1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(G().Board, after);
}

// Undo and Redo bring back the marks of the position they return to, also
// when the reply was still sliding.
TEST_F(Undo, BringsBackTheMarksOfThePosition) {
  Form().ShowLastMove1->Click();
  Form().AnimateMoves1->Click();
  auto settled = [&] {
    EXPECT_TRUE(QTest::qWaitFor([] { return !Form1->View->MoveAnimationRunning(); }, 5000));
    return Form().PaintBox1->KeptImage().copy();
  };
  Form().Compom1->Click();
  Play({4, 3, 4, 4});
  const QImage first = settled();
  Play({4, 2, 4, 3});
  ASSERT_TRUE(Form1->View->MoveAnimationRunning());
  Form().Undo1->Click();
  EXPECT_EQ(Form().PaintBox1->KeptImage(), first);
  Form().Undo1->Click();
  EXPECT_EQ(Form().PaintBox1->KeptImage(), Pictures().Position(G().Board));
  Form().Redo1->Click();
  EXPECT_EQ(Form().PaintBox1->KeptImage(), first);
  Form().ShowLastMove1->Click();
  Form().AnimateMoves1->Click();
  EXPECT_FALSE(SettingOn(SettingKey::ShowLastMove, true));
  EXPECT_FALSE(SettingOn(SettingKey::AnimateMoves, true));
}

}  // namespace
