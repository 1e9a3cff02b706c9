#pragma once
// Drives the real main window in GUI suites: a fresh TForm1 and TAboutBox in a
// folder holding the program's pictures, cursors and help file, and a watcher
// that reads and closes the modal boxes the program shows.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "BoardView.h"
#include "Game.h"
#include "GameFlow.h"
#include "Guard.h"
#include "LocalInput.h"
#include "NetworkPartner.h"
#include "RecordFiles.h"
#include "Screen.h"
#include "Unit1.h"
#include "Unit3.h"

// Reads and closes every modal box that opens while it lives. A box with an
// input field gets `answer` typed and is confirmed, or is cancelled when
// `answer` holds nothing.
class ModalWatcher {
 public:
  struct Box {
    QString title;
    QString text;
    QString label;  // input dialogs: the prompt
    QString value;  // input dialogs: the pre-filled text
    bool input = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // message boxes
  };

  ModalWatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  std::optional<QString> answer;
  std::vector<Box> boxes;

  // Leaves the boxes to the test from now on.
  void Stop() { timer_.stop(); }

  QStringList Texts() const {
    QStringList texts;
    for (const auto& b : boxes) texts << b.text;
    return texts;
  }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    Box box;
    box.title = modal->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      box.text = message->text();
      box.icon = message->icon();
      boxes.push_back(box);
      message->done(QMessageBox::Ok);
      return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      box.input = true;
      box.label = input->labelText();
      box.value = input->textValue();
      boxes.push_back(box);
      if (answer) {
        input->setTextValue(*answer);
        input->accept();
      } else {
        input->reject();
      }
      return;
    }
    box.text = QStringLiteral("(unknown modal widget %1)").arg(modal->metaObject()->className());
    boxes.push_back(box);
    modal->close();
  }

  QTimer timer_;
};

// Where the build put the program and the files it reads.
inline QString RunDir() { return QStringLiteral(VANTREL_RUN_DIR); }

// A test folder with copies of the program's files, less those named, as the
// current directory while the fixture lives. `prepare` may then change the
// copies (it gets the folder's path).
class RunFolder {
 public:
  explicit RunFolder(const QStringList& leaveOut = {},
                     const std::function<void(const QString&)>& prepare = {}) {
    const QDir source(RunDir());
    for (const QString& name : source.entryList(QDir::Files)) {
      if (leaveOut.contains(name) || name == QLatin1String("vantrel")) continue;
      QFile::copy(source.filePath(name), QDir(dir_.path()).filePath(name));
    }
    if (prepare) prepare(dir_.path());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  ~RunFolder() { QDir::setCurrent(previous_); }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The game the window shows.
inline TGame& G() { return Form1->Game(); }

// The screen cursor as a fresh process has it, before the window is made.
inline void ResetProgramState() { Screen.SetScreenCursor(crDefault); }

// The program as main() starts it, in a folder of its files.
class FormFixture : public ::testing::Test {
 protected:
  // `nextRun`: the window starts as the program's next run on the same
  // machine, with the game the window before it kept; otherwise as a first
  // run, with none.
  void Start(const QStringList& leaveOut = {}, const std::function<void(const QString&)>& prepare = {},
             bool nextRun = false) {
    SetApplicationTitle(QStringLiteral("Vantrel"));
    ResetProgramState();
    if (!nextRun) QFile::remove(KeptGamePath());
    folder_ = std::make_unique<RunFolder>(leaveOut, prepare);
    form_ = std::make_unique<TForm1>();
    about_ = std::make_unique<TAboutBox>();
    about_->hide();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  void SetUp() override { Start(); }

  void TearDown() override {
    about_.reset();
    if (form_) form_->close();
    form_.reset();
    folder_.reset();
  }

  // The program closed and started again: what it kept comes back. Only the
  // window goes; what a suite keeps beside it (a box watcher) lives on.
  void Restart() {
    FormFixture::TearDown();
    Start({}, {}, true);
  }

  TForm1& Form() { return *form_; }
  TAboutBox& About() { return *about_; }

  // A click on the board, as the player makes it.
  void ClickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form_->PaintBox1, button, Qt::NoModifier, QPoint(x, y));
  }

  std::unique_ptr<RunFolder> folder_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TAboutBox> about_;
};
