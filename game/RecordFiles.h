#pragma once
// Game records between the program and the outside: files the player opens
// or saves, text on the clipboard, and the game kept for the next start.
// Everything read is untrusted: a bad file or text raises an error whose text
// names the file and what is wrong with it, and nothing else happens.
// Saving goes through QSaveFile, so a failed save leaves the file that was
// there as it was.
#include <QString>

#include "RecordText.h"

// The file's record; raises an error naming the file when it is no record.
TRecordText ReadRecordFile(const QString& path);
// "game.vantrel: why": an error about a record file, naming the file.
QString RecordFileError(const QString& path, const QString& why);
// Text from the clipboard.
TRecordText ReadRecordText(const QString& text);
// Writes atomically; raises an error naming the file when it cannot.
void WriteRecordFile(const QString& path, const TRecordText& record);

// Where the game against the computer is kept after every move.
QString KeptGamePath();

// The file dialogs' filter.
QString RecordFileFilter();
