#include "KeyboardCues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <vector>

namespace {

// The application's own style, but for whether mnemonics are underlined.
class TCueStyle : public QProxyStyle {
 public:
  bool shown = false;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_UnderlineShortcut) return shown ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class TCueWatcher : public QObject {
 public:
  TCueWatcher() : QObject(qApp) {
    style_->setParent(this);
    qApp->installEventFilter(this);
  }

  void Add(QWidget* widget) {
    widget->setStyle(style_);
    widgets_.emplace_back(widget);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
      Show(true);
    else if (event->type() == QEvent::MouseButtonPress)
      Show(false);
    return false;
  }

 private:
  void Show(bool shown) {
    if (style_->shown == shown) return;
    style_->shown = shown;
    for (const auto& widget : widgets_)
      if (widget) widget->update();
  }

  TCueStyle* style_ = new TCueStyle;
  std::vector<QPointer<QWidget>> widgets_;
};

}  // namespace

void UnderlineMnemonicsOnlyAfterAlt(QWidget* widget) {
  // One watcher for the whole program, kept by the application object.
  auto* watcher = dynamic_cast<TCueWatcher*>(
      qApp->findChild<QObject*>(QStringLiteral("vantrelCueWatcher"), Qt::FindDirectChildrenOnly));
  if (!watcher) {
    watcher = new TCueWatcher;
    watcher->setObjectName(QStringLiteral("vantrelCueWatcher"));
  }
  watcher->Add(widget);
}
