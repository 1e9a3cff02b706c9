#include "RecordText.h"

#include <algorithm>
#include <unordered_set>

// No Qt here: a text for the player is only marked for the translation
// tools, and the error box shows it translated (ErrorText, Guard.h).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// Written in this order; Termination follows Result, as in PGN's roster.
constexpr std::string_view StandardTags[] = {"Event", "Date",   "White",      "Black",
                                             "Level", "HomeCornerRule", "Result", "Termination"};
constexpr std::string_view Markers[] = {"1-0", "0-1", "1/2-1/2", "*"};

bool IsStandardTag(std::string_view name) {
  return std::find(std::begin(StandardTags), std::end(StandardTags), name) != std::end(StandardTags);
}
bool IsMarker(std::string_view text) {
  return std::find(std::begin(Markers), std::end(Markers), text) != std::end(Markers);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTagNameChar(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Bytes no text file holds; tab, CR and LF are the only controls we take.
bool IsBinary(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F; }

// A piece of the file as a message shows it: a long one is cut, never inside
// a UTF-8 character, so that the error box stays one readable line.
std::string Shown(std::string_view text) {
  constexpr std::size_t Most = 40;
  if (text.size() <= Most) return std::string(text);
  std::size_t end = Most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "\u2026";
}

// pattern's %1 is the line; more fills %2 on.
[[noreturn]] void FailAt(int line, const char* pattern, std::vector<std::string> more = {}) {
  more.insert(more.begin(), std::to_string(line));
  throw ERecordError(line, pattern, std::move(more));
}

// Size, encoding and binary junk, before any of the text is read. Returns
// where the text starts (after a byte order mark).
std::size_t CheckBytes(std::string_view bytes) {
  if (bytes.size() > MaxRecordBytes)
    //: a game record file the player opened is refused: too large
    throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "The file is larger than 1 MiB"), {});
  const std::size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  int line = 1;
  for (std::size_t i = start; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // UTF-16 text shows as NULs here, or as an invalid first byte.
    if (IsBinary(c))
      throw ERecordError(line,
                         //: %1: the position of the first bad byte in the game record file, counted from 1
                         QT_TRANSLATE_NOOP("Record", "The file holds binary data (byte %1)"),
                         {std::to_string(i + 1)});
    line += c == '\n';
    std::size_t length = 1;
    char32_t code = c;
    if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07;
    bool valid = c < 0x80 || length > 1;
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = i + k < bytes.size() && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
      if (valid) code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (valid && length == 3) valid = code >= 0x800 && (code < 0xD800 || code > 0xDFFF);
    if (valid && length == 4) valid = code >= 0x10000 && code <= 0x10FFFF;
    if (!valid)
      throw ERecordError(line,
                         //: %1: the position of the first bad byte in the game record file, counted from 1
                         QT_TRANSLATE_NOOP("Record", "The file is not UTF-8 text (byte %1)"),
                         {std::to_string(i + 1)});
    i += length;
  }
  return start;
}

class TReader {
 public:
  explicit TReader(std::string_view text) : text_(text) {}

  TRecordText Read() {
    bool inTags = true;
    while (SkipSpace()) {
      if (!marker_.empty())
        FailAt(line_,
               //: %1: a line number of the file; %2: what the game record file holds after the game's end; %3: the result marker that ends it, such as 1-0
               QT_TRANSLATE_NOOP("Record", "Line %1: '%2' stands after the result marker %3"),
               {Shown(RunOfText()), marker_});
      const char c = text_[at_];
      if (c == '[' && inTags) {
        ReadTag();
      } else if (c == '{') {
        SkipComment();
      } else {
        inTags = false;
        const int line = line_;
        const std::string_view token = Token();
        if (IsMarker(token)) {
          marker_ = token;
          markerLine_ = line;
        } else {
          ReadMoveText(token, line);
        }
      }
    }
    Finish();
    return std::move(record_);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  TRecordText record_;
  std::unordered_set<std::string> tagNames_;
  std::string marker_;
  int markerLine_ = 0;

  // False at the end of the text.
  bool SkipSpace() {
    for (; at_ < text_.size() && IsSpace(text_[at_]); ++at_) line_ += text_[at_] == '\n';
    return at_ < text_.size();
  }
  // Spaces and tabs only: a tag stays on its line.
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  bool AtLineEnd() const { return at_ >= text_.size() || text_[at_] == '\n' || text_[at_] == '\r'; }

  std::string_view RunOfText() const {
    std::size_t end = at_;
    while (end < text_.size() && !IsSpace(text_[end])) ++end;
    return text_.substr(at_, end - at_);
  }

  // Up to the next space or comment; a stray '}' is a token of its own.
  std::string_view Token() {
    const std::size_t start = at_++;
    if (text_[start] != '}')
      while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '{' && text_[at_] != '}') ++at_;
    return text_.substr(start, at_ - start);
  }

  void SkipComment() {
    const std::size_t end = text_.find('}', at_);
    if (end == std::string_view::npos)
      //: %1: a line number of the file; a comment in a game record file is written between { and }; the } is missing
      FailAt(line_, QT_TRANSLATE_NOOP("Record", "Line %1: a comment is not closed"));
    line_ += int(std::count(text_.begin() + at_, text_.begin() + end, '\n'));
    at_ = end + 1;
  }

  [[noreturn]] void TagNotClosed(int line) {
    //: %1: a line number of the file; a tag of a game record file, such as [Event "Vantrel game"], ends before its closing " or ]
    FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: the tag is not closed"));
  }
  [[noreturn]] void TagMalformed(int line) {
    //: %1: a line number of the file; the example shows the form of a tag; keep it as it is
    FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: a tag is written as [Name \"value\"]"));
  }

  void ReadTag() {
    const int line = line_;
    ++at_;
    SkipBlanks();
    const std::size_t nameStart = at_;
    while (at_ < text_.size() && IsTagNameChar(text_[at_])) ++at_;
    std::string name(text_.substr(nameStart, at_ - nameStart));
    SkipBlanks();
    if (AtLineEnd()) TagNotClosed(line);
    if (name.empty() || text_[at_] != '"') TagMalformed(line);
    ++at_;
    std::string value;
    while (!AtLineEnd() && text_[at_] != '"') {
      // PGN's two escapes; any other backslash is kept as written.
      const bool escape = text_[at_] == '\\' && at_ + 1 < text_.size() &&
                          (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\');
      at_ += escape;
      value += text_[at_++];
    }
    if (AtLineEnd()) TagNotClosed(line);
    ++at_;
    SkipBlanks();
    if (AtLineEnd()) TagNotClosed(line);
    if (text_[at_] != ']') TagMalformed(line);
    ++at_;
    if (!tagNames_.insert(name).second)
      //: %1: a line number of the file; %2: the name of a tag of a game record file, such as Event
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: the tag %2 is given twice"), {Shown(name)});
    if (name == "HomeCornerRule" && value != "on" && value != "off")
      //: %1: a line number of the file; %2: the value the file gives; on and off are the only values a file may hold: keep them as they are
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: HomeCornerRule is '%2'; it must be on or off"),
             {Shown(value)});
    if (name == "Result" && !IsMarker(value))
      //: %1: a line number of the file; %2: the value the file gives; the four results are written as they are in every language
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: Result is '%2'; it must be 1-0, 0-1, 1/2-1/2 or *"),
             {Shown(value)});
    record_.Tags.push_back({std::move(name), std::move(value)});
  }

  // A move number ("12." or "12..."), a move, or both run together.
  void ReadMoveText(std::string_view token, int line) {
    if (token.front() == '[')
      //: %1: a line number of the file; a tag of a game record file, such as [Event "..."], stands after the first move
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: a tag stands among the moves; tags come first"));
    const std::size_t digits = std::find_if_not(token.begin(), token.end(), IsDigit) - token.begin();
    if (digits > 0 && digits < token.size() && token[digits] == '.') {
      CheckMoveNumber(token.substr(0, digits), line);
      token.remove_prefix(std::min(token.find_first_not_of('.', digits), token.size()));
      if (token.empty()) return;
    }
    record_.Moves.push_back(ReadMove(token, line));
  }

  // Loosely: the number must be the one of the next move, whichever side's.
  void CheckMoveNumber(std::string_view number, int line) {
    const std::size_t next = record_.Moves.size() / 2 + 1;
    const std::string_view value = number.substr(std::min(number.find_first_not_of('0'), number.size()));
    if (value != std::to_string(next))
      //: %1: a line number of the file; %2: a move number as written in the game record file; %3: the number the next move has
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: move number %2 is out of order (the next move is %3)"),
             {Shown(number), std::to_string(next)});
  }

  TRecordMove ReadMove(std::string_view token, int line) {
    TRecordMove move{{}, line, std::string(token)};
    // A side that cannot move passes: no squares.
    if (token == PassText) return move;
    // "4344", or squares joined by '-'.
    const bool fourDigits = token.size() == 4 && std::all_of(token.begin(), token.end(), IsDigit);
    std::size_t at = 0;
    while (at <= token.size()) {
      const std::size_t end = fourDigits ? at + 2 : std::min(token.find('-', at), token.size());
      const std::string_view square = token.substr(at, end - at);
      if (square.size() != 2 || !IsDigit(square[0]) || !IsDigit(square[1]))
        //: %1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are
        FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: '%2' is not a move (moves are written as 43-44 or 41-43-45)"),
               {Shown(token)});
      if (square[0] < '1' || square[0] > '8' || square[1] < '1' || square[1] > '8')
        //: %1: a line number of the file; %2: two digits of a move in a game record file, column then row; %3: the move as written
        FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: '%2' in move '%3' is not a square of the board (columns and rows go from 1 to 8)"),
               {std::string(square), Shown(token)});
      move.Squares.push_back({Byte(square[0] - '0'), Byte(square[1] - '0')});
      if (move.Squares.size() > 1 && move.Squares.back() == move.Squares[move.Squares.size() - 2])
        //: %1: a line number of the file; %2: the move as written in the game record file; %3: the square it names twice, column then row
        FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: move '%2' stays on square %3"),
               {Shown(token), std::string(square)});
      at = fourDigits ? end : end + 1;
      if (fourDigits && at == token.size()) break;
    }
    if (move.Squares.size() < 2)
      //: %1: a line number of the file; %2: a word of the game record file where a move such as 43-44 was expected; keep 43-44 and 41-43-45 as they are
      FailAt(line, QT_TRANSLATE_NOOP("Record", "Line %1: '%2' is not a move (moves are written as 43-44 or 41-43-45)"),
             {Shown(token)});
    return move;
  }

  void Finish() {
    const std::string* tag = record_.Tag("Result");
    if (!marker_.empty() && tag != nullptr && *tag != marker_)
      throw ERecordError(markerLine_,
                         //: %1 and %2: two results, such as 1-0 and *; they are written as they are in every language
                         QT_TRANSLATE_NOOP("Record", "The Result tag says %1 but the moves end with %2"),
                         {*tag, marker_});
    if (record_.Tags.empty() && record_.Moves.empty() && marker_.empty())
      //: the game record file the player opened is empty, or holds only comments
      throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "The file holds no game record"), {});
    record_.Result = !marker_.empty() ? marker_ : tag != nullptr ? *tag : "*";
    if (tag == nullptr) record_.Tags.push_back({"Result", record_.Result});
  }
};

void AppendTag(std::string& out, std::string_view name, std::string_view value) {
  out += '[';
  out += name;
  out += " \"";
  for (const char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    // A line break would end the tag: the reader takes tabs only.
    out += IsBinary(static_cast<unsigned char>(c)) || c == '\r' || c == '\n' ? ' ' : c;
  }
  out += "\"]\n";
}

}  // namespace

const std::string* TRecordText::Tag(std::string_view name) const {
  for (const TRecordTag& tag : Tags)
    if (tag.Name == name) return &tag.Value;
  return nullptr;
}

void TRecordText::SetTag(std::string name, std::string value) {
  for (TRecordTag& tag : Tags)
    if (tag.Name == name) {
      tag.Value = std::move(value);
      return;
    }
  Tags.push_back({std::move(name), std::move(value)});
}

TRecordText ParseRecordText(std::string_view bytes) {
  const std::size_t start = CheckBytes(bytes);
  TRecordText record = TReader(bytes.substr(start)).Read();
  // Whatever is read must save again and read back: the canonical text can be
  // longer than the file (4344 becomes 43-44, numbers are added).
  if (FormatRecordText(record).size() > MaxRecordBytes)
    //: a game record file the player opened is refused: the game it holds is too long
    throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "The game is too long: saved again it would be larger than 1 MiB"), {});
  return record;
}

std::string SquaresText(const std::vector<TSquare>& squares) {
  if (squares.empty()) return std::string(PassText);
  std::string text;
  for (const TSquare& square : squares) {
    if (!text.empty()) text += '-';
    text += std::to_string(square.Column) + std::to_string(square.Row);
  }
  return text;
}

std::string FormatRecordText(const TRecordText& record) {
  std::string out;
  for (const std::string_view name : StandardTags) {
    const std::string* value = name == "Result" ? &record.Result : record.Tag(name);
    if (value != nullptr) AppendTag(out, name, *value);
  }
  for (const TRecordTag& tag : record.Tags)
    if (!IsStandardTag(tag.Name)) AppendTag(out, tag.Name, tag.Value);
  out += '\n';

  // A white move keeps its number on its line.
  constexpr std::size_t Width = 79;
  std::string line;
  const auto add = [&](const std::string& piece) {
    if (!line.empty() && line.size() + 1 + piece.size() > Width) {
      out += line + '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += piece;
  };
  for (std::size_t i = 0; i < record.Moves.size(); ++i)
    add((i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " : std::string()) + SquaresText(record.Moves[i].Squares));
  add(record.Result);
  out += line + '\n';
  return out;
}

bool SameRecord(const TRecordText& a, const TRecordText& b) {
  if (a.Result != b.Result || a.Moves.size() != b.Moves.size()) return false;
  for (std::size_t i = 0; i < a.Moves.size(); ++i)
    if (a.Moves[i].Squares != b.Moves[i].Squares) return false;
  for (const std::string_view name : StandardTags) {
    if (name == "Result") continue;
    const std::string* x = a.Tag(name);
    const std::string* y = b.Tag(name);
    if ((x == nullptr) != (y == nullptr) || (x != nullptr && *x != *y)) return false;
  }
  std::vector<TRecordTag> others[2];
  for (int k = 0; k < 2; ++k)
    for (const TRecordTag& tag : (k == 0 ? a : b).Tags)
      if (!IsStandardTag(tag.Name)) others[k].push_back(tag);
  return others[0] == others[1];
}
