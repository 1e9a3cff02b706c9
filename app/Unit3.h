#pragma once
// The About box: a non-modal window that hides when closed.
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
};

extern TAboutBox* AboutBox;
