#include "MenuItem.h"

#include "Guard.h"

TMenuItem::TMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
  connect(this, &QAction::triggered, this, &TMenuItem::Triggered);
}

// Only a checked item is checkable, so an unchecked one shows no empty box.
void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  setCheckable(checked);
  setChecked(checked);
}

void TMenuItem::Triggered() {
  SetChecked(checked_);  // undo Qt's own toggle
  RunGuarded([this] {
    if (OnClick) OnClick();
  });
}
