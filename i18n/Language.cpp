#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {
const QString Prefix = QStringLiteral("vantrel_");
const QString Folder = QStringLiteral(":/i18n");
const QString English = QStringLiteral("en");

std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

void Install(std::unique_ptr<QTranslator> translator) {
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
}

// "de-DE" -> "de_DE"; the language alone is what comes before the first "_".
QString Underscored(const QString& tag) { return QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')); }
QString LanguageOf(const QString& name) { return name.section(QLatin1Char('_'), 0, 0); }
}  // namespace

QStringList AvailableLanguages() {
  QStringList languages;
  for (const QString& file : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
    languages.append(file.mid(Prefix.size()).chopped(3));
  return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
  const QStringList available = AvailableLanguages();
  for (const QString& tag : uiLanguages) {
    const QString name = Underscored(tag);
    const QString language = LanguageOf(name);
    if (language == English || language == QLatin1String("C") || language == QLatin1String("POSIX")) return English;
    if (available.contains(name)) return name;
    if (available.contains(language)) return language;
    for (const QString& candidate : available)
      if (LanguageOf(candidate) == language) return candidate;
  }
  return English;
}

void InstallTranslations(const QString& language) {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();

  // The plural forms first: a language installed later is asked first.
  auto plurals = std::make_unique<QTranslator>();
  if (plurals->load(Prefix + English, Folder)) Install(std::move(plurals));
  if (language == English) return;

  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    Install(std::move(qt));
  auto game = std::make_unique<QTranslator>();
  if (game->load(Prefix + language, Folder)) Install(std::move(game));
}

QString InstallDesktopLanguage() {
  const QString language = ChooseLanguage(QLocale::system().uiLanguages());
  InstallTranslations(language);
  return language;
}
