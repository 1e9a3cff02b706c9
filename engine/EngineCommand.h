#pragma once
// The `vantrel-engine` command line: the computer's reply to a position,
// matches between levels, game records replayed or written by a match, and a
// fixed benchmark whose total of search entries is a signature of the
// search's results.
#include <iosfwd>
#include <string>
#include <vector>

// Returns the process exit status: 0 on success, 2 on bad input.
int RunEngineCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
