#include "Announce.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <deque>

namespace {

// Qt 6.4 has no announcement event, and a screen reader speaks a changed name
// or description only of the object that has the focus, which must stay on
// the board. What Orca does speak wherever the focus is: an object of role
// Notification that becomes showing. So each text gets a notification of its
// own, shown once. It never changes afterwards, because the reader asks for
// its name only when it gets round to the event; a repeated text is a new
// notification and is spoken again.
class TNotification : public QAccessibleInterface {
 public:
  TNotification(QWidget* source, const QString& text) : source_(source), text_(text) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return source_ ? source_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return source_ ? QAccessible::queryAccessibleInterface(source_) : nullptr;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  QRect rect() const override { return {}; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}

 private:
  QPointer<QWidget> source_;
  const QString text_;
};

// A reader may look at a notification a while after it was shown; the last
// few stay answerable, older ones are let go.
constexpr std::size_t KeptNotifications = 16;

// The notifications still answerable, kept by the application object.
class TShownNotifications : public QObject {
 public:
  using QObject::QObject;
  std::deque<QAccessible::Id> ids;

  static TShownNotifications& Of(QCoreApplication& app) {
    const QString name = QStringLiteral("vantrelShownNotifications");
    if (auto* shown = dynamic_cast<TShownNotifications*>(app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
      return *shown;
    auto* shown = new TShownNotifications(&app);
    shown->setObjectName(name);
    return *shown;
  }
};

}  // namespace

void Announce(QWidget* source, const QString& text) {
  if (!source || text.isEmpty() || !QAccessible::isActive()) return;  // no reader listens
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  auto* notification = new TNotification(source, text);
  std::deque<QAccessible::Id>& shown = TShownNotifications::Of(*app).ids;
  shown.push_back(QAccessible::registerAccessibleInterface(notification));
  QAccessibleEvent event(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
  while (shown.size() > KeptNotifications) {
    QAccessible::deleteAccessibleInterface(shown.front());
    shown.pop_front();
  }
}
