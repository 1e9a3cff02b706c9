#include "StatusBar.h"

#include <QCoreApplication>
#include <QLabel>

#include "Errors.h"

namespace {
constexpr int FixedWidths[] = {150, 50};
constexpr int BarHeight = 19;

// Heard without the picture of the bar, a bare "4  3" or "Listen...." says
// little: each panel's name leads with what the panel is for.
const char* const PanelRoles[] = {
    //: Screen-reader name of the status panel with the game's messages
    QT_TRANSLATE_NOOP("StatusBar", "Message"),
    //: Screen-reader name of the status panel with the square under the mouse
    QT_TRANSLATE_NOOP("StatusBar", "Square"),
    //: Screen-reader name of the status panel with the player's rating
    QT_TRANSLATE_NOOP("StatusBar", "Rating"),
};

QString SpokenPanel(int index, const QString& text) {
  const QString role = QCoreApplication::translate("StatusBar", PanelRoles[index]);
  //: A status panel as a screen reader says it; %1: the panel's name (Message, Square, Rating), %2: its text
  return text.isEmpty() ? role : QCoreApplication::translate("StatusBar", "%1: %2").arg(role, text);
}
}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 0; i < PanelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(SpokenPanel(i, QString()));
    panels_[i] = label;
  }
  PlacePanels();
}

QLabel* TStatusBar::Panel(int index) const {
  if (index < 0 || index >= PanelCount)
    throw EPlatformError(
        QCoreApplication::translate("Errors", "List index out of bounds (%1)").arg(index).toStdString());
  return panels_[index];
}

QString TStatusBar::PanelText(int index) const { return Panel(index)->text(); }

void TStatusBar::SetPanelText(int index, const QString& text) {
  QLabel* panel = Panel(index);
  panel->setText(text);
  panel->setAccessibleName(SpokenPanel(index, text));
}

void TStatusBar::Repaint() { repaint(); }

QSize TStatusBar::sizeHint() const { return QSize(FixedWidths[0] + FixedWidths[1] + 100, BarHeight); }

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  PlacePanels();
}

void TStatusBar::PlacePanels() {
  int x = 0;
  for (int i = 0; i < PanelCount; ++i) {
    const int w = i < PanelCount - 1 ? FixedWidths[i] : qMax(0, width() - x);
    panels_[i]->setGeometry(x, 0, w, height());
    x += w;
  }
}
