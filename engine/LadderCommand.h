#pragma once
// `vantrel-engine ladder FILE... [--anchor NAME]`: the ratings of the players
// of saved match output, from the score line each match ends with, as a
// Markdown table the README can hold as it is.
#include <iosfwd>
#include <string>
#include <vector>

// args[0] is "ladder". The anchor is rated 0: by default beginner when it
// played, else the first player named. Returns the process exit status: 0
// with the table on `out`, or 2 with one line on `err` (a file that cannot be
// read, a malformed score line, players the games do not link).
int LadderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
