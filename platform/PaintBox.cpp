#include "PaintBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QtMath>

#include "Guard.h"

namespace {
// Two dark lines around a bright band, so that the frame stands out on light
// and dark squares and on pieces alike.
void DrawFocusFrame(QPainter& painter, const QRect& frame) {
  painter.setPen(Qt::NoPen);
  const QColor bands[] = {QColor(16, 16, 16), QColor(40, 170, 255), QColor(40, 170, 255),
                          QColor(16, 16, 16)};
  QRect r = frame;
  for (const QColor& colour : bands) {
    QRegion ring = QRegion(r) - QRegion(r.adjusted(1, 1, -1, -1));
    painter.setClipRegion(ring);
    painter.fillRect(r, colour);
    r.adjust(1, 1, -1, -1);
  }
  painter.setClipping(false);
}
}  // namespace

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
  if (!frame_.isEmpty()) DrawFocusFrame(painter, frame_);
}

void TPaintBox::SetFocusFrame(const QRect& frame) {
  if (frame == frame_) return;
  const QRect old = frame_;
  frame_ = frame;
  // Only the kept image is shown where the frame was: OnPaint need not run.
  Show(QRegion(old) + QRegion(frame_));
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers shift = event->modifiers();
  const QString text = event->text();
  bool used = false;
  RunGuarded([&] {
    if (OnKeyDown) used = OnKeyDown(key, shift, text);
  });
  if (!used) QWidget::keyPressEvent(event);
}

// Qt's own focus handlers repaint the whole widget; here the focus changes no
// pixel of the board, so they are not called.
void TPaintBox::focusInEvent(QFocusEvent*) {
  RunGuarded([this] {
    if (OnEnter) OnEnter();
  });
}

void TPaintBox::focusOutEvent(QFocusEvent*) {}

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
