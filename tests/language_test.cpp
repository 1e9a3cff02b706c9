// The player's language: which one the desktop's settings choose, and the
// help in every language the game has.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>

#include "BuildFacts.h"
#include "HelpFile.h"
#include "HelpText.h"
#include "Language.h"

namespace {
const QStringList Translated = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "uk"};

struct TChoice {
  QStringList uiLanguages;
  const char* expected;
};

TEST(ChooseLanguage, FirstDesktopLanguageTheGameHasOrEnglish) {
  const TChoice cases[] = {
      {{"de-DE", "de", "en-US"}, "de"},
      {{"de-AT"}, "de"},
      {{"pt-BR"}, "pt_BR"},
      // Brazilian Portuguese is the one Portuguese the game has.
      {{"pt-PT", "pt"}, "pt_BR"},
      {{"uk-UA"}, "uk"},
      {{"nl-BE"}, "nl"},
      // English anywhere before a language the game has wins.
      {{"en-GB", "de-DE"}, "en"},
      {{"C"}, "en"},
      // A language the game lacks gives way to the next one it has.
      {{"ja-JP", "ru-RU"}, "ru"},
      {{"fr-CA", "it"}, "fr"},
      {{"zh-Hant-TW"}, "en"},
      {{"sv-SE", "fi"}, "en"},
      {{}, "en"},
  };
  for (const TChoice& c : cases)
    EXPECT_EQ(ChooseLanguage(c.uiLanguages).toStdString(), c.expected) << c.uiLanguages.join(' ').toStdString();
}

TEST(ChooseLanguage, EveryLanguageIsBuiltIn) {
  QStringList expected = Translated;
  expected.append(QStringLiteral("en"));
  expected.sort();
  EXPECT_EQ(AvailableLanguages().join(' ').toStdString(), expected.join(' ').toStdString());
}

// Run by the test below in a child with the desktop's variables set: what Qt
// reads from them at start-up, and the language chosen from that.
TEST(ChooseLanguage, DISABLED_PrintsTheDesktopsChoice) {
  std::printf("language: %s\n", qPrintable(ChooseLanguage(QLocale::system().uiLanguages())));
}

QString LanguageChosenWith(const QStringList& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QString::fromLatin1(name));
  for (const QString& variable : variables)
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=ChooseLanguage.DISABLED_PrintsTheDesktopsChoice"});
  if (!child.waitForFinished(30000)) {
    child.kill();
    return QStringLiteral("<no answer>");
  }
  static const QRegularExpression answer(QStringLiteral("^language: (\\S+)$"), QRegularExpression::MultilineOption);
  return answer.match(QString::fromUtf8(child.readAllStandardOutput())).captured(1);
}

TEST(ChooseLanguage, FollowsTheDesktopsVariables) {
  const std::pair<QStringList, const char*> cases[] = {
      {{"LANG=de_DE.UTF-8"}, "de"},
      {{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, "ru"},
      {{"LANG=en_US.UTF-8", "LC_ALL=pl_PL.UTF-8"}, "pl"},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=uk:de"}, "uk"},
      {{"LANG=fr_FR.UTF-8", "LANGUAGE=ja:es"}, "es"},
      {{"LANG=pt_BR.UTF-8"}, "pt_BR"},
      {{"LANG=C"}, "en"},
      {{"LANG=C.UTF-8"}, "en"},
      {{"LANG=en_GB.UTF-8"}, "en"},
      {{"LANG=sv_SE.UTF-8"}, "en"},
      {{}, "en"},
  };
  for (const auto& [variables, expected] : cases)
    EXPECT_EQ(LanguageChosenWith(variables).toStdString(), expected) << variables.join(' ').toStdString();
}

// A help line's tags with their attributes, topic links included, sorted: a
// translation may put two emphasised words in another order, but must keep
// every tag. Character references are typography and may change.
QStringList Tags(const QString& html) {
  static const QRegularExpression pattern(QStringLiteral("<[^>]*>"));
  QStringList found;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(html)) found.append(match.captured());
  found.sort();
  return found;
}

bool HasWords(const QString& html) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#0-9A-Za-z]+;"));
  return QString(html).remove(markup).contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

THelpFile EnglishHelp() {
  InstallTranslations(QStringLiteral("en"));
  return LoadHelpFile(QStringLiteral(VANTREL_RUN_DIR "/") + QString::fromLatin1(ArtworkFile::Help));
}

TEST(HelpText, UnitsAreTheLinesWithWordsEachOnce) {
  const std::optional<THelpFile> help = ParseHelpText(QStringLiteral(
      "VANTREL-HELP 1\n=== 1 Rules\n<h2>Moving</h2>\n<ul>\n<li>A step</li>\n</ul>\n&nbsp;\n"
      "<table border=\"1\">\n=== 2 Moving\n<li>A step</li>\n<p>See <a href=\"topic:1\">the rules</a>.</p>"));
  ASSERT_TRUE(help);
  EXPECT_EQ(HelpTranslationUnits(*help),
            QStringList({"Rules", "<h2>Moving</h2>", "<li>A step</li>", "Moving",
                         "<p>See <a href=\"topic:1\">the rules</a>.</p>"}));
}

TEST(HelpText, EnglishIsTheFileAsWritten) {
  const THelpFile help = EnglishHelp();
  QFile file(QStringLiteral(VANTREL_RUN_DIR "/") + QString::fromLatin1(ArtworkFile::Help));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::optional<THelpFile> asWritten = ParseHelpText(QString::fromUtf8(file.readAll()));
  ASSERT_TRUE(asWritten);
  ASSERT_EQ(help.Topics.size(), asWritten->Topics.size());
  for (size_t i = 0; i < help.Topics.size(); ++i) {
    EXPECT_EQ(help.Topics[i].Title.toStdString(), asWritten->Topics[i].Title.toStdString());
    EXPECT_EQ(help.Topics[i].Html.toStdString(), asWritten->Topics[i].Html.toStdString());
  }
}

// Every topic in every language: the same topics, each title and each line
// translated, and the markup of each line (tags, links, references) intact,
// so no translation breaks a list, a table or a link between topics.
TEST(HelpText, EveryLanguageTranslatesEveryLineAndKeepsItsMarkup) {
  const THelpFile english = EnglishHelp();
  for (const QString& language : Translated) {
    InstallTranslations(language);
    const THelpFile help = LoadHelpFile(QStringLiteral(VANTREL_RUN_DIR "/") + QString::fromLatin1(ArtworkFile::Help));
    ASSERT_EQ(help.Topics.size(), english.Topics.size()) << language.toStdString();
    for (size_t i = 0; i < help.Topics.size(); ++i) {
      const THelpTopic& ours = help.Topics[i];
      const THelpTopic& theirs = english.Topics[i];
      const std::string where = language.toStdString() + ", topic " + std::to_string(theirs.Context);
      EXPECT_EQ(ours.Context, theirs.Context) << where;
      EXPECT_NE(ours.Title.toStdString(), theirs.Title.toStdString()) << where;
      const QStringList lines = ours.Html.split('\n');
      const QStringList englishLines = theirs.Html.split('\n');
      ASSERT_EQ(lines.size(), englishLines.size()) << where;
      for (qsizetype line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(Tags(lines[line]).join(' ').toStdString(), Tags(englishLines[line]).join(' ').toStdString()) << where << ": " << lines[line].toStdString();
        // Lines of bare markup stay; every line with words has changed.
        if (HasWords(englishLines[line])) {
          EXPECT_NE(lines[line].toStdString(), englishLines[line].toStdString()) << where;
        }
      }
    }
  }
  InstallTranslations(QStringLiteral("en"));
}
}  // namespace
