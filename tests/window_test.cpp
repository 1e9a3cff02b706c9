// The main window as a player meets it: start-up, its settings and menu, the
// game commands as far as the window goes, help and shut-down.
#include <QAccessible>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <map>

#include "HelpWindow.h"
#include "BoardView.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"

namespace {

// Builds the expected board without going through the form, for comparison after a command that
// should reset the game.
TBoard StartingPosition() {
  TBoard start;
  SetupBoard(start);
  return start;
}

// Hidden windows are skipped, so a box that was closed but kept alive does not count.
template <class Window>
std::vector<Window*> VisibleWindows() {
  std::vector<Window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) found.push_back(window);
  return found;
}

// Gives null for no help window and also for two or more, so a non-null result proves that exactly
// one is showing.
THelpWindow* VisibleHelpWindow() {
  const auto windows = VisibleWindows<THelpWindow>();
  return windows.size() == 1 ? windows.front() : nullptr;
}

// A square is 38 pixels wide, so 19 leads to its middle: square (2, 2) starts at (51, 241) and
// gives (70, 260).
QPoint MiddleOf(int column, int row) { return SquareToPixel(column, row) + QPoint(19, 19); }

// The pointer moved onto a label from elsewhere: Qt drops a move to where the
// pointer already is, and an earlier test may have left it there.
void MovePointerOnto(QWidget* label, QPoint at) {
  // The stop at the window's corner makes the second call a real change of position, whatever the
  // pointer did before.
  QTest::mouseMove(label->window(), QPoint(2, 2));
  QTest::mouseMove(label, at);
}

class Window : public FormFixture {};

TEST_F(Window, OpensWithItsDesignedFrame) {
  TForm1& form = Form();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vantrel   "));
  EXPECT_EQ(form.pos(), QPoint(488, 134));
  // The menu bar's height depends on style and font, so the expected positions below are worked
  // out from it.
  const int menuHeight = form.MainMenu1->height();
  EXPECT_EQ(form.size(), QSize(402, 349 + menuHeight));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the frame is of fixed size";
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);

  EXPECT_EQ(form.PaintBox1->size(), QSize(330, 330));
  EXPECT_EQ(form.PaintBox1->mapTo(&form, QPoint(0, 0)), QPoint(0, menuHeight));
  // The bar's top is 349 - 19 = 330 below the menu, exactly where the board ends.
  EXPECT_EQ(form.StatusBar1->geometry(), QRect(0, 349 + menuHeight - 19, 402, 19));
  for (int panel = 0; panel < TStatusBar::PanelCount; ++panel) EXPECT_TRUE(form.StatusBar1->PanelText(panel).isEmpty());

  EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  ASSERT_FALSE(form.windowIcon().isNull());
  EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor) << "the window shows crPlayArrow";
  EXPECT_EQ(form.PaintBox1->cursor().shape(), form.cursor().shape()) << "the board has no cursor of its own";
}

TEST_F(Window, StartsWithNoGameOnTheStartingPosition) {
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().NetworkGame, 0);
  EXPECT_EQ(G().MySide, 1);
  EXPECT_EQ(G().IsServer, 0);
  EXPECT_EQ(G().IsClient, 0);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().Board, StartingPosition());
  for (int cursor : {crPlayArrow, crPlayBusy, crPlayNo}) EXPECT_TRUE(Screen.HasCursor(cursor)) << cursor;
  EXPECT_TRUE(Form().Beginner1->Checked());
  EXPECT_FALSE(Form().Advanse1->Checked());
  EXPECT_FALSE(Form().Profession1->Checked());
}

TEST_F(Window, ClicksBeforeAnyGameChangeNothing) {
  // Brings the kept image up to date first. The copy is needed because KeptImage returns a
  // reference to the live picture.
  Form().PaintBox1->Repaint();
  const QImage shown = Form().PaintBox1->KeptImage().copy();
  const TBoard board = G().Board;
  // Squares (2, 2) and (4, 3) hold pieces of side 1 and the other two are empty, so the clicks try
  // both picking up and putting down. The last two would make a legal step in a running game.
  for (const QPoint at : {MiddleOf(2, 2), MiddleOf(2, 4), MiddleOf(4, 3), MiddleOf(4, 4)}) {
    ClickBoard(at.x(), at.y());
    // Three pixels to the side is still the same square, but it is a real move that reaches the
    // pointer handling.
    QTest::mouseMove(Form().PaintBox1, at + QPoint(3, 0));
  }
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().Board, board);
  EXPECT_EQ(Form().PaintBox1->KeptImage(), shown);
}

// A screen reader hears the captions as they are; the mnemonic marks and the
// two desktop shortcuts are the keyboard's way in.
TEST_F(Window, MenuCaptionsAreTheAccessibleNamesAndEveryItemHasItsKey) {
  TForm1& form = Form();
  struct Item {
    QMenuBar* bar;  // the menu bar, or nullptr for an item of `menu`
    QMenu* menu;
    QString caption;
    QString marked;  // the caption with its mnemonic mark
    QKeySequence shortcut;
  };
  // The rows of one menu must stand in the order of its actions, because the position is counted
  // from them. Rows with an empty caption are the separators, which take up a position too.
  const Item items[] = {
      {form.MainMenu1, nullptr, "Game", "&Game", {}},
      {form.MainMenu1, nullptr, "Move", "&Move", {}},
      {form.MainMenu1, nullptr, "Settings", "&Settings", {}},
      {form.MainMenu1, nullptr, "Help", "&Help", {}},
      {nullptr, form.Game1, "Start as Server", "Start as &Server", {}},
      {nullptr, form.Game1, "Connect to Host", "&Connect to Host", {}},
      {nullptr, form.Game1, "Play with Computer", "&Play with Computer", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {nullptr, form.Game1, "level", "&level", {}},
      {nullptr, form.Game1, "", "", {}},
      {nullptr, form.Game1, "Open Game...", "&Open Game...", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {nullptr, form.Game1, "Open Recent", "Open &Recent", {}},
      {nullptr, form.Game1, "Save Game...", "Sa&ve Game...", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {nullptr, form.Game1, "Copy Game", "Cop&y Game", {}},
      {nullptr, form.Game1, "Paste Game", "Pas&te Game", {}},
      {nullptr, form.Game1, "", "", {}},
      {nullptr, form.Game1, "Exit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {nullptr, form.Difficult1, "beginner ", "&beginner ", {}},
      {nullptr, form.Difficult1, "advanced", "&advanced", {}},
      {nullptr, form.Difficult1, "professional", "&professional", {}},
      {nullptr, form.Difficult1, "master", "&master", {}},
      {nullptr, form.Move1, "Undo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {nullptr, form.Move1, "Redo", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      {nullptr, form.Move1, "Hint", "&Hint", {}},
      {nullptr, form.Settings1, "Show Last Move", "Show &Last Move", {}},
      {nullptr, form.Settings1, "Animate Moves", "&Animate Moves", {}},
      {nullptr, form.Settings1, "Home Corner Rule", "&Home Corner Rule", {}},
      {nullptr, form.Settings1, "Show Move List", "Show &Move List", {}},
      {nullptr, form.Help1, "Rulezz of this Game", "&Rulezz of this Game", {}},
      {nullptr, form.Help1, "About ", "&About ", {}},
  };
  // Collects the captions seen so far for each menu. The size of a list gives the position of the
  // current item and, at the end, the number of items expected.
  std::map<QWidget*, QStringList> names;
  for (const Item& item : items) {
    QWidget* owner = item.bar ? static_cast<QWidget*>(item.bar) : item.menu;
    names[owner] << item.caption;
    const QList<QAction*> actions = owner->actions();
    // "Play with Computer" is the third row for Game1, so the list holds three names and the index
    // is 2.
    const int index = int(names[owner].size()) - 1;
    // Has to end the test here, since the next line would read past the end of the list.
    ASSERT_LT(index, actions.size()) << item.caption.toStdString();
    const QAction* action = actions[index];
    SCOPED_TRACE(item.caption.toStdString());
    EXPECT_EQ(action->text(), item.marked);
    EXPECT_EQ(action->shortcut(), item.shortcut);

    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(owner);
    ASSERT_NE(parent, nullptr);
    // The accessible children are expected in the same order as the actions, so one index serves
    // both.
    QAccessibleInterface* entry = parent->child(index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), item.caption);
  }
  // The loop above finds table rows without a menu item. This one finds the reverse, a menu item
  // that has no row.
  for (QWidget* owner : {static_cast<QWidget*>(form.MainMenu1), static_cast<QWidget*>(form.Game1),
                         static_cast<QWidget*>(form.Difficult1), static_cast<QWidget*>(form.Move1),
                         static_cast<QWidget*>(form.Settings1), static_cast<QWidget*>(form.Help1)})
    EXPECT_EQ(owner->actions().size(), names[owner].size()) << "every item is in the table";
}

// The mnemonic marks are drawn only once the keyboard reaches for the menus:
// until Alt is pressed, and again after the next click, the menu bar shows
// the captions pixel for pixel as they were before they had marks.
TEST_F(Window, MenuUnderlinesShowOnlyAfterAltUntilTheNextClick) {
  TForm1& form = Form();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QMenuBar& bar = *form.MainMenu1;
  // Renders the bar into an image at once, without waiting for a paint event.
  auto drawn = [&] { return bar.grab().toImage(); };
  // Takes the marks out of the captions, draws the bar and puts the marks back. They must be back
  // before Alt is pressed, or there would be nothing to underline.
  auto withoutMarks = [&] {
    const QList<QAction*> actions = bar.actions();
    QStringList marked;
    for (QAction* action : actions) {
      marked << action->text();
      action->setText(QString(action->text()).remove(QLatin1Char('&')));
    }
    const QImage plain = drawn();
    for (int i = 0; i < actions.size(); ++i) actions[i]->setText(marked[i]);
    return plain;
  };

  const QImage plain = withoutMarks();
  EXPECT_EQ(drawn(), plain) << "a mouse player sees no marks";

  // Alt goes down and up with no other key between, so no menu is opened and only the look of the
  // bar changes.
  QTest::keyPress(&form, Qt::Key_Alt);
  QTest::keyRelease(&form, Qt::Key_Alt);
  EXPECT_NE(drawn(), plain) << "Alt shows the marks";

  // The squares begin 13 pixels in, so this click lands on the board's margin and touches no
  // piece.
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(drawn(), plain) << "a click hides them again";
}

TEST_F(Window, MenuKeysOpenTheMenusAndRunTheirCommands) {
  TForm1& form = Form();
  // Shortcuts reach only the active window, so the keys below would be lost without this.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Game1->isVisible(); }, 2000)) << "Alt+G opens Game";
  form.Game1->close();
  QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Help1->isVisible(); }, 2000)) << "Alt+H opens Help";
  form.Help1->close();
  // An open popup would take the next keys for itself, so Ctrl+N must wait until both menus are
  // gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, 2000));

  // The turn and the board are put out of place first, so that the new game can be told from the
  // state before it.
  G().MyTurn = 0;
  MovePiece(G().Board, 4, 3, 4, 4);
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(G().MyTurn, 1) << "Ctrl+N plays with the computer";
  EXPECT_EQ(G().Board, StartingPosition());

  // This comes last because closing the window frees the pictures. The null pointer below shows
  // that the window was really closed and not just hidden.
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible()) << "Ctrl+Q exits";
  EXPECT_EQ(Form1->View->BoardImage, nullptr);
}

TEST_F(Window, ALevelMovesTheOneCheckMarkAndResetsNothing) {
  TForm1& form = Form();
  // A running game with a moved piece and a selection gives a level change something to disturb.
  form.Compom1->Click();
  MovePiece(G().Board, 4, 3, 4, 4);
  G().Selected = {3, 3};
  const TBoard board = G().Board;
  struct Choice {
    TMenuItem* item;
    bool beginner, advanced, professional;
  };
  // Profession1 and Beginner1 each come twice in a row: choosing the level already set must keep
  // its mark, not toggle it off.
  const Choice choices[] = {{form.Advanse1, false, true, false},     {form.Profession1, false, false, true},
                            {form.Profession1, false, false, true},  {form.Beginner1, true, false, false},
                            {form.Beginner1, true, false, false},    {form.Advanse1, false, true, false}};
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.item->text().toStdString());
    choice.item->Click();
    EXPECT_EQ(form.Beginner1->Checked(), choice.beginner);
    EXPECT_EQ(form.Advanse1->Checked(), choice.advanced);
    EXPECT_EQ(form.Profession1->Checked(), choice.professional);
    // Checked and Qt's own isChecked are asked separately, so the two cannot drift apart
    // unnoticed.
    for (TMenuItem* item : {form.Beginner1, form.Advanse1, form.Profession1})
      EXPECT_EQ(item->isChecked(), item->Checked()) << "the menu shows the mark it holds";
    EXPECT_EQ(G().Board, board);
    EXPECT_EQ(G().Selected, (TSquare{3, 3}));
    EXPECT_EQ(G().MyTurn, 1);
    EXPECT_EQ(G().NetworkGame, 0);
  }
}

TEST_F(Window, PlayWithComputerResetsTheBoardAndShowsItAtOnce) {
  TPaintBox& box = *Form().PaintBox1;
  box.Repaint();
  const QImage start = box.KeptImage().copy();
  // Each value the command should reset is first given another one. The two roles are set as well,
  // to see that they survive.
  MovePiece(G().Board, 4, 3, 4, 4);
  G().Selected = {2, 2};
  G().MyTurn = 0;
  G().NetworkGame = 1;
  G().IsServer = 1;
  G().IsClient = 1;
  box.Repaint();
  // Makes sure the disturbed board looks different, or the comparison after the click would prove
  // nothing.
  ASSERT_NE(box.KeptImage(), start);

  Form().Compom1->Click();
  EXPECT_EQ(box.KeptImage(), start) << "shown without waiting for the event loop";
  EXPECT_EQ(G().Board, StartingPosition());
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(G().MySide, 1);
  EXPECT_EQ(G().NetworkGame, 0);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));
  EXPECT_EQ(G().IsServer, 1) << "the roles are kept";
  EXPECT_EQ(G().IsClient, 1);
}

// The socket halves of these commands are tested with the connections; here
// the address query is cancelled, which still starts the client's game.
TEST_F(Window, NetworkCommandsStartTheirGameAndShowTheStartingPosition) {
  // The role points at the field that the command must set, and turn is the expected MyTurn: 1 for
  // the server, which moves first, and 0 for the client.
  struct Command {
    TMenuItem* item;
    const Byte* role;
    Byte turn;
  };
  const Command commands[] = {{Form().Server1, &G().IsServer, 1}, {Form().Hostu1, &G().IsClient, 0}};
  TPaintBox& box = *Form().PaintBox1;
  box.Repaint();
  const QImage start = box.KeptImage().copy();
  for (const Command& command : commands) {
    SCOPED_TRACE(command.item->text().toStdString());
    ModalWatcher watcher;
    MovePiece(G().Board, 4, 3, 4, 4);
    G().Selected = {1, 1};
    G().MySide = 0;
    // The opposite of the expected value, so that the command has to change it: 0 before Server1,
    // 1 before Hostu1.
    G().MyTurn = 1 - command.turn;
    box.Repaint();
    ASSERT_NE(box.KeptImage(), start);

    command.item->Click();
    // Only input queries may appear. A message box, such as one for an error, fails the test and
    // shows its text.
    for (const auto& b : watcher.boxes) EXPECT_TRUE(b.input) << b.text.toStdString();
    EXPECT_EQ(*command.role, 1);
    EXPECT_EQ(G().NetworkGame, 1);
    EXPECT_EQ(G().MyTurn, command.turn);
    EXPECT_EQ(G().MySide, 1);
    EXPECT_EQ(G().Selected, (TSquare{0, 0}));
    EXPECT_EQ(G().Board, StartingPosition());
    EXPECT_EQ(box.KeptImage(), start);
  }
}

TEST_F(Window, ExitClosesTheWindowAndFreesThePictures) {
  Form().Exit1->Click();
  EXPECT_FALSE(Form().isVisible());
  // Closing must reset these pointers as well as free the pictures. The buffer is among them.
  for (TBitmap* picture :
       {Form1->View->BoardImage, Form1->View->BlackPiece, Form1->View->WhitePiece, Form1->View->BlackMask, Form1->View->WhiteMask, Form1->View->BlackSelected, Form1->View->WhiteSelected, Form1->View->BufferImage})
    EXPECT_EQ(picture, nullptr);
}

TEST_F(Window, ClosingTheWindowEndsTheRunWhateverElseIsOpen) {
  // With these windows still open, Qt's rule of quitting after the last window closes cannot be
  // relied on to end the run.
  Form().About1->Click();
  Form().TheRulezzofThisGames1->Click();
  ASSERT_TRUE(About().isVisible());
  ASSERT_NE(VisibleHelpWindow(), nullptr);
  bool timedOut = false;
  // A timer of zero fires only once the event loop is running, so the window closes inside exec
  // and not before it.
  QTimer::singleShot(0, &Form(), [this] { Form().close(); });
  // If the loop does not end by itself, this stops it after five seconds, so that the test fails
  // instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QApplication::exit(1);
  });
  guard.start(5000);
  QApplication::exec();
  EXPECT_FALSE(timedOut) << "the event loop went on after the main window closed";
  EXPECT_EQ(Form1->View->BoardImage, nullptr);
}

// Help

TEST_F(Window, RulezzOpensTheHelpContentsBesideTheWindow) {
  Form().TheRulezzofThisGames1->Click();
  THelpWindow* help = VisibleHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), &Form());
  EXPECT_EQ(help->ContentsList()->currentRow(), 0);
  EXPECT_GT(help->ContentsList()->count(), 1);
  EXPECT_TRUE(Form().isEnabled()) << "help is not modal";
}

TEST_F(Window, HelpKeyOnTheMainWindowShowsTopicOne) {
  Form().TheRulezzofThisGames1->Click();
  THelpWindow* help = VisibleHelpWindow();
  ASSERT_NE(help, nullptr);
  // Moves away from topic one first, otherwise the help key could do nothing and the check would
  // still pass.
  help->ShowTopic(2);
  ASSERT_EQ(help->CurrentContext(), 2);

  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  QTest::keyClick(&Form(), Qt::Key_F1);
  // The same window has to be used again. A second one would make the helper return null.
  EXPECT_EQ(VisibleHelpWindow(), help);
  EXPECT_EQ(help->CurrentContext(), 1);
}

TEST_F(Window, HelpKeyOnTheAboutBoxDoesNothing) {
  Form().About1->Click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&About()));
  // The key is sent to the box and then to its button, because the focus may be on either when a
  // player presses it.
  QTest::keyClick(&About(), Qt::Key_F1);
  QTest::keyClick(About().OKButton, Qt::Key_F1);
  EXPECT_EQ(VisibleHelpWindow(), nullptr);
}

// About box

TEST_F(Window, AboutBoxIsLaidOutAsDesigned) {
  TAboutBox& box = About();
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
  EXPECT_EQ(box.size(), QSize(298, 213));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Halving odd sizes rounds, so a distance of two pixels, x and y added together, still counts as
  // centred.
  EXPECT_LE((box.geometry().center() - screen.center()).manhattanLength(), 2) << "centred on the screen";
  EXPECT_EQ(box.font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(box.font().pixelSize(), 11);

  EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 281, 161));
  EXPECT_EQ(box.Panel1->frameShape(), QFrame::Box);
  EXPECT_EQ(box.Panel1->frameShadow(), QFrame::Sunken) << "lowered outside, raised inside";
  EXPECT_EQ(box.Panel1->lineWidth(), 1);
  EXPECT_EQ(box.Panel1->midLineWidth(), 0);

  EXPECT_EQ(box.ProgramIcon->geometry(), QRect(8, 8, 65, 65));
  // The picture of 33 pixels is stretched to the label's 65, so its own size and the label's
  // differ on purpose.
  EXPECT_TRUE(box.ProgramIcon->hasScaledContents());
  EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(33, 33));

  struct Place {
    QLabel* label;
    QPoint at;
    QString text;
  };
  // Credit and Label1 bring their own text along, so for them the table checks only the place.
  // Their text is checked more loosely further down.
  const Place places[] = {{box.ProductName, {120, 16}, "Vantrel"},
                          {box.Version, {176, 64}, "Version      1.01 beta"},
                          {box.Credit, {8, 80}, box.Credit->text()},
                          {box.Comments, {8, 104}, " design for  Windows 95/98"},
                          {box.Label1, {104, 128}, box.Label1->text()},
                          {box.Label2, {80, 40}, "For those who is no afraid to lose"}};
  const QRect inside = box.Panel1->contentsRect();
  for (const Place& place : places) {
    SCOPED_TRACE(place.text.toStdString());
    EXPECT_EQ(place.label->parentWidget(), box.Panel1);
    EXPECT_EQ(place.label->text(), place.text);
    EXPECT_EQ(place.label->y(), place.at.y());
    // A wider stand-in font may move a label left, never right.
    EXPECT_LE(place.label->x(), place.at.x());
    EXPECT_GE(place.label->x(), place.at.x() - 16);
    EXPECT_TRUE(inside.contains(place.label->geometry())) << "the whole text shows";
    // A wrapping label can break its text over several lines, so only a label of a single line
    // must be as wide as its hint.
    if (!place.label->wordWrap()) {
      EXPECT_LE(place.label->sizeHint().width(), place.label->width());
    }
  }
  EXPECT_FALSE(box.Credit->text().trimmed().isEmpty());
  EXPECT_TRUE(box.Comments->wordWrap());

  EXPECT_EQ(box.ProductName->font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(box.ProductName->font().pixelSize(), 23);
  EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(box.Label2->font().family(), QStringLiteral("Comic Sans MS"));
  EXPECT_EQ(box.Label2->font().pixelSize(), 11);
  EXPECT_EQ(box.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  EXPECT_EQ(box.Label1->geometry(), QRect(104, 128, 60, 13));
  EXPECT_TRUE(box.Label1->text().startsWith(QStringLiteral("mail to ")));
  // The prefix "mail to " is 8 characters long, so a longer text means that something comes after
  // it.
  EXPECT_GT(box.Label1->text().size(), 8) << "a contact name follows";
  EXPECT_EQ(box.Label1->cursor().shape(), Qt::PointingHandCursor);

  EXPECT_EQ(box.OKButton->parentWidget(), &box);
  EXPECT_EQ(box.OKButton->geometry(), QRect(111, 180, 75, 25));
  EXPECT_EQ(box.OKButton->text(), QStringLiteral("OK"));
  EXPECT_TRUE(box.OKButton->isDefault());
}

TEST_F(Window, AboutShowsOneBoxInFrontWithoutBlockingTheGame) {
  Form().About1->Click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&About()));
  EXPECT_FALSE(About().isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // A modal box would keep the main window from becoming active and from taking the next command.
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Form().Compom1->Click();
  EXPECT_EQ(G().MyTurn, 1) << "the main window stays usable";
  EXPECT_TRUE(About().isVisible());

  Form().About1->Click();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&About())) << "in front again";
  // The second click must raise the box that is already there and not open another.
  EXPECT_EQ(VisibleWindows<TAboutBox>().size(), 1u);
}

TEST_F(Window, TheAboutBoxHidesWhenClosedAndKeepsItsState) {
  TAboutBox& box = About();
  // A QPointer turns null when its object is deleted, which tells a hidden box from a destroyed
  // one.
  const QPointer<TAboutBox> alive(&box);
  const QColor green(0, 255, 0);

  Form().About1->Click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // This point lies in the label's hot area and turns the text green. Nothing turns it back when
  // the pointer leaves, so the colour serves as the state to be kept.
  MovePointerOnto(box.Label1, QPoint(30, 7));
  ASSERT_EQ(box.Label1->palette().color(QPalette::WindowText), green);
  QTest::mouseClick(box.OKButton, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  ASSERT_TRUE(alive);

  Form().About1->Click();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), green) << "state kept";

  box.close();  // the close box
  EXPECT_FALSE(box.isVisible());
  ASSERT_TRUE(alive);
  EXPECT_TRUE(Form().isVisible());

  Form().About1->Click();
  // The Return key presses the default button only in the active window, so being visible is not
  // enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible()) << "Enter presses the default button";
  EXPECT_TRUE(alive);
}

TEST_F(Window, Label1IsGreenOnlyWhileThePointerMovesInItsHotArea) {
  TAboutBox& box = About();
  Form().About1->Click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QColor green(0, 255, 0);
  // The label's ordinary colour is that of the box, read before the pointer has touched the label.
  const QColor text = box.palette().color(QPalette::WindowText);
  ASSERT_NE(text, green);
  // Starts outside the hot area, so the first move in the table has to cause the change to green.
  MovePointerOnto(box.Label1, QPoint(0, 0));
  struct Move {
    int x, y;
    bool green;
  };
  // The hot area runs from x 10 to 50 and y 5 to 10, with both ends included: (50, 10) is green,
  // while (51, 10) and (50, 11) are not. Each point differs from the one before it, so Qt delivers
  // every move.
  const Move moves[] = {{30, 7, true},  {2, 2, false},   {10, 5, true},  {9, 5, false},  {50, 10, true},
                        {51, 10, false}, {50, 11, false}, {10, 4, false}, {10, 10, true}, {59, 12, false},
                        {30, 8, true},  {30, 12, false}};
  for (const Move& move : moves) {
    SCOPED_TRACE(testing::Message() << "at " << move.x << "," << move.y);
    QTest::mouseMove(box.Label1, QPoint(move.x, move.y));
    EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), move.green ? green : text);
  }

  // Leaving straight from the hot area: no move over the label, no change.
  QTest::mouseMove(box.Label1, QPoint(20, 6));
  // This spot is below the panel and to the left of the OK button, so the pointer is over the bare
  // box. The label hears of no further move and keeps its colour.
  QTest::mouseMove(&box, QPoint(20, 195));
  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), green);

  // A click does nothing.
  QTest::mouseClick(box.Label1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(VisibleHelpWindow(), nullptr);
}

// Start-up with files missing or broken

class StartUp : public FormFixture {
 protected:
  // The form is not started here, because each test first decides which files are missing or
  // damaged.
  void SetUp() override {}
};

// The pictures in the order start-up loads them.
std::vector<TBitmap*> LoadedInOrder() {
  // Must stay in step with PictureFiles: the tests use one index for a file name and for the
  // bitmap loaded from it.
  return {Form1->View->BoardImage, Form1->View->WhitePiece, Form1->View->BlackPiece, Form1->View->WhiteMask, Form1->View->BlackMask, Form1->View->WhiteSelected, Form1->View->BlackSelected};
}
const QStringList PictureFiles = {"Chessb.bmp", "FigW.bmp",   "FigB.bmp",  "FigW_M.bmp",
                                  "FigB_M.bmp", "FigW_S.bmp", "FigB_S.bmp"};

// What start-up leaves when loading the picture at index `failed` raised.
void ExpectStartStoppedAtPicture(int failed) {
  // Loading stops at the first failure. With failed = 3 the pictures 0 to 2 are filled, while 3 to
  // 6 exist but are empty.
  const auto pictures = LoadedInOrder();
  for (int i = 0; i < int(pictures.size()); ++i) {
    ASSERT_NE(pictures[i], nullptr);
    EXPECT_EQ(pictures[i]->Empty(), i >= failed) << PictureFiles[i].toStdString();
  }
  // The buffer has its full size even so, which lets the window be painted after a failed start.
  ASSERT_NE(Form1->View->BufferImage, nullptr);
  EXPECT_EQ(Form1->View->BufferImage->Width(), 330);
  EXPECT_EQ(Form1->View->BufferImage->Height(), 330);
  // The board is set up only after the pictures, so a failed load leaves each cell at zero.
  EXPECT_EQ(G().Board, TBoard{}) << "the Board was not set up";
  EXPECT_EQ(G().MySide, 0);
  EXPECT_EQ(G().MyTurn, 0);
}

// The parameter is an index into PictureFiles and, since loading follows that order, also the
// place where start-up stops.
class MissingPicture : public StartUp, public testing::WithParamInterface<int> {};

TEST_P(MissingPicture, IsReportedAndTheWindowOpensAllTheSame) {
  const QString file = PictureFiles[GetParam()];
  // The watcher has to exist before Start, because the message box appears while the form is
  // starting.
  ModalWatcher watcher;
  Start({file});
  ASSERT_EQ(watcher.boxes.size(), 1u) << watcher.Texts().join("|").toStdString();
  EXPECT_EQ(watcher.boxes[0].title, QStringLiteral("Vantrel"));
  EXPECT_EQ(watcher.boxes[0].text, QStringLiteral("Cannot open file ") + file + QStringLiteral("."));
  EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(Form().isVisible());
  ExpectStartStoppedAtPicture(GetParam());

  // Starting a game sets up what the broken start-up left out, so the program can be played
  // without the picture.
  Form().Compom1->Click();
  EXPECT_EQ(G().Board, StartingPosition());
  EXPECT_EQ(G().MySide, 1);
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(watcher.boxes.size(), 1u) << "drawing with missing pictures raises nothing";
}

// The end of the range is not included, so the indices are 0 to 6. A test name may not contain a
// dot, so "FigW_M.bmp" becomes "FigW_M".
INSTANTIATE_TEST_SUITE_P(EachFile, MissingPicture, testing::Range(0, 7), [](const auto& info) {
  return PictureFiles[info.param].section('.', 0, 0).toStdString();
});

TEST_F(StartUp, AnInvalidBitmapIsReported) {
  struct Damage {
    const char* name;
    std::function<QByteArray(const QByteArray&)> change;
  };
  // Three ways to be invalid: no bitmap at all, a bitmap cut off inside its usual 54-byte header,
  // and a file that exists but holds nothing.
  const Damage damages[] = {{"not a picture", [](const QByteArray&) { return QByteArray("no picture here"); }},
                            {"truncated", [](const QByteArray& bmp) { return bmp.left(40); }},
                            {"empty", [](const QByteArray&) { return QByteArray(); }}};
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    ModalWatcher watcher;
    // The second argument of Start changes the files in the given folder before the form loads
    // them.
    Start({}, [&](const QString& folder) {
      QFile file(QDir(folder).filePath("FigW_M.bmp"));
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      const QByteArray damaged = damage.change(file.readAll());
      file.resize(0);
      // Reading left the position at the end of the old contents. Without going back, the write
      // would leave a gap of zeros in front of the new data.
      file.seek(0);
      file.write(damaged);
    });
    ASSERT_EQ(watcher.boxes.size(), 1u) << watcher.Texts().join("|").toStdString();
    EXPECT_EQ(watcher.boxes[0].title, QStringLiteral("Vantrel"));
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral("Bitmap image is not valid."));
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
    // FigW_M.bmp has index 3, so the board and the two piece pictures are loaded before it.
    ExpectStartStoppedAtPicture(3);
    // Ends this form so that the next pass starts afresh. The framework calls TearDown once more
    // after the test, so it has to bear two calls in a row.
    TearDown();
  }
}

TEST_F(StartUp, AMissingCursorShowsTheStandardArrowUnreported) {
  struct Case {
    const char* file;
    int index;
  };
  for (const Case& c : {Case{"arraw.cur", crPlayArrow}, Case{"busy.cur", crPlayBusy}, Case{"no.cur", crPlayNo}}) {
    SCOPED_TRACE(c.file);
    ModalWatcher watcher;
    Start({c.file});
    EXPECT_TRUE(watcher.boxes.empty());
    // The other two cursors must be there, so one missing file does not stop the rest from
    // loading.
    for (int index : {crPlayArrow, crPlayBusy, crPlayNo}) EXPECT_EQ(Screen.HasCursor(index), index != c.index);
    EXPECT_EQ(Screen.CursorFor(c.index).shape(), Qt::ArrowCursor);
    // The main window uses crPlayArrow, so only the loss of that cursor changes its pointer. The
    // other two cases leave it a bitmap.
    EXPECT_EQ(Form().cursor().shape(), c.index == crPlayArrow ? Qt::ArrowCursor : Qt::BitmapCursor);
    // A missing picture stops start-up before the board is set up, but a missing cursor does not.
    EXPECT_EQ(G().Board, StartingPosition()) << "start-up went on";
    EXPECT_EQ(G().MySide, 1);
    TearDown();
  }
}

TEST_F(StartUp, AMissingHelpFileIsReportedWhenHelpIsAskedFor) {
  ModalWatcher watcher;
  Start({"Help.hlp"});
  EXPECT_TRUE(watcher.boxes.empty());
  Form().TheRulezzofThisGames1->Click();
  // The failed help command may have left another window active, and F1 must reach the main one.
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  QTest::keyClick(&Form(), Qt::Key_F1);
  // One box comes from the menu and one from F1: each request tries the file anew and reports it
  // again. Start-up itself reported nothing.
  ASSERT_EQ(watcher.boxes.size(), 2u);
  for (const auto& box : watcher.boxes) {
    EXPECT_EQ(box.title, QStringLiteral("Vantrel"));
    EXPECT_EQ(box.text, QStringLiteral("Cannot open file Help.hlp."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
  }
  EXPECT_EQ(VisibleHelpWindow(), nullptr);
  EXPECT_TRUE(Form().isVisible());
}

}  // namespace
