#pragma once
// The About box: a non-modal window that hides when closed and keeps its state
// for the next showing.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Credit;
  QLabel* Comments;
  QPushButton* OKButton;
  QLabel* Label1;
  QLabel* Label2;

  void FormCreate(QObject* Sender);
  void OKButtonClick(QObject* Sender);
  void Label1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void Label1Click(QObject* Sender);

 protected:
  // Label1's mouse events reach their handlers through here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateComponents();
  void NameForListeners();
  QLabel* AddLabel(const QString& text, int left, int top, const QFont& font);
};

extern TAboutBox* AboutBox;
