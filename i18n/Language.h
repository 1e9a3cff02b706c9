#pragma once
// The player's language, taken from the desktop with no setting to find.
#include <QLocale>
#include <QString>
#include <QStringList>

// The translation the game shows for the desktop's languages, in the order the
// desktop prefers them (QLocale::uiLanguages: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG): the first that is English, C or one the game has.
// A language the game has in one variant only answers for every variant
// ("pt-PT" gets "pt_BR"). "en" when none fits.
QString ChooseLanguage(const QStringList& uiLanguages);

// Replaces the installed translators by the game's and Qt's own for LANGUAGE
// ("de", "pt_BR", "en"). English installs only the plural forms of the
// counted texts, so every other text stays as written in the code.
void InstallTranslations(const QString& language);

// Both of the above for the desktop's languages; returns the language chosen.
QString InstallDesktopLanguage();

// The languages the game has translations for, "en" included.
QStringList AvailableLanguages();
