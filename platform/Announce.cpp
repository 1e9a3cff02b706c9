#include "Announce.h"

#include <QAccessible>
#include <QWidget>

// First cut: the text becomes the source's accessible description. The
// mechanism screen readers really speak replaces this.
void Announce(QWidget* source, const QString& text) {
  if (!source) return;
  source->setAccessibleDescription(text);
}
