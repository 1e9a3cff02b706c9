#pragma once
// Hears what the program tells screen readers while it lives: every
// accessibility event the program raises passes through it, as it would pass
// to the platform's screen-reader bridge. Qt drops accessibility events
// until a screen reader has switched the platform's accessibility on, so the
// recorder switches it on as a reader would (Qt's own tests do the same).
#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

class AnnouncementRecorder {
 public:
  struct Heard {
    QString text;
    QObject* source = nullptr;  // the widget the notification belongs to
  };

  AnnouncementRecorder() {
    Current() = this;
    previous_ = QAccessible::installUpdateHandler(&Record);
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      wasActive_ = platform->isActive();
      platform->setActive(true);
    }
  }
  ~AnnouncementRecorder() {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
      platform->setActive(wasActive_);
    QAccessible::installUpdateHandler(previous_);
    Current() = nullptr;
  }
  AnnouncementRecorder(const AnnouncementRecorder&) = delete;
  AnnouncementRecorder& operator=(const AnnouncementRecorder&) = delete;

  std::vector<Heard> heard;
  std::vector<QAccessibleInterface*> shown;  // the notifications themselves, as a reader may ask later
  std::vector<QAccessible::Event> focusEvents;  // focus moves while recording

  QStringList Texts() const {
    QStringList texts;
    for (const Heard& h : heard) texts << h.text;
    return texts;
  }
  void Clear() {
    heard.clear();
    shown.clear();
    focusEvents.clear();
  }

 private:
  static AnnouncementRecorder*& Current() {
    static AnnouncementRecorder* current = nullptr;
    return current;
  }

  // A notification that becomes showing is what a screen reader speaks.
  static void Record(QAccessibleEvent* event) {
    AnnouncementRecorder* self = Current();
    if (!self) return;
    if (event->type() == QAccessible::Focus) self->focusEvents.push_back(event->type());
    if (event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* shown = event->accessibleInterface();
    if (!shown || shown->role() != QAccessible::Notification) return;
    QAccessibleInterface* parent = shown->parent();
    self->heard.push_back({shown->text(QAccessible::Name), parent ? parent->object() : nullptr});
    self->shown.push_back(shown);
  }

  QAccessible::UpdateHandler previous_ = nullptr;
  bool wasActive_ = false;
};
