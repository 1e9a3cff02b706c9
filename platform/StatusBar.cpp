#include "StatusBar.h"

#include <QLabel>

#include "Errors.h"

namespace {
constexpr int FixedWidths[] = {150, 50};
constexpr int BarHeight = 19;
}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int i = 0; i < PanelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setTextFormat(Qt::PlainText);
    panels_[i] = label;
  }
  PlacePanels();
}

QLabel* TStatusBar::Panel(int index) const {
  if (index < 0 || index >= PanelCount)
    throw EPlatformError("List index out of bounds (" + std::to_string(index) + ")");
  return panels_[index];
}

QString TStatusBar::PanelText(int index) const { return Panel(index)->text(); }

void TStatusBar::SetPanelText(int index, const QString& text) { Panel(index)->setText(text); }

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
