#pragma once
// Reads a Qt Linguist .ts file, so that a test can say what a language should
// show without going through the translators it checks.
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TTsMessage {
  QString context;
  QString source;
  QString comment;       // disambiguation, if any
  QStringList forms;     // the translation, or each plural form
  bool numerus = false;  // a %n text with plural forms
  bool finished = true;
};

class TTsFile {
 public:
  // Nothing when the file cannot be read or parsed.
  static std::optional<TTsFile> Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    TTsFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    TTsMessage message;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const auto name = xml.name();
      if (name == QLatin1String("TS")) {
        ts.language = xml.attributes().value(QLatin1String("language")).toString();
      } else if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        message = TTsMessage{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), true};
      } else if (name == QLatin1String("source")) {
        message.source = xml.readElementText();
      } else if (name == QLatin1String("comment")) {
        message.comment = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
        if (message.numerus) {
          while (xml.readNextStartElement()) message.forms.append(xml.readElementText());
        } else {
          message.forms.append(xml.readElementText());
        }
        ts.messages.append(message);
      }
    }
    if (xml.hasError()) return std::nullopt;
    return ts;
  }

  // What the game shows for a text that is not counted: its translation, or,
  // as lrelease leaves it, the source itself when the file has no finished
  // translation of it (English has only the plural forms).
  QString Text(const QString& context, const QString& source) const {
    for (const TTsMessage& m : messages)
      if (m.context == context && m.source == source && !m.numerus && m.finished && !m.forms.value(0).isEmpty())
        return m.forms.value(0);
    return source;
  }

  QString language;
  QList<TTsMessage> messages;
};
