#include "Guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

#include "Errors.h"

namespace {
// Kept on the application object, which lives as long as every box.
constexpr char TitleProperty[] = "vantrelTitle";
}  // namespace

// The application name, not the display name: on X11 Qt appends a display
// name to every window title that does not end in it, so the main window's
// caption "Vantrel   " would get a dash and a second "Vantrel".
void SetApplicationTitle(const QString& title) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->setProperty(TitleProperty, title);
  QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app ? app->property(TitleProperty).toString() : QString();
}

QString ErrorBoxText(const QString& message) {
  if (message.endsWith(QLatin1Char('.'))) return message;
  return message + QLatin1Char('.');
}

QString ErrorText(const std::exception& error) {
  const auto* platform = dynamic_cast<const EPlatformError*>(&error);
  if (platform == nullptr || *platform->Pattern() == '\0') return QString::fromUtf8(error.what());
  const QString pattern = QCoreApplication::translate(platform->Context(), platform->Pattern());
  return QString::fromStdString(EPlatformError::FillPattern(pattern.toStdString().c_str(), platform->Args()));
}

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorBox(ErrorText(e));
  } catch (...) {
    ShowErrorBox(QCoreApplication::translate("Errors", "Unknown error"));
  }
}
