// What a screen reader is told without the focus moving: the computer's
// replies and the connection texts as notifications, and the names the
// status panels, the About box and the help window give themselves.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <functional>

#include "Announce.h"
#include "HelpWindow.h"
#include "BoardGeometry.h"
#include "BoardView.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QString NameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("(not accessible)");
}

// --- the announcement itself ----------------------------------------------

// Focus stays where it is, every call is heard, also the same text twice, and
// a notification keeps its own text after later ones: a reader asks for the
// name only when it gets to the event.
TEST(Announce, EachTextIsHeardOnceAsItsOwnNotificationWithoutMovingFocus) {
  QWidget window;
  auto* field = new QLineEdit(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  field->setFocus();
  QApplication::setActiveWindow(&window);

  AnnouncementRecorder recorder;
  const QStringList said = {QStringLiteral("Computer: 5 7 to 5 5"), QStringLiteral("Computer: 5 7 to 5 5"),
                            QStringLiteral("Listen....")};
  for (const QString& text : said) Announce(field, text);

  EXPECT_EQ(recorder.Texts(), said);
  for (const auto& heard : recorder.heard) EXPECT_EQ(heard.source, field);
  EXPECT_TRUE(recorder.focusEvents.empty());
  EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST(Announce, EarlierNotificationsKeepTheirTextAfterLaterOnes) {
  QWidget source;
  AnnouncementRecorder recorder;
  Announce(&source, QStringLiteral("Partner: 4 6 to 4 5"));
  Announce(&source, QStringLiteral("Connected!!"));

  ASSERT_EQ(recorder.shown.size(), 2u);
  EXPECT_EQ(recorder.shown[0]->text(QAccessible::Name), QStringLiteral("Partner: 4 6 to 4 5"));
  EXPECT_EQ(recorder.shown[1]->text(QAccessible::Name), QStringLiteral("Connected!!"));
}

TEST(Announce, NothingIsHeardOfAnEmptyTextOrWithoutASource) {
  QWidget source;
  AnnouncementRecorder recorder;
  Announce(&source, QString());
  Announce(nullptr, QStringLiteral("Listen...."));
  EXPECT_TRUE(recorder.heard.empty());
}

// --- what the game announces ----------------------------------------------

class Heard : public FormFixture {
 protected:
  void ClickSquare(int column, int row) {
    const QPoint at = SquareToPixel(Byte(column), Byte(row)) + QPoint(19, 19);
    ClickBoard(at.x(), at.y());
  }
  ModalWatcher boxes_;
};

TEST_F(Heard, TheComputersReplyInThePlayersOwnNumbering) {
  Form().Compom1->Click();
  AnnouncementRecorder recorder;
  ClickSquare(4, 3);  // picking up is seen on the board, not said
  EXPECT_TRUE(recorder.heard.empty());
  ClickSquare(4, 4);

  EXPECT_EQ(recorder.Texts(), (QStringList{QStringLiteral("You: 4 3 to 4 4"), QStringLiteral("Computer: 5 7 to 5 5")}));
  ASSERT_EQ(recorder.heard.size(), 2u);
  EXPECT_EQ(recorder.heard[1].source, Form().PaintBox1);
  EXPECT_TRUE(recorder.focusEvents.empty());
}

// No reply to say: the computer is walled in, or the player's move won, which
// its message box says.
TEST_F(Heard, MovesTheComputerDoesNotAnswer) {
  struct Case {
    const char* position;
    std::function<void()> put;
    TMove move;
    QStringList said;
    QStringList boxes;
  };
  const std::vector<Case> cases = {
      {"computer walled in",
       [] {
         Put(G().Board, {{8, 8}}, -1);
         Put(G().Board, {{7, 8}, {8, 7}, {6, 8}, {8, 6}, {1, 1}}, 1);
       },
       {1, 1, 1, 2},
       {QStringLiteral("You: 1 1 to 1 2"), QStringLiteral("The computer cannot move. Your move....")},
       {}},
      {"winning move",
       [] {
         PutWhiteNearlyHome(G().Board);
         Put(G().Board, {{5, 5}}, 1);
         Put(G().Board, {{1, 1}}, -1);
       },
       {5, 5, 5, 6},
       {QStringLiteral("You: 5 5 to 5 6")},
       {QStringLiteral("Congratulation,  You are Winner!!")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ClearBoard(G().Board);
    c.put();
    G().MyTurn = 1;
    G().NetworkGame = 0;
    G().MySide = 1;
    G().Selected = {0, 0};
    Form().PaintBox1->Repaint();
    boxes_.boxes.clear();
    AnnouncementRecorder recorder;

    ClickSquare(c.move.FromColumn, c.move.FromRow);
    ClickSquare(c.move.ToColumn, c.move.ToRow);

    EXPECT_EQ(recorder.Texts(), c.said);
    EXPECT_EQ(boxes_.Texts(), c.boxes);
  }
}

// Each connection text is said as it appears in status panel 0.
TEST_F(Heard, ConnectionTextsAsTheyAreShown) {
  struct Case {
    const char* event;
    std::function<void(TForm1&)> fire;
    QString text;
  };
  int errorCode = 10053;
  const std::vector<Case> cases = {
      {"connecting", [](TForm1& f) { f.ClientSocket1Connecting(nullptr, nullptr); },
       QStringLiteral("Connecting....")},
      {"connected", [](TForm1& f) { f.ClientSocket1Connect(nullptr, nullptr); }, QStringLiteral("Connected!!")},
      {"disconnected", [](TForm1& f) { f.ClientSocket1Disconnect(nullptr, nullptr); },
       QStringLiteral("Disconnect")},
      {"listening", [](TForm1& f) { f.ServerSocket1Listen(nullptr); }, QStringLiteral("Listen....")},
      {"partner left", [](TForm1& f) { f.ServerSocket1ClientDisconnect(nullptr, nullptr); },
       QStringLiteral("We lost Connection!!")},
      {"ready to write", [](TForm1& f) { f.ServerSocket1ClientWrite(nullptr, nullptr); },
       QStringLiteral("the server socket should write information to a client socket.")},
      {"connection error",
       [&](TForm1& f) { f.ServerSocket1ClientError(nullptr, nullptr, TErrorEvent::eeGeneral, errorCode); },
       QStringLiteral(" failure in terminating the socket connection ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    AnnouncementRecorder recorder;
    c.fire(Form());
    EXPECT_EQ(Form().StatusBar1->PanelText(0), c.text);
    EXPECT_EQ(recorder.Texts(), QStringList{c.text});
    if (!recorder.heard.empty()) {
      EXPECT_EQ(recorder.heard[0].source, Form().StatusBar1);
    }
  }
}

// --- names that make sense when heard ---------------------------------------

TEST_F(Heard, StatusPanelsSayWhatTheyAreForAndWhatTheyShow) {
  struct Case {
    int panel;
    QString text;
    QString name;
  };
  const std::vector<Case> cases = {
      {0, QString(), QStringLiteral("Message")},
      {0, QStringLiteral("Your move...."), QStringLiteral("Message: Your move....")},
      {1, QStringLiteral("4  3"), QStringLiteral("Square: 4  3")},
      {2, QStringLiteral("Your Rating is= -5"), QStringLiteral("Rating: Your Rating is= -5")},
      {2, QString(), QStringLiteral("Rating")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Form().StatusBar1->SetPanelText(c.panel, c.text);
    auto* label = Form().StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(c.panel));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.text) << "the panel shows its text unchanged";
    EXPECT_EQ(NameOf(label), c.name);
  }
}

TEST_F(Heard, AboutBoxAndItsControls) {
  EXPECT_EQ(NameOf(&About()), QStringLiteral("About Vantrel"));
  EXPECT_EQ(About().windowTitle(), QStringLiteral("About"));
  EXPECT_FALSE(NameOf(About().ProgramIcon).isEmpty()) << "the picture says what it shows";
  EXPECT_EQ(NameOf(About().OKButton), QStringLiteral("OK"));
  EXPECT_EQ(NameOf(About().Label1), QStringLiteral("mail to Ivo"));
  EXPECT_EQ(NameOf(About().Version), QStringLiteral("Version      1.01 beta"));
}

// Heard as a reader finds them in the menus: the captions as they stand.
TEST_F(Heard, MenuItemsAreNamedByTheirCaptions) {
  const std::vector<std::pair<QMenu*, QStringList>> menus = {
      {Form().Game1,
       {QStringLiteral("Start as Server"), QStringLiteral("Connect to Host"), QStringLiteral("Play with Computer"),
        QStringLiteral("level"), QStringLiteral("Open Game..."), QStringLiteral("Open Recent"),
        QStringLiteral("Save Game..."), QStringLiteral("Copy Game"), QStringLiteral("Paste Game"), QStringLiteral("Exit")}},
      {Form().Difficult1,
       {QStringLiteral("beginner "), QStringLiteral("advanced"), QStringLiteral("professional"),
        QStringLiteral("master")}},
      {Form().Move1, {QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Hint")}},
      {Form().Settings1,
       {QStringLiteral("Show Last Move"), QStringLiteral("Animate Moves"), QStringLiteral("Home Corner Rule"),
        QStringLiteral("Show Move List")}},
      {Form().Help1, {QStringLiteral("Rulezz of this Game"), QStringLiteral("About ")}},
  };
  for (const auto& [menu, captions] : menus) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
      if (iface->child(i)->role() != QAccessible::Separator) names << iface->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, captions);
  }
}

TEST_F(Heard, HelpWindowNamesItsListAndTheTopicShown) {
  Form().TheRulezzofThisGames1->Click();
  THelpWindow* help = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<THelpWindow*>(top)) help = window;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(NameOf(help->ContentsList()), QStringLiteral("Contents"));
  ASSERT_GT(help->ContentsList()->count(), 1);
  for (int row : {1, 0}) {
    help->ContentsList()->setCurrentRow(row);
    EXPECT_EQ(NameOf(help->Browser()), help->ContentsList()->item(row)->text());
  }
}

}  // namespace
