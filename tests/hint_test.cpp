// Move > Hint: the master's move for the player, marked on its two squares
// and said, off the window's thread; nothing else changes, and the next click
// or key takes it away.
#include <QAccessible>
#include <QTest>
#include <set>

#include "BoardView.h"
#include "Master.h"
#include "MoveChecks.h"
#include "SquareWords.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/Composition.h"
#include "support/FormFixture.h"
#include "support/Thinking.h"

namespace {

// The master answers within a second; this leaves room for a loaded machine.
constexpr int kAnswerMs = 15000;

using SquareSet = std::set<std::pair<int, int>>;

SquareSet SquaresThatDiffer(const QImage& a, const QImage& b) {
  SquareSet differ;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (SquareOf(a, c, r) != SquareOf(b, c, r)) differ.insert({c, r});
  return differ;
}

class Hint : public FormFixture {
 protected:
  // The player's last piece on 5 5, one step from the open 5 6 of his
  // corner; the computer's corner one piece short.
  void PutOneMoveFromWinning() {
    ClearBoard(G().Board);
    PutWhiteNearlyHome(G().Board);
    G().Board[5][5] = 1;
    PutBlackHome(G().Board);
    G().Board[4][3] = 0;
    G().Board[3][5] = -1;
    Form().PaintBox1->Repaint();
  }
  QImage Drawn() { return Form().PaintBox1->KeptImage().copy(); }
  bool HintShown() { return !Form1->View->HintSquares().empty(); }
  bool MayHint() {
    Form().Flow->UpdateMoveMenu();
    return Form().Hint1->isEnabled();
  }
  // Asks for a hint and waits for it to be drawn.
  TMove AskAndWait(const std::function<void()>& ask) {
    ask();
    EXPECT_TRUE(QTest::qWaitFor([this] { return HintShown(); }, kAnswerMs)) << "no hint came";
    if (Form1->View->HintSquares().size() != 2) return {};
    const TSquare from = Form1->View->HintSquares()[0], to = Form1->View->HintSquares()[1];
    return {from.Column, from.Row, to.Column, to.Row};
  }
};

// In the opening: a legal move of the player's, its two squares marked and
// named, said once; the Board, the turn and the status bar stay as they were,
// and the next click takes the marks away.
TEST_F(Hint, MarksAndSaysALegalMoveAndChangesNothingElse) {
  Form().Compom1->Click();
  ASSERT_TRUE(MayHint());
  const TBoard board = G().Board;
  const QImage before = Drawn();
  const QString panel0 = Form().StatusBar1->PanelText(0), panel2 = Form().StatusBar1->PanelText(2);
  AnnouncementRecorder heard;

  const TMove hint = AskAndWait([this] { Form().Hint1->Click(); });
  ASSERT_NE(hint.FromColumn, 0);
  EXPECT_TRUE(G().CanMove({hint.FromColumn, hint.FromRow}, {hint.ToColumn, hint.ToRow}));
  EXPECT_EQ(G().Board, board);
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().LocalMoveCount, 0);
  EXPECT_EQ(Form().StatusBar1->PanelText(0), panel0);
  EXPECT_EQ(Form().StatusBar1->PanelText(2), panel2);
  EXPECT_EQ(SquaresThatDiffer(Drawn(), before),
            (SquareSet{{hint.FromColumn, hint.FromRow}, {hint.ToColumn, hint.ToRow}}));
  const QString said = QStringLiteral("Hint: ") + MoveText(hint);
  EXPECT_EQ(heard.Texts().count(said), 1) << heard.Texts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(SquareName(*Form1->View, {hint.FromColumn, hint.FromRow}).endsWith(QStringLiteral(", hint")));
  EXPECT_TRUE(SquareName(*Form1->View, {hint.ToColumn, hint.ToRow}).endsWith(QStringLiteral(", hint")));

  // A click on an empty square that does nothing else: the marks go.
  const QPoint nowhere = Corner(8, 1) + QPoint(19, 19);
  ClickBoard(nowhere.x(), nowhere.y());
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Drawn(), before);
}

// Where one move finishes the game, the hint is that move: the master's own
// answer for the player, asked here with the H key on the focused board.
TEST_F(Hint, IsTheMastersAnswerForThePlayer) {
  Form().Compom1->Click();
  PutOneMoveFromWinning();
  const TMasterReply master =
      ChooseMasterMove(MasterPositionOf(G(), 1), TMasterLimits{});
  ASSERT_TRUE(master.Found);
  EXPECT_EQ(master.Move, (TMove{5, 5, 5, 6}));

  Form().PaintBox1->setFocus();
  const TMove hint = AskAndWait([this] { QTest::keyClick(Form().PaintBox1, Qt::Key_H); });
  EXPECT_EQ(hint, master.Move);
  // Any other key of the board's takes it away.
  QTest::keyClick(Form().PaintBox1, Qt::Key_Right);
  EXPECT_FALSE(HintShown());
}

// No hint before a game, in a network game, while the computer thinks, or
// once the game is over; and a hint still searched when a new game starts is
// dropped.
TEST_F(Hint, OnlyOnThePlayersTurnAgainstTheComputer) {
  EXPECT_FALSE(MayHint()) << "before a game";
  Form().Hint1->Click();
  QTest::qWait(50);
  EXPECT_FALSE(HintShown());

  Form().Compom1->Click();
  EXPECT_TRUE(MayHint());
  G().NetworkGame = 1;
  EXPECT_FALSE(MayHint()) << "in a network game";
  G().NetworkGame = 0;

  bool seenWhileThinking = true;
  {
    WhileThinking look(Form(), [&] { seenWhileThinking = Form().Hint1->isEnabled(); });
    const QPoint from = Corner(4, 3) + QPoint(19, 19), to = Corner(4, 4) + QPoint(19, 19);
    ClickBoard(from.x(), from.y());
    ClickBoard(to.x(), to.y());
    EXPECT_GE(look.seen, 1);
  }
  EXPECT_FALSE(seenWhileThinking) << "while the computer thinks";
  EXPECT_TRUE(MayHint()) << "its reply came";

  Form().Hint1->Click();
  Form().Compom1->Click();
  QTest::qWait(1500);
  EXPECT_FALSE(HintShown()) << "the new game dropped the search";

  // The player fills his corner: the game is over.
  PutOneMoveFromWinning();
  ModalWatcher boxes;
  const QPoint last = Corner(5, 5) + QPoint(19, 19), home = Corner(5, 6) + QPoint(19, 19);
  ClickBoard(last.x(), last.y());
  ClickBoard(home.x(), home.y());
  ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("Congratulation,  You are Winner!!")});
  EXPECT_FALSE(MayHint()) << "once the game is over";
}

}  // namespace
