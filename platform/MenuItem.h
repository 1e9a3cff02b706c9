#pragma once
// A menu command with a caption, an optional check mark and a click handler.
// As in the classic toolkit, clicking never changes the check mark by itself:
// only SetChecked does.
#include <QAction>
#include <functional>

class TMenuItem : public QAction {
  Q_OBJECT

 public:
  explicit TMenuItem(const QString& caption, QObject* parent = nullptr);

  // Runs through RunGuarded.
  std::function<void()> OnClick;

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // As if the user chose the item.
  void Click() { trigger(); }

 private:
  void Triggered();

  bool checked_ = false;
};
