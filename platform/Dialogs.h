#pragma once
// Modal boxes of the program.
#include <QString>

// Message box with an OK button under the application title.
void ShowMessage(const QString& text);

// One-line input dialog pre-filled with value. Returns true and stores the
// text in value when confirmed; returns false and leaves value alone when
// cancelled.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
