#include <QApplication>
#include <QTimer>

#include "BuildFacts.h"
#include "CommandLine.h"
#include "Guard.h"
#include "Language.h"
#include "Unit1.h"
#include "Unit3.h"

int main(int argc, char** argv) {
  QString record;
  if (const auto status = HandleCommandLine(argc, argv, record)) return *status;
  QApplication app(argc, argv);
  InstallDesktopLanguage();
  // Where QSettings keeps the player's choices: ~/.config/Vantrel/Vantrel.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
  QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
  SetApplicationTitle(QStringLiteral("Vantrel"));
  // Lets the desktop match the window to its entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(BuildFacts::AppId));
  TForm1 form;
  TAboutBox about;
  about.hide();
  form.show();
  // After a kept game has come back: the record named is the one to show.
  if (!record.isEmpty()) QTimer::singleShot(0, &form, [&form, record] { form.OpenGameFile(record); });
  return app.exec();
}
