#include "HelpFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "Errors.h"
#include "HelpText.h"

namespace {
const QString Signature = QStringLiteral("VANTREL-HELP 1");
const QString TopicMark = QStringLiteral("===");
// Far more than any help text; keeps a stray huge file out of memory.
constexpr qint64 MaxHelpFileSize = 8 << 20;

std::optional<THelpTopic> ParseTopicLine(const QString& line) {
  static const QRegularExpression pattern(QStringLiteral("^=== ([1-9][0-9]{0,8}) +(\\S.*)$"));
  const QRegularExpressionMatch match = pattern.match(line);
  if (!match.hasMatch()) return std::nullopt;
  THelpTopic topic;
  topic.Context = match.captured(1).toInt();
  topic.Title = match.captured(2).trimmed();
  return topic;
}
}  // namespace

const THelpTopic* THelpFile::Find(int context) const {
  for (const THelpTopic& topic : Topics)
    if (topic.Context == context) return &topic;
  return nullptr;
}

std::optional<THelpFile> ParseHelpText(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF))) lines.front().remove(0, 1);
  if (lines.isEmpty() || lines.front().trimmed() != Signature) return std::nullopt;

  THelpFile help;
  QStringList body;
  auto finishTopic = [&] {
    if (!help.Topics.empty()) help.Topics.back().Html = body.join(QLatin1Char('\n')).trimmed();
    body.clear();
  };
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.startsWith(TopicMark)) {
      std::optional<THelpTopic> topic = ParseTopicLine(line);
      if (!topic || help.Find(topic->Context)) return std::nullopt;
      finishTopic();
      help.Topics.push_back(std::move(*topic));
    } else if (help.Topics.empty()) {
      if (!line.trimmed().isEmpty()) return std::nullopt;
    } else {
      body.append(line);
    }
  }
  finishTopic();
  if (help.Topics.empty()) return std::nullopt;
  return help;
}

THelpFile LoadHelpFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(QCoreApplication::translate("Errors", "Cannot open file %1").arg(fileName).toStdString());
  const QByteArray data = file.read(MaxHelpFileSize + 1);
  std::optional<THelpFile> help;
  if (data.size() <= MaxHelpFileSize) help = ParseHelpText(QString::fromUtf8(data));
  if (!help)
    throw EPlatformError(QCoreApplication::translate("Errors", "Help file %1 is not valid").arg(fileName).toStdString());
  return TranslatedHelp(std::move(*help));
}
