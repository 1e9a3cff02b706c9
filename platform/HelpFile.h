#pragma once
// Our help file format (UTF-8 text):
//
//   VANTREL-HELP 1
//   === 1 How to play Vantrel
//   <p>HTML body of topic 1</p>
//   === 2 Playing the computer
//   ...
//
// A line "=== N Title" starts the topic of context number N (a positive
// decimal number); the lines up to the next such line are its HTML body.
// Every line that begins with "===" must be such a line.
// Topics link to each other with <a href="topic:N">.
#include <QString>
#include <optional>
#include <vector>

struct THelpTopic {
  int Context = 0;
  QString Title;
  QString Html;
};

struct THelpFile {
  std::vector<THelpTopic> Topics;  // in file order

  const THelpTopic* Find(int context) const;
};

// Nothing when the text is not in the format: wrong first line, text before
// the first topic, a malformed "===" line, no topic or a context number twice.
std::optional<THelpFile> ParseHelpText(const QString& text);

// The help as the player reads it: in the language of the installed
// translators (see HelpText.h).
// Throws EFOpenError("Cannot open file <name>") when the file cannot be read
// and EPlatformError("Help file <name> is not valid") when it cannot be parsed.
THelpFile LoadHelpFile(const QString& fileName);
