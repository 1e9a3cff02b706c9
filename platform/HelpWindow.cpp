#include "HelpWindow.h"

#include <QApplication>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "Guard.h"

namespace {
const QString TopicScheme = QStringLiteral("topic");

// The help text comes from a file beside the program: it may show only what it
// holds itself, never pull in images or style sheets from elsewhere.
class THelpDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// The one help window of the program, wherever it is.
THelpWindow* ExistingHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<THelpWindow*>(window)) return help;
  return nullptr;
}

THelpWindow& HelpWindowFor(QWidget* owner) {
  THelpWindow* help = ExistingHelpWindow();
  if (help && help->parentWidget() != owner) {
    delete help;
    help = nullptr;
  }
  if (!help) {
    help = new THelpWindow(owner);
    if (!owner) QObject::connect(qApp, &QCoreApplication::aboutToQuit, help, &QObject::deleteLater);
  }
  return *help;
}

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}
}  // namespace

THelpWindow::THelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), contents_(new QListWidget), browser_(new QTextBrowser) {
  const QString title = ApplicationTitle();
  if (title.isEmpty())
    setWindowTitle(tr("Help"));
  else
    //: The help window's title; %1: the program's name, Vantrel
    setWindowTitle(tr("%1 Help").arg(title));
  resize(720, 520);

  browser_->setDocument(new THelpDocument(browser_));
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  contents_->setAccessibleName(tr("Contents"));
  contents_->setAccessibleDescription(tr("Help topics; the chosen one shows beside the list"));

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({230, 490});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  connect(contents_, &QListWidget::currentRowChanged, this, &THelpWindow::ShowTopicAt);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
}

void THelpWindow::SetHelp(THelpFile help) {
  help_ = std::move(help);
  currentContext_ = 0;
  const QSignalBlocker blocker(contents_);
  contents_->clear();
  for (const THelpTopic& topic : help_.Topics) contents_->addItem(topic.Title);
  browser_->clear();
}

void THelpWindow::ShowContents() {
  ShowTopicAt(0);
  contents_->setFocus();
}

void THelpWindow::ShowTopic(int context) {
  for (size_t row = 0; row < help_.Topics.size(); ++row)
    if (help_.Topics[row].Context == context) return ShowTopicAt(static_cast<int>(row));
  ShowTopicAt(0);
}

void THelpWindow::ShowTopicAt(int row) {
  if (row < 0 || row >= static_cast<int>(help_.Topics.size())) return;
  const THelpTopic& topic = help_.Topics[row];
  currentContext_ = topic.Context;
  browser_->setHtml(topic.Html);
  browser_->setAccessibleName(topic.Title);
  const QSignalBlocker blocker(contents_);
  contents_->setCurrentRow(row);
}

// Only links between topics are followed; anything else is ignored.
void THelpWindow::FollowLink(const QUrl& link) {
  if (link.scheme() != TopicScheme) return;
  bool isNumber = false;
  const int context = link.path().toInt(&isNumber);
  if (isNumber && help_.Find(context)) ShowTopic(context);
}

void ShowHelpContents(const QString& fileName, QWidget* owner) {
  THelpFile help = LoadHelpFile(fileName);
  THelpWindow& window = HelpWindowFor(owner);
  window.SetHelp(std::move(help));
  window.ShowContents();
  BringToFront(window);
}

void ShowHelpTopic(const QString& fileName, int context, QWidget* owner) {
  THelpFile help = LoadHelpFile(fileName);
  THelpWindow& window = HelpWindowFor(owner);
  window.SetHelp(std::move(help));
  window.ShowTopic(context);
  BringToFront(window);
}
