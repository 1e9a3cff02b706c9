#include "ScoreLines.h"

#include <cstdint>
#include <istream>

namespace {

// A score line is short; a longer one is only held up to here, so that a file
// without line breaks costs no memory.
constexpr std::size_t MaxLineBytes = 4096;

// False at the end of the input. `cut` says the line went on past what was kept.
bool NextLine(std::streambuf& in, std::string& line, bool& cut) {
  line.clear();
  cut = false;
  bool any = false;
  for (int ch = in.sbumpc(); ch != std::char_traits<char>::eof(); ch = in.sbumpc()) {
    any = true;
    if (ch == '\n') return true;
    if (line.size() < MaxLineBytes)
      line.push_back(char(ch));
    else
      cut = true;
  }
  return any;
}

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsSpace(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

// A field echoed back, shortened so that one bad field cannot flood the message.
std::string Shown(const std::string& field) {
  return "'" + (field.size() <= 24 ? field : field.substr(0, 24) + "...") + "'";
}

bool AllDigits(const std::string& text, std::size_t from) {
  if (from >= text.size()) return false;
  for (std::size_t k = from; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  return true;
}

// Empty when the name is good, else why not.
std::string NameFault(const std::string& name) {
  if (name.size() > MaxPlayerName)
    return "a player's name is over " + std::to_string(MaxPlayerName) + " characters";
  for (const char ch : name)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'))
      return Shown(name) + " is no player name (a-z, 0-9 and -)";
  return "";
}

// Empty when the count is good, else why not. Digits are counted before any
// value is formed, so no length of digits can overflow.
std::string CountFault(const std::string& field, const char* what, int& count) {
  if (field[0] == '-' && AllDigits(field, 1)) return std::string("the ") + what + " are negative";
  if (!AllDigits(field, 0)) return std::string("the ") + what + " " + Shown(field) + " are no number";
  std::size_t first = field.find_first_not_of('0');
  if (first == std::string::npos) first = field.size();
  const std::string significant = field.substr(first);
  if (significant.size() > 7 || (significant.size() == 7 && std::stoi(significant) > MaxScoreCount))
    return std::string("the ") + what + " are over " + std::to_string(MaxScoreCount);
  count = significant.empty() ? 0 : std::stoi(significant);
  return "";
}

std::string ScoreFault(const std::vector<std::string>& fields, bool cut, TPairScore& score) {
  if (cut) return "the score line is over " + std::to_string(MaxLineBytes) + " characters";
  if (fields.size() != 6) return "a score line is 'score A B W D L': two names and three counts";
  for (const int k : {1, 2})
    if (std::string fault = NameFault(fields[k]); !fault.empty()) return fault;
  if (fields[1] == fields[2]) return Shown(fields[1]) + " plays against itself";
  score.First = fields[1];
  score.Second = fields[2];
  const char* what[] = {"wins", "draws", "losses"};
  int* count[] = {&score.Wins, &score.Draws, &score.Losses};
  for (int k = 0; k < 3; ++k)
    if (std::string fault = CountFault(fields[3 + k], what[k], *count[k]); !fault.empty()) return fault;
  return "";
}

}  // namespace

bool ReadScores(std::istream& in, std::vector<TPairScore>& scores, std::string& error) {
  std::vector<TPairScore> found;
  std::streambuf* buffer = in.rdbuf();
  std::string line;
  bool cut = false;
  std::uint64_t number = 0;
  while (buffer && NextLine(*buffer, line, cut)) {
    ++number;
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || fields[0] != "score") continue;
    TPairScore score;
    if (std::string fault = ScoreFault(fields, cut, score); !fault.empty()) {
      error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
    found.push_back(score);
  }
  scores.insert(scores.end(), found.begin(), found.end());
  return true;
}
