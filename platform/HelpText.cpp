#include "HelpText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {
// A line is worth translating when a letter is left once tags and character
// references are gone: "<tr><td>Bottom left</td>" is, "<ul>" and "&nbsp;" are not.
bool HasWords(const QString& line) {
  static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#0-9A-Za-z]+;"));
  QString text = line;
  text.remove(markup);
  for (const QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

// Replaces every unit of the topic by what `change` makes of it.
template <typename Change>
void ChangeUnits(THelpTopic& topic, Change change) {
  topic.Title = change(topic.Title);
  QStringList lines = topic.Html.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (HasWords(line)) line = change(line.trimmed());
  topic.Html = lines.join(QLatin1Char('\n'));
}
}  // namespace

QStringList HelpTranslationUnits(const THelpFile& help) {
  QStringList units;
  QSet<QString> seen;
  for (THelpTopic topic : help.Topics)
    ChangeUnits(topic, [&](const QString& unit) {
      if (!seen.contains(unit)) {
        seen.insert(unit);
        units.append(unit);
      }
      return unit;
    });
  return units;
}

THelpFile TranslatedHelp(THelpFile help) {
  for (THelpTopic& topic : help.Topics)
    ChangeUnits(topic, [](const QString& unit) {
      return QCoreApplication::translate(HelpTranslationContext, unit.toUtf8().constData());
    });
  return help;
}
