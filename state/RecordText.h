#pragma once
// A saved game as text, PGN-style: tag pairs, a blank line, the numbered
// moves, the result marker. This layer only reads and writes the text; it
// knows squares but not the rules, so a move that cannot be played is left to
// the layer that replays the moves on a Board. No Qt here: the reader takes
// files from anywhere and is fuzzed on its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Board.h"
#include "Errors.h"

struct TRecordTag {
  std::string Name;
  std::string Value;
  friend bool operator==(const TRecordTag&, const TRecordTag&) = default;
};

// A pass, as PGN writes a move that is none: a side walled in cannot move.
inline constexpr std::string_view PassText = "--";

struct TRecordMove {
  std::vector<TSquare> Squares;  // every square visited, from first to last; none: a pass
  int Line = 0;                  // 1-based line of the text it was read from
  std::string Text;              // as written, for messages
};

struct TRecordText {
  // In file order, unknown ones kept. The reader adds a Result tag when the
  // file has none, so that it always agrees with Result.
  std::vector<TRecordTag> Tags;
  // In order of play: first mover (White), second, first, ...
  std::vector<TRecordMove> Moves;
  std::string Result = "*";  // "1-0", "0-1", "1/2-1/2" or "*"

  const std::string* Tag(std::string_view name) const;  // nullptr when absent
  // Replaces the first tag of that name or appends one. A name is letters,
  // digits and '_', as the reader takes it.
  void SetTag(std::string name, std::string value);
};

// A record the reader refused: what() is the English text; Line() is the
// 1-based line it is about, 0 when it is about the whole file.
class ERecordError : public EPlatformError {
 public:
  ERecordError(int line, const char* pattern, std::vector<std::string> args)
      : EPlatformError("Record", pattern, std::move(args)), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_ = 0;
};

constexpr std::size_t MaxRecordBytes = 1 << 20;  // 1 MiB

// Throws ERecordError on anything that is not a well-formed record, and on a
// game whose canonical text would pass MaxRecordBytes. Linear in the size of
// bytes.
TRecordText ParseRecordText(std::string_view bytes);

// The canonical text: the standard tags that are present in the order Event,
// Date, White, Black, Level, HomeCornerRule, Result (always written, from
// Result), Termination; then the other tags in their order; a blank line;
// the moves as "1. 43-44 57-55 2. ..." in lines shorter than 80 columns
// (unless one move alone is longer); the result marker; a final newline.
// Control characters in tag values become spaces, so the text stays readable.
std::string FormatRecordText(const TRecordText& record);

// The squares of a move joined by '-': "41-43-45"; a pass is "--".
std::string SquaresText(const std::vector<TSquare>& squares);

// The same game: the same result, the same squares in every move, the same
// value of each standard tag and the same other tags in the same order. The
// file order of the standard tags and each move's Line and Text do not count:
// ParseRecordText(FormatRecordText(r)) is the same game as r for every r the
// reader returns.
bool SameRecord(const TRecordText& a, const TRecordText& b);
