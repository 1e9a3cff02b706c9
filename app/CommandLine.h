// The game's command line, read before any window exists.
#pragma once

#include <QString>
#include <optional>

// Answers --help and --version and refuses anything else, without needing a
// display. Returns the status to exit with, or nothing when the game should
// start; with no arguments at all it touches nothing and returns nothing.
// A game record named on the command line goes to `record`, made absolute.
std::optional<int> HandleCommandLine(int argc, char** argv, QString& record);
