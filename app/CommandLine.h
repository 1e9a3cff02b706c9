// The game's command line, read before any window exists.
#pragma once

#include <optional>

// Answers --help and --version and refuses anything else, without needing a
// display. Returns the status to exit with, or nothing when the game should
// start; with no arguments at all it touches nothing and returns nothing.
std::optional<int> HandleCommandLine(int argc, char** argv);
