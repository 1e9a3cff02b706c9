#pragma once
// How every `vantrel-engine` command refuses: one line on stderr and status 2.
#include <ostream>
#include <string>

inline int Fail(std::ostream& err, std::string message) {
  // One line whatever a file name or a record's or a match's text held.
  for (char& ch : message)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = ' ';
  err << "vantrel-engine: " << message << "\n";
  return 2;
}
