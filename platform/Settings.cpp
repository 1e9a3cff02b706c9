#include "Settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

namespace {
// A test's own file, kept on the application object; none: the player's.
constexpr char FileProperty[] = "vantrelSettingsFile";

// QSettings objects are cheap and share one cache per file, so each use
// opens its own.
std::unique_ptr<QSettings> Open() {
  const QCoreApplication* app = QCoreApplication::instance();
  const QString file = app ? app->property(FileProperty).toString() : QString();
  return file.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(file, QSettings::IniFormat);
}
}  // namespace

bool SettingOn(const char* key, bool byDefault) { return Open()->value(QLatin1String(key), byDefault).toBool(); }

void SetSettingOn(const char* key, bool on) {
  auto settings = Open();
  settings->setValue(QLatin1String(key), on);
  settings->sync();
}

QStringList SettingList(const char* key) { return Open()->value(QLatin1String(key)).toStringList(); }

void SetSettingList(const char* key, const QStringList& values) {
  auto settings = Open();
  settings->setValue(QLatin1String(key), values);
  settings->sync();
}

void UseSettingsFile(const QString& path) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->setProperty(FileProperty, path);
}
