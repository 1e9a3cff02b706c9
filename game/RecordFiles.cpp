#include "RecordFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "Errors.h"
#include "Guard.h"

namespace {
[[noreturn]] void Refuse(const QString& text) { throw EPlatformError(text.toStdString()); }

[[noreturn]] void RefuseFile(const QString& path, const QString& why) { Refuse(RecordFileError(path, why)); }
}  // namespace

// "game.vantrel: Line 3: ..." — the file first, then what the reader said.
QString RecordFileError(const QString& path, const QString& why) {
  //: An error about a game record file; %1: the file's name, %2: what is wrong with it
  return QCoreApplication::translate("Record", "%1: %2").arg(QFileInfo(path).fileName(), why);
}

TRecordText ReadRecordFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    //: Opening a game record: the file is not there
    RefuseFile(path, QCoreApplication::translate("Record", "no such file"));
  if (info.isDir())
    //: Opening a game record: the name is a folder, not a file
    RefuseFile(path, QCoreApplication::translate("Record", "a folder, not a game record"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    //: Opening a game record: the file cannot be read; %1: the system's reason
    RefuseFile(path, QCoreApplication::translate("Record", "cannot be read (%1)").arg(file.errorString()));
  // One byte more than a record may have tells a file that is too large,
  // without reading all of a huge one.
  const QByteArray bytes = file.read(qint64(MaxRecordBytes) + 1);
  if (file.error() != QFileDevice::NoError)
    RefuseFile(path, QCoreApplication::translate("Record", "cannot be read (%1)").arg(file.errorString()));
  try {
    return ParseRecordText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  } catch (const std::exception& bad) {
    RefuseFile(path, ErrorText(bad));
  }
}

TRecordText ReadRecordText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return ParseRecordText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void WriteRecordFile(const QString& path, const TRecordText& record) {
  const std::string text = FormatRecordText(record);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
      !file.commit()) {
    //: Saving a game record failed; %1: the file's name, %2: the system's reason
    Refuse(QCoreApplication::translate("Record", "The game could not be saved as %1: %2")
               .arg(QFileInfo(path).fileName(), file.errorString()));
  }
}

QString KeptGamePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return QDir(folder).filePath(QStringLiteral("current.vantrel"));
}

QString RecordFileFilter() {
  //: The file dialogs' filter; keep (*.vantrel) as it is
  return QCoreApplication::translate("Record", "Vantrel games (*.vantrel)");
}
