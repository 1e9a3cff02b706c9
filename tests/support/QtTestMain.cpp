// Test entry for suites that need a QApplication. Tests run without a display.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Language.h"
#include "Settings.h"

int main(int argc, char** argv) {
  // Offscreen on a desktop-sized screen: offscreen's own 800x600 one is too
  // small for the main window at its designed place.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VANTREL_TEST_SCREENS "/desktop.json");
  // The game kept for the next start goes to a folder of the run's own.
  QTemporaryDir dataDir;
  qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
  QApplication app(argc, argv);
  // Whatever a test chooses in the Settings menu stays out of the player's own settings.
  QTemporaryDir settingsDir;
  UseSettingsFile(settingsDir.filePath(QStringLiteral("settings.ini")));
  // Suites see the board as it has always been drawn, with no marks and no
  // slides, unless a test switches them on.
  SetSettingOn(SettingKey::ShowLastMove, false);
  SetSettingOn(SettingKey::AnimateMoves, false);
  // Suites read the game in English whatever the machine's language, as a
  // player with an English desktop does (plural forms included).
  InstallTranslations(QStringLiteral("en"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
