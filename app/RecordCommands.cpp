// Game records in the window: Save, Open, Open Recent, Copy and Paste in the
// Game menu, and the level and rule an opened game brings.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "GameFlow.h"
#include "GameRecord.h"
#include "Guard.h"
#include "RecordFiles.h"
#include "Settings.h"
#include "Unit1.h"

namespace {
constexpr int RecentCount = 5;

// The folder the dialogs start in: the last one used, else the documents.
QString StartFolder() {
  const QStringList recent = SettingList(SettingKey::RecentGames);
  if (!recent.isEmpty()) return QFileInfo(recent.first()).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace

void TForm1::SaveGame1Click(QObject*) {
  QString path = QFileDialog::getSaveFileName(this, tr("Save Game"), StartFolder(), RecordFileFilter());
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vantrel");
  WriteRecordFile(path, RecordOfGame(Flow->Game));
  RememberRecent(path);
}

bool TForm1::OpenGameFile(const QString& path) {
  bool opened = false;
  RunGuarded([&] {
    const TRecordText record = ReadRecordFile(path);
    try {
      Flow->OpenRecord(record);
    } catch (const std::exception& bad) {
      // A move the game cannot replay is the file's fault too: say which file.
      throw EPlatformError(RecordFileError(path, ErrorText(bad)).toStdString());
    }
    RememberRecent(path);
    opened = true;
  });
  return opened;
}

void TForm1::OpenGame1Click(QObject*) {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Game"), StartFolder(), RecordFileFilter());
  if (!path.isEmpty()) OpenGameFile(path);
}

void TForm1::CopyGame1Click(QObject*) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FormatRecordText(RecordOfGame(Flow->Game))));
}

void TForm1::PasteGame1Click(QObject*) {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.trimmed().isEmpty())
    //: Game > Paste Game with nothing on the clipboard
    throw EPlatformError(tr("The clipboard holds no game").toStdString());
  Flow->OpenRecord(ReadRecordText(text));
}

void TForm1::RememberRecent(const QString& path) {
  QStringList recent = SettingList(SettingKey::RecentGames);
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  SetSettingList(SettingKey::RecentGames, recent.mid(0, RecentCount));
}

void TForm1::FillRecentMenu() {
  OpenRecent1->clear();
  const QStringList recent = SettingList(SettingKey::RecentGames);
  for (int i = 0; i < recent.size() && i < RecentCount; ++i) {
    const QString path = recent[i];
    QAction* item = OpenRecent1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] {
      RunGuarded([this, path] {
        // A file that is gone goes from the list; the box says why.
        if (!OpenGameFile(path) && !QFileInfo::exists(path)) {
          QStringList kept = SettingList(SettingKey::RecentGames);
          kept.removeAll(path);
          SetSettingList(SettingKey::RecentGames, kept);
        }
      });
    });
  }
  //: Game > Open Recent when no game was saved or opened yet
  if (recent.isEmpty()) OpenRecent1->addAction(tr("No recent games"))->setEnabled(false);
}

// An opened game brings its level and rule; the menu shows them.
void TForm1::ShowGameChoices() {
  TMenuItem* const levels[] = {Beginner1, Advanse1, Profession1, Master1};
  for (std::size_t i = 0; i < std::size(levels); ++i) levels[i]->SetChecked(Levels[i] == Flow->Game.Level);
  if (HomeCornerRule1->Checked() != Flow->Game.HomeCornerRule) {
    HomeCornerRule1->SetChecked(Flow->Game.HomeCornerRule);
    Flow->ShowMoveCount();  // the strip follows the rule
  }
}
