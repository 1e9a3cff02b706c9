#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QtMath>

#include "Guard.h"

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), kept_(size(), QImage::Format_RGB32), canvas_(kept_, [this](const QRect& area) {
        if (!inOnPaint_) Show(area);
      }) {
  kept_.fill(Qt::black);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Repaint() {
  if (inOnPaint_) return;
  RunOnPaint();
  Show(rect());
}

void TPaintBox::RunOnPaint() {
  inOnPaint_ = true;
  RunGuarded([this] {
    if (OnPaint) OnPaint();
  });
  inOnPaint_ = false;
}

// Synchronous, so that a step drawn inside a long handler is on screen before
// the handler goes on.
void TPaintBox::Show(const QRegion& area) {
  showing_ = area;
  repaint(area);
  showing_ = QRegion();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  if (!inOnPaint_ && !(event->region() - showing_).isEmpty()) RunOnPaint();
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r, kept_, r);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QImage resized(event->size(), QImage::Format_RGB32);
  resized.fill(Qt::black);
  {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, kept_);
  }
  kept_ = resized;
  QWidget::resizeEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const int x = qFloor(event->position().x());
  const int y = qFloor(event->position().y());
  const Qt::KeyboardModifiers shift = event->modifiers();
  RunGuarded([&] {
    if (OnMouseMove) OnMouseMove(shift, x, y);
  });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const int x = qFloor(event->position().x());
  const int y = qFloor(event->position().y());
  const Qt::MouseButton button = event->button();
  const Qt::KeyboardModifiers shift = event->modifiers();
  RunGuarded([&] {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
  });
}
