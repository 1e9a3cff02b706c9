#pragma once
// Tells a screen reader a short text without moving the keyboard focus: the
// computer's reply, the partner's move, what became of a typed move, the
// connection texts. A sighted player sees these happen on the board or in
// the status bar; this is how a player without sight learns of them.
#include <QString>

class QWidget;

// `source` is the widget the text belongs to (the board, the status bar).
void Announce(QWidget* source, const QString& text);
