// Playing on the real main window with the keyboard alone: the cursor and its
// frame, keys that click, typed moves, what the player may ask, and the board
// as a screen reader sees it.
#include <QAccessible>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "BoardAccessible.h"
#include "BoardView.h"
#include "support/BoardSetup.h"
#include "support/FakeTranslator.h"
#include "support/FormFixture.h"

namespace {

QPoint Centre(TSquare square) { return SquareToPixel(square.Column, square.Row) + QPoint(19, 19); }

// Everything a step of play may change that the player can see or that the
// next step depends on.
struct Outcome {
  TBoard board;
  TSquare selected;
  Byte myTurn;
  QString panel0, panel2;
  QStringList boxes;
  QImage shown;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

class Keyboard : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    watcher_ = std::make_unique<ModalWatcher>();
  }
  void TearDown() override {
    watcher_.reset();
    FormFixture::TearDown();
  }

  TPaintBox& Box() { return *Form().PaintBox1; }
  void Press(int key) { QTest::keyClick(&Box(), Qt::Key(key)); }
  void Type(const char* text) { QTest::keyClicks(&Box(), QString::fromLatin1(text)); }

  // Arrows to `square`, then Enter or Space on it.
  void KeyTo(TSquare square) {
    if (Form1->View->KeyCursorShown == 0) Press(Qt::Key_Left);  // the first key shows the cursor
    while (Form1->View->KeyCursor.Column < square.Column) Press(Qt::Key_Right);
    while (Form1->View->KeyCursor.Column > square.Column) Press(Qt::Key_Left);
    while (Form1->View->KeyCursor.Row < square.Row) Press(Qt::Key_Up);
    while (Form1->View->KeyCursor.Row > square.Row) Press(Qt::Key_Down);
    ASSERT_EQ(Form1->View->KeyCursor, square);
  }
  void KeyClick(TSquare square, int key = Qt::Key_Return) {
    KeyTo(square);
    Press(key);
  }
  void Click(TSquare square) {
    const QPoint at = Centre(square);
    ClickBoard(at.x(), at.y());
  }

  // The note as it reads: its line breaks and unbreakable spaces are spaces.
  QString Note() {
    if (!Form().NoteLabel1->isVisible()) return {};
    return Form().NoteLabel1->text().replace(QChar('\n'), QChar(' ')).replace(QChar(0xa0), QChar(' '));
  }

  Outcome Now() {
    return {G().Board, G().Selected, G().MyTurn, Form().StatusBar1->PanelText(0), Form().StatusBar1->PanelText(2),
            watcher_->Texts(), Box().KeptImage().copy()};
  }

  // What the window shows of the board, the focus frame included.
  QImage OnScreen() { return Box().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<ModalWatcher> watcher_;
};

// --- keys that click ------------------------------------------------------------

TEST_F(Keyboard, EnterAndSpaceOnASquareDoWhatAClickThereDoes) {
  struct Case {
    const char* name;
    std::function<void()> setup;  // after "Play with Computer"
    std::vector<TSquare> squares;
    QString note;  // what the keys say after the last square
  };
  auto none = [] {};
  const Case cases[] = {
      {"pick up and put down", none, {{4, 3}, {4, 3}}, ""},
      {"step, answered by the computer", none, {{4, 3}, {4, 4}}, ""},
      {"jump", none, {{3, 3}, {5, 3}}, ""},
      {"opponent piece", none, {{5, 7}}, "5 7 holds a black piece: pick up one of your pieces"},
      {"empty square, nothing picked up", none, {{5, 5}}, "5 5 is empty: pick up one of your pieces"},
      {"out of reach", none, {{4, 3}, {4, 6}}, "4 3 cannot reach 4 6"},
      {"opponent piece while one is picked up", none, {{4, 3}, {5, 6}}, "5 6 holds a black piece"},
      {"other own piece while one is picked up", none, {{4, 3}, {1, 1}},
       "4 3 is picked up: put it down first"},
      {"before any game", [] { G().MyTurn = 0; }, {{4, 3}},
       "No game yet: choose Play with Computer in the Game menu"},
      {"waiting for the partner", [] { G().NetworkGame = 1, G().MyTurn = 0; }, {{4, 3}},
       "Not your turn: waiting for your partner's move"},
      {"network move", [] { G().NetworkGame = 1; }, {{4, 3}, {4, 4}}, ""},
      {"winning move",
       [] {
         ClearBoard(G().Board);
         PutWhiteNearlyHome(G().Board);
         Put(G().Board, {{5, 5}}, 1);
         Put(G().Board, {{1, 1}}, -1);
       },
       {{5, 5}, {5, 6}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Outcome> byMouse, byKeys;
    for (bool keys : {false, true}) {
      watcher_->boxes.clear();
      Form().Compom1->Click();
      c.setup();
      Box().Repaint();
      Form().StatusBar1->SetPanelText(0, QString());
      Form().StatusBar1->SetPanelText(2, QString());
      int step = 0;
      for (TSquare square : c.squares) {
        if (keys)
          KeyClick(square, step++ % 2 ? Qt::Key_Space : Qt::Key_Return);
        else
          Click(square);
        (keys ? byKeys : byMouse).push_back(Now());
      }
    }
    ASSERT_EQ(byKeys.size(), byMouse.size());
    for (std::size_t i = 0; i < byKeys.size(); ++i) {
      EXPECT_EQ(byKeys[i].board, byMouse[i].board) << "step " << i;
      EXPECT_EQ(byKeys[i].selected, byMouse[i].selected) << "step " << i;
      EXPECT_EQ(byKeys[i].myTurn, byMouse[i].myTurn) << "step " << i;
      EXPECT_EQ(byKeys[i].panel0, byMouse[i].panel0) << "step " << i;
      EXPECT_EQ(byKeys[i].panel2, byMouse[i].panel2) << "step " << i;
      EXPECT_EQ(byKeys[i].boxes, byMouse[i].boxes) << "step " << i;
      EXPECT_TRUE(byKeys[i].shown == byMouse[i].shown) << "step " << i;
    }
    EXPECT_EQ(Note(), c.note);
  }
}

TEST_F(Keyboard, EscapePutsThePieceDownOrDropsATypedMove) {
  Form().Compom1->Click();
  const Outcome start = Now();
  KeyClick({4, 3});
  ASSERT_EQ(G().Selected, (TSquare{4, 3}));

  Type("43");
  Press(Qt::Key_Escape);
  EXPECT_EQ(G().Selected, (TSquare{4, 3})) << "the first Escape drops the typed digits only";
  EXPECT_EQ(Note(), QStringLiteral("Typed move cancelled"));
  EXPECT_TRUE(Form1->Input->TypedDigits.isEmpty());

  Press(Qt::Key_Escape);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_TRUE(Now() == start);

  Press(Qt::Key_Escape);
  EXPECT_TRUE(Now() == start) << "nothing picked up: nothing happens";
}

// --- the cursor ---------------------------------------------------------------------

TEST_F(Keyboard, ArrowsMoveTheCursorAndStopAtTheEdges) {
  struct Case {
    const char* name;
    TSquare from;
    std::vector<int> keys;
    TSquare to;
  };
  const Case cases[] = {
      {"right and up", {1, 1}, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, {3, 2}},
      {"left edge", {1, 4}, {Qt::Key_Left, Qt::Key_Left}, {1, 4}},
      {"bottom edge", {3, 1}, {Qt::Key_Down}, {3, 1}},
      {"top right corner", {8, 8}, {Qt::Key_Up, Qt::Key_Right}, {8, 8}},
      {"Home", {6, 5}, {Qt::Key_Home}, {1, 5}},
      {"End", {2, 7}, {Qt::Key_End}, {8, 7}},
      {"End then left", {2, 7}, {Qt::Key_End, Qt::Key_Left}, {7, 7}},
      {"down from the top", {4, 8}, {Qt::Key_Down, Qt::Key_Down}, {4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form1->View->KeyCursor = c.from;
    Form1->View->KeyCursorShown = 1;
    for (int key : c.keys) Press(key);
    EXPECT_EQ(Form1->View->KeyCursor, c.to);
    EXPECT_EQ(Box().FocusFrame(), SquareRect(c.to));
  }
}

TEST_F(Keyboard, TheFrameShowsAfterAKeyAndGoesWithTheNextClick) {
  Form().Compom1->Click();
  const QImage plain = OnScreen();
  EXPECT_TRUE(plain == Box().KeptImage()) << "no frame before a key is used";

  Press(Qt::Key_Right);
  const QImage framed = OnScreen();
  const QRect square = SquareRect({2, 1});
  for (int y = 0; y < framed.height(); ++y)
    for (int x = 0; x < framed.width(); ++x) {
      const bool same = framed.pixel(x, y) == plain.pixel(x, y);
      const bool ring = square.contains(x, y) && !square.adjusted(4, 4, -4, -4).contains(x, y);
      if (!ring) {
        ASSERT_TRUE(same) << "frame drawn outside its square at " << x << "," << y;
      }
    }
  EXPECT_FALSE(framed == plain) << "the frame shows";

  Press(Qt::Key_Up);
  EXPECT_TRUE(OnScreen().copy(square) == plain.copy(square)) << "the old square is clean again";

  Click({4, 3});
  EXPECT_EQ(Box().FocusFrame(), QRect());
  EXPECT_EQ(Form1->View->KeyCursorShown, 0);
  EXPECT_TRUE(OnScreen() == Box().KeptImage()) << "a click takes the frame away";
}

// A game played with the mouse alone shows nothing of the keyboard: the board
// is exactly the kept picture and nothing appears beside it. (The home-corner
// rule's move count has its place there; with the rule off the strip is empty.)
TEST_F(Keyboard, AMouseOnlyGameShowsNoKeyboardMarks) {
  if (Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
  Form().Compom1->Click();
  const QImage besideBoard = Form().centralWidget()->grab(QRect(330, 0, 72, 330)).toImage();
  const TMove moves[] = {{4, 3, 4, 4}, {3, 3, 5, 3}, {2, 3, 2, 4}};
  for (const TMove& m : moves) {
    Click({m.FromColumn, m.FromRow});
    EXPECT_TRUE(OnScreen() == Box().KeptImage());
    Click({m.ToColumn, m.ToRow});
    EXPECT_TRUE(OnScreen() == Box().KeptImage());
    EXPECT_FALSE(Form().NoteLabel1->isVisible());
    EXPECT_TRUE(Form().centralWidget()->grab(QRect(330, 0, 72, 330)).toImage() == besideBoard);
  }
  const QImage kept = Box().KeptImage().copy();
  Box().Repaint();
  EXPECT_TRUE(kept == Box().KeptImage());
  Form().HomeCornerRule1->Click();
}

// --- typed moves --------------------------------------------------------------------

TEST_F(Keyboard, ATypedMoveIsMadeWhenAClickCouldMakeItAndOtherwiseSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> setup;  // after "Play with Computer"
    const char* digits;
    QString note;        // empty: the move is made
    TSquare selectedAfter;
  };
  auto none = [] {};
  auto pickUp43 = [] { G().Selected = {4, 3}; };
  const Case cases[] = {
      {"a step", none, "4344", "", {0, 0}},
      {"a jump", none, "3353", "", {0, 0}},
      {"the piece already picked up", pickUp43, "4344", "", {0, 0}},
      {"out of reach", none, "4346", "4 3 cannot reach 4 6", {0, 0}},
      {"diagonal", none, "4354", "4 3 cannot reach 5 4", {0, 0}},
      {"onto an own piece", none, "4342", "4 2 holds a piece of yours", {0, 0}},
      {"onto a black piece", none, "4356", "5 6 holds a black piece", {0, 0}},
      {"from an empty square", none, "4445", "4 4 is empty: no piece of yours", {0, 0}},
      {"a black piece", none, "5755", "5 7 holds a black piece: no piece of yours", {0, 0}},
      {"column 9", none, "4394", "4 3 to 9 4: columns and rows go from 1 to 8", {0, 0}},
      {"row 0", none, "4340", "4 3 to 4 0: columns and rows go from 1 to 8", {0, 0}},
      {"another piece picked up", pickUp43, "3334", "4 3 is picked up: put it down first", {4, 3}},
      {"before any game", [] { G().MyTurn = 0; }, "4344",
       "No game yet: choose Play with Computer in the Game menu", {0, 0}},
      {"after the game ended",
       [] {
         PutMidGame(G().Board);
         PutWhiteHome(G().Board);
         G().MyTurn = 0;
       },
       "1112", "The game is over", {0, 0}},
      {"waiting for the partner", [] { G().NetworkGame = 1, G().MyTurn = 0; }, "4344",
       "Not your turn: waiting for your partner's move", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form().Compom1->Click();
    c.setup();
    Box().Repaint();
    const Outcome before = Now();
    Type(c.digits);
    EXPECT_EQ(Note(), c.note);
    EXPECT_EQ(G().Selected, c.selectedAfter);
    EXPECT_TRUE(Form1->Input->TypedDigits.isEmpty());
    if (!c.note.isEmpty()) {
      EXPECT_TRUE(Now() == before) << "a refused move changes nothing";
      continue;
    }
    const TMove typed{Byte(c.digits[0] - '0'), Byte(c.digits[1] - '0'), Byte(c.digits[2] - '0'),
                      Byte(c.digits[3] - '0')};
    EXPECT_EQ(G().LastLocalMove, typed);
    EXPECT_EQ(G().Board[typed.FromColumn][typed.FromRow], 0);
    EXPECT_EQ(G().Board[typed.ToColumn][typed.ToRow], 1);
    EXPECT_NE(G().LastOpponentMove, TMove{}) << "the computer answered";
    EXPECT_EQ(G().MyTurn, 1);
  }
}

TEST_F(Keyboard, ATypedMoveInANetworkGameIsSentAndThenWaits) {
  Form().Compom1->Click();
  G().NetworkGame = 1;
  Type("4344");
  EXPECT_EQ(G().Board[4][4], 1);
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(Form().StatusBar1->PanelText(0), QStringLiteral("Waiting for oponent move "));
  const TBoard after = G().Board;
  Type("3334");
  EXPECT_EQ(Note(), QStringLiteral("Not your turn: waiting for your partner's move"));
  EXPECT_EQ(G().Board, after);
}

TEST_F(Keyboard, TypedDigitsShowAsTheyComeAndBackspaceTakesOneBack) {
  Form().Compom1->Click();
  const std::pair<const char*, const char*> steps[] = {
      {"4", "Move: 4 _ to _ _"}, {"3", "Move: 4 3 to _ _"}, {"\b", "Move: 4 _ to _ _"}, {"3", "Move: 4 3 to _ _"},
      {"4", "Move: 4 3 to 4 _"},
  };
  for (auto [key, shown] : steps) {
    SCOPED_TRACE(shown);
    if (key[0] == '\b')
      Press(Qt::Key_Backspace);
    else
      Type(key);
    EXPECT_EQ(Note(), QString::fromLatin1(shown));
  }
  Press(Qt::Key_Right);
  EXPECT_TRUE(Form1->Input->TypedDigits.isEmpty()) << "a key that is no digit ends the typed move";
  EXPECT_EQ(Note(), QString());
}

// --- asking -------------------------------------------------------------------------------

TEST_F(Keyboard, LastMovesPiecesAndStatusAreSaid) {
  Form().Compom1->Click();
  struct Ask {
    int key;
    QString said;
  };
  const QString white = "White: 1 1, 1 2, 1 3, 2 1, 2 2, 2 3, 3 1, 3 2, 3 3, 4 1, 4 2, 4 3.";
  const QString black = " Black: 5 6, 5 7, 5 8, 6 6, 6 7, 6 8, 7 6, 7 7, 7 8, 8 6, 8 7, 8 8.";
  const Ask before[] = {{Qt::Key_L, "You: no move yet. Computer: no move yet."},
                        {Qt::Key_P, white + black},
                        {Qt::Key_S, "The status bar is empty"}};
  for (const Ask& ask : before) {
    Press(ask.key);
    EXPECT_EQ(Note(), ask.said);
  }

  Type("4344");
  const Ask after[] = {{Qt::Key_L, "You: 4 3 to 4 4. Computer: 5 7 to 5 5."},
                       {Qt::Key_P, QString(white).replace("4 3.", "4 4.") +
                                       QString(black).replace("5 7, ", "").replace("5 6, ", "5 5, 5 6, ")},
                       {Qt::Key_S, "Your move.... Your Rating is= -5"}};
  for (const Ask& ask : after) {
    Press(ask.key);
    EXPECT_EQ(Note(), ask.said);
  }

  G().NetworkGame = 1;
  Press(Qt::Key_L);
  EXPECT_EQ(Note(), QStringLiteral("You: 4 3 to 4 4. Partner: 5 7 to 5 5."));
  Form().Compom1->Click();
  Press(Qt::Key_L);
  EXPECT_EQ(Note(), QStringLiteral("You: no move yet. Computer: no move yet.")) << "a new game forgets them";
}

// --- the board for a screen reader --------------------------------------------------------

// The accessible tree as a screen reader walks it. The events that tell a
// screen reader of a change need a platform accessibility bridge, which the
// offscreen platform lacks; scripts/keyboard_atspi.py checks them on the
// accessibility bus.
class ScreenReader : public Keyboard {
 protected:
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&Box()); }
  QAccessibleTableInterface* Cells() { return Table()->tableInterface(); }
  QString CellName(TSquare s) { return Cells()->cellAt(s.Row - 1, s.Column - 1)->text(QAccessible::Name); }
};

TEST_F(ScreenReader, TheBoardIsATableOfItsSquaresInTheGamesNumbering) {
  Form().Compom1->Click();
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Board"));
  ASSERT_NE(Cells(), nullptr);
  EXPECT_EQ(Cells()->rowCount(), 8);
  EXPECT_EQ(Cells()->columnCount(), 8);
  EXPECT_EQ(table->childCount(), 64);

  for (Byte c = 1; c <= 8; ++c)
    for (Byte r = 1; r <= 8; ++r) {
      QAccessibleInterface* cell = Cells()->cellAt(r - 1, c - 1);
      ASSERT_NE(cell, nullptr);
      const QString what = c <= 4 && r <= 3 ? "white piece" : c >= 5 && r >= 6 ? "black piece" : "empty";
      EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("%1 %2, %3").arg(c).arg(r).arg(what));
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->parent(), table);
      EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(place->rowIndex(), r - 1);
      EXPECT_EQ(place->columnIndex(), c - 1);
      const QRect onScreen(Box().mapToGlobal(SquareToPixel(c, r)), QSize(38, 38));
      EXPECT_EQ(cell->rect(), onScreen);
      EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    }
}

TEST_F(ScreenReader, SquareNamesFollowTheGame) {
  Form().Compom1->Click();
  KeyClick({4, 3});
  EXPECT_EQ(CellName({4, 3}), QStringLiteral("4 3, white piece, selected"));
  EXPECT_TRUE(Cells()->cellAt(2, 3)->state().selected);
  EXPECT_EQ(Cells()->selectedCellCount(), 1);

  KeyClick({4, 4});
  const std::pair<TSquare, QString> expected[] = {
      {{4, 3}, "4 3, empty"}, {{4, 4}, "4 4, white piece"}, {{5, 7}, "5 7, empty"}, {{5, 5}, "5 5, black piece"}};
  for (const auto& [square, name] : expected) EXPECT_EQ(CellName(square), name);
  EXPECT_EQ(Cells()->selectedCellCount(), 0);
}

// Cell names and the keyboard's answers are whole patterns: a language
// puts the square, its content and the moves where its own grammar wants them.
TEST_F(ScreenReader, ALanguageOrdersTheWordsOfSquaresAndMoves) {
  TFakeTranslator german;
  german.Add("SquareWords", "%1, %2", QStringLiteral("Feld %1: %2"));
  german.Add("SquareWords", "white piece", QStringLiteral("weißer Stein"));
  german.Add("SquareWords", "%1, selected", QStringLiteral("%1, aufgenommen"));
  german.Add("SquareWords", "%1 to %2", QStringLiteral("von %1 nach %2"));
  german.Add("SquareWords", "Move: %1 to %2", QStringLiteral("Zug nach %2 von %1"));
  german.Add("SquareWords", "You: %1. Computer: %2.", QStringLiteral("Computer: %2. Du: %1."));
  german.Add("SquareWords", "no move yet", QStringLiteral("noch kein Zug"));
  Form().Compom1->Click();
  KeyClick({4, 3});
  EXPECT_EQ(CellName({4, 3}), QStringLiteral("Feld 4 3: weißer Stein, aufgenommen"));
  EXPECT_EQ(CellName({4, 4}), QStringLiteral("Feld 4 4: empty"));
  Press(Qt::Key_Escape);
  Type("43");
  EXPECT_EQ(Note(), QStringLiteral("Zug nach _ _ von 4 3"));
  Press(Qt::Key_Escape);
  Press(Qt::Key_L);
  EXPECT_EQ(Note(), QStringLiteral("Computer: noch kein Zug. Du: noch kein Zug."));
  Type("4344");
  Press(Qt::Key_L);
  EXPECT_EQ(Note(), QStringLiteral("Computer: von 5 7 nach 5 5. Du: von 4 3 nach 4 4."));
}

TEST_F(ScreenReader, TheFocusFollowsTheCursor) {
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  ASSERT_TRUE(Box().hasFocus()) << "the board has the focus when the window opens";
  Form().Compom1->Click();
  EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), QStringLiteral("1 1, white piece"))
      << "the cursor's square has the focus before any key";

  const std::pair<int, QString> steps[] = {
      {Qt::Key_Right, "2 1, white piece"}, {Qt::Key_Up, "2 2, white piece"}, {Qt::Key_End, "8 2, empty"},
      {Qt::Key_Up, "8 3, empty"},         {Qt::Key_Home, "1 3, white piece"},
  };
  for (const auto& [key, name] : steps) {
    SCOPED_TRACE(name.toStdString());
    Press(key);
    QAccessibleInterface* focused = Table()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), name);
    EXPECT_TRUE(focused->state().focused);
  }

  Form().About1->Click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&About()));
  EXPECT_EQ(Table()->focusChild(), nullptr) << "no square has the focus while the board has not";
}

}  // namespace
