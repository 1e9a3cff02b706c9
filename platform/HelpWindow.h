#pragma once
// The non-modal help window: a contents list of topic titles beside the
// current topic. It hides when closed and is reused by the next request.
#include <QString>
#include <QWidget>

#include "HelpFile.h"

class QListWidget;
class QTextBrowser;
class QUrl;

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner = nullptr);

  void SetHelp(THelpFile help);
  // Shows the first topic, with the contents list focused.
  void ShowContents();
  // Shows the topic of that context number; the first topic when there is none.
  void ShowTopic(int context);
  // Context number of the topic shown, 0 before any.
  int CurrentContext() const { return currentContext_; }

  QListWidget* ContentsList() const { return contents_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  void ShowTopicAt(int row);
  void FollowLink(const QUrl& link);

  THelpFile help_;
  QListWidget* contents_;
  QTextBrowser* browser_;
  int currentContext_ = 0;
};

// Load the file afresh and show the window (created on first use, then reused)
// in front. Throw as LoadHelpFile does; the window is then left as it was.
void ShowHelpContents(const QString& fileName, QWidget* owner);
void ShowHelpTopic(const QString& fileName, int context, QWidget* owner);
