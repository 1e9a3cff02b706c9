// The game in each of its languages, on the real window: menus, status texts,
// an outcome box and cell names in that language, English exactly as written
// in the code, and every translated text fitting its place at 100 %.
//
// What a language should show comes from its .ts file, read here apart from
// the translators the game installs.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QMenuBar>
#include <QRegularExpression>

#include "BoardGeometry.h"
#include "Language.h"
#include "Outcome.h"
#include "SquareWords.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"
#include "support/TsFile.h"

namespace {
// English first.
const char* const Languages[] = {"en", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "uk"};

TTsFile LoadTs(const QString& language) {
  const QString path = QStringLiteral(VANTREL_SOURCE_DIR "/i18n/vantrel_%1.ts").arg(language);
  std::optional<TTsFile> ts = TTsFile::Load(path);
  if (!ts) ADD_FAILURE() << "cannot read " << path.toStdString();
  return ts.value_or(TTsFile{});
}

// --- the .ts files themselves ----------------------------------------------------------

// "%1", "%2" ... as a sorted list; "%n" apart.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
  QStringList found;
  for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found.append(m.captured());
  found.sort();
  return found;
}

// The letters after a single "&" ("&&" is a literal ampersand).
QStringList Mnemonics(const QString& text) {
  QStringList found;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    found.append(text[i + 1].toLower());
  }
  return found;
}

// Languages whose first plural form is used for 1 alone; in the others it is
// also used for 21, 31 ..., so it must show the number.
bool FirstFormIsOne(const QString& language) {
  return language != QLatin1String("ru") && language != QLatin1String("uk");
}

// lrelease checks that every text is translated; this checks what it does not:
// no placeholder lost or invented, a menu caption keeps one mnemonic that is a
// letter or digit, and every plural form that may show a number shows it.
TEST(TranslationFiles, KeepPlaceholdersMnemonicsAndNumbers) {
  for (const char* language : Languages) {
    const TTsFile ts = LoadTs(QString::fromLatin1(language));
    for (const TTsMessage& m : ts.messages) {
      if (!m.finished) continue;  // the translations test reports those
      const std::string where = std::string(language) + ": " + m.source.toStdString();
      for (qsizetype form = 0; form < m.forms.size(); ++form) {
        const QString& text = m.forms[form];
        EXPECT_EQ(Placeholders(text), Placeholders(m.source)) << where << " -> " << text.toStdString();
        const QStringList keys = Mnemonics(text);
        EXPECT_EQ(keys.size(), Mnemonics(m.source).size()) << where << " -> " << text.toStdString();
        for (const QString& key : keys) EXPECT_TRUE(key[0].isLetterOrNumber()) << where << " -> " << text.toStdString();
        if (m.numerus && (form > 0 || !FirstFormIsOne(QString::fromLatin1(language)))) {
          EXPECT_TRUE(text.contains(QLatin1String("%n"))) << where << " -> " << text.toStdString();
        }
      }
    }
  }
}

// --- the window in each language -------------------------------------------------------

class InLanguage : public FormFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    language_ = QString::fromLatin1(GetParam());
    ts_ = LoadTs(language_);
    InstallTranslations(language_);
    watcher_ = std::make_unique<ModalWatcher>();
    Start();
  }
  void TearDown() override {
    watcher_.reset();
    FormFixture::TearDown();
    InstallTranslations(QStringLiteral("en"));
  }

  bool English() const { return language_ == QLatin1String("en"); }
  // What the language shows for an English text of the code.
  QString T(const char* context, const char* source) const {
    return ts_.Text(QString::fromLatin1(context), QString::fromUtf8(source));
  }
  QString Panel(int index) { return Form().StatusBar1->PanelText(index); }
  QLabel& PanelLabel(int index) {
    return *Form().StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(index));
  }
  void ClickSquare(int column, int row) {
    const QPoint centre = SquareToPixel(Byte(column), Byte(row)) + QPoint(19, 19);
    ClickBoard(centre.x(), centre.y());
  }
  QString CellName(int column, int row) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Form().PaintBox1);
    return table->tableInterface()->cellAt(row - 1, column - 1)->text(QAccessible::Name);
  }

  QString language_;
  TTsFile ts_;
  std::unique_ptr<ModalWatcher> watcher_;
};

// The menus as a player opens them: the bar's captions, then each menu's, a
// submenu right after the menu that holds it.
std::vector<QStringList> MenuCaptions(TForm1& form) {
  std::vector<QStringList> menus;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    QStringList captions;
    for (QAction* action : actions)
      if (!action->isSeparator()) captions.append(action->text());
    menus.push_back(captions);
    for (QAction* action : actions)
      if (action->menu()) walk(action->menu()->actions());
  };
  walk(form.MainMenu1->actions());
  return menus;
}

// Today's English captions.
const QStringList EnglishCaptions[] = {
    {"&Game", "&Move", "&Settings", "&Help"},
    {"Start as &Server", "&Connect to Host", "&Play with Computer", "&level", "&Open Game...", "Open &Recent",
     "Sa&ve Game...", "Cop&y Game", "Pas&te Game", "E&xit"},
    {"&beginner ", "&advanced", "&professional", "&master"},
    {},  // Open Recent: filled when it opens
    {"&Undo", "&Redo", "&Hint"},
    {"Show &Last Move", "&Animate Moves", "&Home Corner Rule", "Show &Move List"},
    {"&Rulezz of this Game", "&About "},
};

TEST_P(InLanguage, MenusSpeakTheLanguageWithOneKeyPerItem) {
  const auto menus = MenuCaptions(Form());
  ASSERT_EQ(menus.size(), std::size(EnglishCaptions));
  for (size_t i = 0; i < menus.size(); ++i) {
    const QStringList& captions = menus[i];
    ASSERT_EQ(captions.size(), EnglishCaptions[i].size());
    QStringList keys;
    for (qsizetype j = 0; j < captions.size(); ++j) {
      const QString english = EnglishCaptions[i][j];
      EXPECT_EQ(captions[j].toStdString(), T("TForm1", english.toUtf8().constData()).toStdString());
      if (English()) {
        EXPECT_EQ(captions[j].toStdString(), english.toStdString());
      }
      keys += Mnemonics(captions[j]);
    }
    QStringList unique = keys;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), keys.size()) << "two items of one menu share a key: " << captions.join(" | ").toStdString();
    EXPECT_EQ(keys.size(), captions.size()) << captions.join(" | ").toStdString();
  }
}

TEST_P(InLanguage, AGameSpeaksTheLanguage) {
  Form().Compom1->Click();
  // A cell's name is built of the language's own patterns.
  const auto cell = [&](const char* square, const char* occupant) {
    return T("SquareWords", "%1, %2").arg(QString::fromLatin1(square), T("SquareWords", occupant)).toStdString();
  };
  EXPECT_EQ(CellName(4, 3).toStdString(), cell("4 3", "white piece"));
  EXPECT_EQ(CellName(5, 6).toStdString(), cell("5 6", "black piece"));
  EXPECT_EQ(CellName(4, 4).toStdString(), cell("4 4", "empty"));
  ClickSquare(4, 3);
  EXPECT_EQ(CellName(4, 3).toStdString(),
            T("SquareWords", "%1, selected").arg(QString::fromStdString(cell("4 3", "white piece"))).toStdString());

  ClickSquare(4, 4);
  EXPECT_EQ(Panel(0).toStdString(), T("TForm1", "Your move....").toStdString());
  EXPECT_EQ(CellName(4, 4).toStdString(), cell("4 4", "white piece"));
  QString rating = T("TForm1", "Your Rating is= %1");
  rating = QRegularExpression::escape(rating).replace(QLatin1String("%1"), QLatin1String("-?[0-9]+"));
  EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + rating + QLatin1Char('$')).match(Panel(2)).hasMatch())
      << Panel(2).toStdString();
  if (English()) {
    EXPECT_EQ(Panel(0), QStringLiteral("Your move...."));
    EXPECT_TRUE(Panel(2).startsWith(QStringLiteral("Your Rating is= ")));
  } else {
    EXPECT_NE(Panel(0).toStdString(), "Your move....");
  }
}

TEST_P(InLanguage, TheOutcomeBoxSpeaksTheLanguage) {
  Form().Compom1->Click();
  ClearBoard(G().Board);
  PutWhiteNearlyHome(G().Board);
  Put(G().Board, {{5, 5}}, 1);
  Put(G().Board, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 5}}, -1);
  Form().PaintBox1->Repaint();
  ClickSquare(5, 5);
  ClickSquare(5, 6);
  ASSERT_EQ(watcher_->boxes.size(), 1u);
  EXPECT_EQ(watcher_->boxes[0].text.toStdString(), T("Outcome", "Congratulation,  You are Winner!!").toStdString());
  EXPECT_EQ(Panel(0).toStdString(), T("Outcome", "You are Winner Today !!").toStdString());
  if (English()) {
    EXPECT_EQ(watcher_->boxes[0].text, QStringLiteral("Congratulation,  You are Winner!!"));
  }
}

// --- every text fits its place at 100 % -------------------------------------------------

// The width a label leaves its text: Qt indents a framed label's text by half
// an "x" from the side it is aligned to.
int TextRoom(const QLabel& label) {
  int indent = label.indent();
  if (indent < 0) indent = label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return label.contentsRect().width() - 2 * label.margin() - indent;
}

// Whether the label shows all of `text` in its own font: on one line, or
// wrapped within its box with no word wider than the box.
bool Fits(const QLabel& label, const QString& text) {
  const QFontMetrics metrics(label.font());
  if (!label.wordWrap()) return metrics.horizontalAdvance(text) <= TextRoom(label);
  const QRect box = metrics.boundingRect(QRect(0, 0, TextRoom(label), 100000), Qt::TextWordWrap, text);
  return box.width() <= TextRoom(label) && box.height() <= label.contentsRect().height() - 2 * label.margin();
}

struct TPlaced {
  const char* context;
  const char* source;
  const char* argument;  // for %1, the widest the game puts there; or nothing
};

// Every text the message panel shows.
const TPlaced PanelTexts[] = {
    {"TForm1", "Your move....", nullptr},
    {"TForm1", "Waiting please ....i am thinking", nullptr},
    {"TForm1", "The computer cannot move. Your move....", nullptr},
    {"TForm1", "Waiting for oponent move ", nullptr},
    {"TForm1", "Connect to Server", nullptr},
    {"Outcome", "You are Winner Today !!", nullptr},
    {"Outcome", "You are Loser  Today...", nullptr},
    {"Outcome", "The Game ends in Draw...", nullptr},
    {"Outcome", "Home corner rule: you lose", nullptr},
    {"Outcome", "Home corner rule: you win", nullptr},
    {"Network", "Connecting....", nullptr},
    {"Network", "Connected!!", nullptr},
    {"Network", "Disconnect", nullptr},
    {"Network", "Listen....", nullptr},
    {"Network", "We Have a Partner !!!", nullptr},
    {"Network", "We lost Connection!!", nullptr},
    {"Network", "the server socket should write information to a client socket.", nullptr},
    {"Network", " failure in terminating the socket connection ", nullptr},
    {"Network", "Получили данные", nullptr},
    {"Network", "Youre move, make it!", nullptr},
    {"Network", "Youre move, make it !", nullptr},
};

// The English of the code is the game's own look and stays as it is, even
// where it runs past its panel; every translation must fit.
class InTranslation : public InLanguage {};

TEST_P(InTranslation, EveryStatusTextFitsItsPanel) {
  for (const TPlaced& placed : PanelTexts) {
    QString text = T(placed.context, placed.source);
    if (placed.argument) text = text.arg(QString::fromUtf8(placed.argument));
    EXPECT_TRUE(Fits(PanelLabel(0), text)) << language_.toStdString() << ": \"" << text.toStdString() << "\" for \"" << placed.source << '"';
  }
  const QString rating = T("TForm1", "Your Rating is= %1").arg(-999);
  EXPECT_TRUE(Fits(PanelLabel(2), rating)) << rating.toStdString();
}

// The strip beside the board: the move count and the home-corner warning for
// every number of pieces at home and of moves left.
TEST_P(InLanguage, TheMoveCountAndWarningFitTheStrip) {
  const QLabel& strip = *Form().MoveCountLabel1;
  for (int moves : {9, 39, 99, 999}) {
    EXPECT_TRUE(Fits(strip, MoveCountText(moves))) << MoveCountText(moves).toStdString();
  }
  for (int pieces = 1; pieces <= 12; ++pieces)
    for (int moves = 35; moves < 40; ++moves) {
      const QString warning = HomeCornerWarning(pieces, moves);
      EXPECT_TRUE(Fits(strip, warning)) << warning.toStdString();
    }
}

struct TNote {
  const char* context;
  const char* source;
  std::vector<const char*> arguments;  // the longest the game puts there
};

// What the keyboard says beside the board.
const TNote Notes[] = {
    {"MoveChecks", "The computer is thinking: wait for its move", {}},
    {"MoveChecks", "The game is over", {}},
    {"MoveChecks", "Not your turn: waiting for your partner's move", {}},
    {"MoveChecks", "No game yet: choose Play with Computer in the Game menu", {}},
    {"MoveChecks", "%1 is empty", {"4 3"}},
    {"MoveChecks", "%1 is empty: pick up one of your pieces", {"4 3"}},
    {"MoveChecks", "%1 is empty: no piece of yours", {"4 3"}},
    {"MoveChecks", "%1 holds a black piece", {"4 3"}},
    {"MoveChecks", "%1 holds a black piece: pick up one of your pieces", {"4 3"}},
    {"MoveChecks", "%1 holds a black piece: no piece of yours", {"4 3"}},
    {"MoveChecks", "%1 is picked up: put it down first", {"4 3"}},
    {"MoveChecks", "%1 cannot reach %2", {"4 3", "8 8"}},
    {"MoveChecks", "Not a square of the board", {}},
    {"MoveChecks", "%1: columns and rows go from 1 to 8", {"4 9 to 0 5"}},
    {"MoveChecks", "%1 holds a piece of yours", {"4 3"}},
    {"SquareWords", "Move: %1 to %2", {"4 3", "_ _"}},
    {"SquareWords", "Typed move cancelled", {}},
    {"SquareWords", "You: %1. Computer: %2.", {"4 3 to 4 4", "5 7 to 5 5"}},
    {"SquareWords", "You: %1. Partner: %2.", {"4 3 to 4 4", "5 7 to 5 5"}},
    {"SquareWords", "No pieces on the board", {}},
    {"SquareWords", "White: %1. Black: %2.",
     {"1 1, 2 1, 3 1, 4 1, 1 2, 2 2, 3 2, 4 2, 1 3, 2 3, 3 3, 4 3",
      "5 6, 6 6, 7 6, 8 6, 5 7, 6 7, 7 7, 8 7, 5 8, 6 8, 7 8, 8 8"}},
    {"SquareWords", "The status bar is empty", {}},
    {"TForm1", "Hint: %1", {"4 3 to 4 5"}},
    {"TForm1", "Hint: you have no move", {}},
    {"TForm1", "Undone: %1", {"4 3 to 4 4 and 5 7 to 5 5"}},
    {"TForm1", "Redone: %1", {"4 3 to 4 4 and 5 7 to 5 5"}},
};

TEST_P(InLanguage, EveryNoteFitsBesideTheBoard) {
  for (const TNote& note : Notes) {
    QString text = T(note.context, note.source);
    for (const char* argument : note.arguments) text = text.arg(QString::fromUtf8(argument));
    Form().Flow->ShowNote(text);
    EXPECT_TRUE(Fits(*Form().NoteLabel1, Form().NoteLabel1->text()))
        << language_.toStdString() << ": \"" << text.toStdString() << "\" for \"" << note.source << '"';
  }
}

TEST_P(InLanguage, TheAboutBoxShowsEveryTextWhole) {
  const QList<QLabel*> labels = About().findChildren<QLabel*>();
  int checked = 0;
  for (QLabel* label : labels) {
    if (label->text().isEmpty()) continue;  // the picture
    ++checked;
    EXPECT_TRUE(Fits(*label, label->text())) << label->text().toStdString();
    const QWidget* panel = label->parentWidget();
    EXPECT_TRUE(panel->contentsRect().contains(label->geometry())) << label->text().toStdString();
  }
  EXPECT_GE(checked, 6);
}

const auto LanguageName = [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(Languages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, InTranslation, ::testing::ValuesIn(std::begin(Languages) + 1, std::end(Languages)),
                         LanguageName);
}  // namespace
