// Fuzzes the reader of game record files with any bytes. A refusal is an
// ERecordError about a line of the file (or none); a record that reads holds
// only moves of two or more squares of the board or passes ("--", no
// squares), a result that agrees with
// its Result tag, and saves to a text that reads back as the same game and
// saves again to the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "RecordText.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool OnBoard(const TSquare& square) {
  return square.Column >= 1 && square.Column <= 8 && square.Row >= 1 && square.Row <= 8;
}

void RequireWellFormed(const TRecordText& record, int lines) {
  Require(record.Result == "1-0" || record.Result == "0-1" || record.Result == "1/2-1/2" || record.Result == "*");
  Require(record.Tag("Result") != nullptr && *record.Tag("Result") == record.Result);
  int line = 1;
  for (const TRecordMove& move : record.Moves) {
    Require((move.Squares.size() >= 2 || (move.Squares.empty() && move.Text == PassText)) && !move.Text.empty());
    Require(std::all_of(move.Squares.begin(), move.Squares.end(), OnBoard));
    Require(std::adjacent_find(move.Squares.begin(), move.Squares.end()) == move.Squares.end());
    Require(move.Line >= line && move.Line <= lines);
    line = move.Line;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int lines = 1 + int(std::count(bytes.begin(), bytes.end(), '\n'));
  TRecordText record;
  try {
    record = ParseRecordText(bytes);
  } catch (const ERecordError& error) {
    Require(error.Line() >= 0 && error.Line() <= lines && *error.what() != '\0');
    return 0;
  }
  RequireWellFormed(record, lines);
  const std::string text = FormatRecordText(record);
  TRecordText again;
  try {
    again = ParseRecordText(text);
  } catch (const ERecordError&) {
    __builtin_trap();
  }
  Require(SameRecord(again, record));
  Require(FormatRecordText(again) == text);
  return 0;
}
