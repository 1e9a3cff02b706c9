#include "Guard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "Errors.h"

namespace {
QString Title;
}

void SetApplicationTitle(const QString& title) {
  Title = title;
  QGuiApplication::setApplicationDisplayName(title);
}

QString ApplicationTitle() { return Title; }

QString ErrorBoxText(const QString& message) {
  if (message.endsWith(QLatin1Char('.'))) return message;
  return message + QLatin1Char('.');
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
    ShowErrorBox(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("Unknown error"));
  }
}
