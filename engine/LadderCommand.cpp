#include "LadderCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "CommandFailure.h"
#include "Ladder.h"

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

bool ReadFile(const std::string& path, std::vector<TPairScore>& scores, std::string& error) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "cannot read " + Quoted(path) + ": no such file";
    return false;
  }
  // A folder opens as a stream that reads nothing: it would pass for a file
  // without matches.
  if (status.type() == std::filesystem::file_type::directory) {
    error = Quoted(path) + " is a folder, not a match's output";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + Quoted(path) + ": " + std::strerror(errno);
    return false;
  }
  if (!ReadScores(in, scores, error)) {
    error = Quoted(path) + ": " + error;
    return false;
  }
  return true;
}

std::string Whole(double value) {
  char text[400];  // the widest double printed whole
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Whole Elo, signed; never "-0" or "+0".
std::string Signed(double elo) {
  const std::string digits = Whole(elo);
  if (digits == "0" || digits == "-0") return "0";
  return elo > 0 ? "+" + digits : digits;
}

std::string Percent(double points, int games) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100 * points / games);
  return text;
}

// beginner when it played, else the first player of a line with games.
std::string DefaultAnchor(const std::vector<TPairScore>& scores) {
  std::string first;
  for (const TPairScore& score : scores) {
    if (score.Wins + score.Draws + score.Losses == 0) continue;
    if (score.First == "beginner" || score.Second == "beginner") return "beginner";
    if (first.empty()) first = score.First;
  }
  return first;
}

}  // namespace

int LadderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  std::string anchor;
  bool anchorGiven = false;
  for (std::size_t k = 1; k < args.size(); ++k) {
    if (args[k] == "--anchor") {
      if (anchorGiven) return Fail(err, "--anchor is given twice");
      if (k + 1 >= args.size()) return Fail(err, "--anchor needs a player's NAME");
      anchor = args[++k];
      anchorGiven = true;
    } else if (args[k].starts_with("-") && args[k] != "-") {
      return Fail(err, "ladder knows no option " + args[k] + " (only --anchor NAME)");
    } else {
      files.push_back(args[k]);
    }
  }
  if (files.empty()) return Fail(err, "ladder needs a FILE of match output");

  std::vector<TPairScore> scores;
  std::string error;
  for (const std::string& file : files)
    if (!ReadFile(file, scores, error)) return Fail(err, error);
  if (scores.empty())
    return Fail(err, "no score line in " + (files.size() == 1 ? Quoted(files[0]) : std::string("the files")));
  if (!anchorGiven) anchor = DefaultAnchor(scores);

  std::vector<TRating> ratings;
  double drawElo = 0;
  try {
    ratings = FitRatings(scores, anchor, &drawElo);
  } catch (const ELadderError& e) {
    return Fail(err, e.what());
  }
  out << "| Player | Elo | 95 % interval | Games | Score |\n"
      << "|---|---|---|---|---|\n";
  for (const TRating& rating : ratings)
    out << "| " << rating.Name << " | " << Signed(rating.Elo) << " | " << Signed(rating.Low) << " .. "
        << Signed(rating.High) << " | " << rating.Games << " | " << Percent(rating.Points, rating.Games) << " |\n";
  // A blank line first: a line right under a table would be read as a row of it.
  out << "\nElo relative to " << anchor << " (0), 95 % intervals from the fit's curvature. Every pair that played "
      << "counts " << Whole(LadderPriorDraws) << " virtual draws besides its games, so that a perfect score stays "
      << "finite; the draw width, fitted at " << Whole(drawElo) << " Elo, also counts "
      << Whole(2 * LadderWidthPriorDecisive + LadderWidthPriorDraws)
      << " virtual games between equal players (a win each and a draw).\n";
  return 0;
}
