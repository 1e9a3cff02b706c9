#pragma once
// The one door through which every event reaches its handler: an exception
// stops the handler, is shown in the standard error box, and never crosses
// Qt's event loop.
#include <QString>
#include <exception>
#include <functional>

// "Vantrel": caption of the standard error box.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The text the error box shows: the message with a full stop added when it
// lacks one.
QString ErrorBoxText(const QString& message);

// An exception's text for the player: an error raised with a pattern
// (Errors.h) in the player's language, any other one as it reads.
QString ErrorText(const std::exception& error);

// Shows the standard error box (modal, error icon).
void ShowErrorBox(const QString& message);

// Runs handler; any exception it throws is shown by ShowErrorBox.
void RunGuarded(const std::function<void()>& handler);
