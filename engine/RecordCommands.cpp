/*
 * Turns a record file back into a game to report on, and turns match games into record files.
 * Replaying reads the bytes under a size limit, parses them, rebuilds the game and prints its end.
 * Writing goes the other way: the match's moves are played through a TGame, and the end that gives
 * is compared with the match's own before a file is opened. Both directions go through
 * InWhitesView, because a TGame holds its board from the local side. Prepare has to succeed before
 * the first Write, which does not create the folder itself.
 */
#include "RecordCommands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "GameRecord.h"
#include "Position.h"

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The whole file, or false with why not. Read with a limit, so that a huge
// file, or a device that never ends, is refused without being held.
bool ReadRecordFile(const std::string& path, std::string& bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int why = errno;
    error = why == ENOENT ? "cannot read " + Quoted(path) + ": no such file"
                          : "cannot read " + Quoted(path) + ": " + std::strerror(why);
    return false;
  }
  struct stat status {};
  // Opening a folder for reading succeeds, so it has to be recognised here to get its own message
  // instead of a read error.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    error = Quoted(path) + " is a folder, not a game record";
    return false;
  }
  bytes.clear();
  char buffer[65536];
  // A file of exactly the limit passes the test once more and ends on the read that returns 0; one
  // byte more makes the size check below refuse it. At most one buffer beyond the limit is held.
  while (bytes.size() <= MaxRecordBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved before the close, which may overwrite errno.
      const int why = errno;
      ::close(fd);
      error = "cannot read " + Quoted(path) + ": " + std::strerror(why);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, std::size_t(got));
  }
  ::close(fd);
  if (bytes.size() > MaxRecordBytes) {
    error = Quoted(path) + " is over 1 MiB (" + std::to_string(MaxRecordBytes) + " bytes), too big for a game record";
    return false;
  }
  return true;
}

// The board with the pieces of the side that moved first as 1, the squares
// as that side counts them: how a record and the match see a game.
TBoard InWhitesView(const TGame& game) {
  // A copy, so the flip leaves the game's own board as it is.
  TBoard board = game.Board;
  if (game.FirstMover != game.MySide) FlipBoard(board);
  return board;
}

// Turns the board by half a turn: 1,2 to 1,4 becomes 8,7 to 8,5, and a second call restores the
// move. An all-zero move would become all nines, so passes must be sorted out first.
TMove Mirrored(const TMove& m) {
  return {Byte(9 - m.FromColumn), Byte(9 - m.FromRow), Byte(9 - m.ToColumn), Byte(9 - m.ToRow)};
}

std::string MoveText(const TMove& m) {
  return std::to_string(m.FromColumn) + std::to_string(m.FromRow) + "-" + std::to_string(m.ToColumn) +
         std::to_string(m.ToRow);
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + Quoted(path) + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Kept because fclose may change errno. The close runs even after a short write, and the message
  // then gives this earlier cause.
  const int writeError = errno;
  // A full disk may show only when the buffer goes out, at the close.
  if (std::fclose(file) != 0 || !written) {
    error = "cannot write " + Quoted(path) + ": " + std::strerror(written ? errno : writeError);
    return false;
  }
  return true;
}

}  // namespace

bool ReplayRecordFile(const std::string& path, std::ostream& out, std::string& error) {
  std::string bytes;
  if (!ReadRecordFile(path, bytes, error)) return false;
  // Parsing and rebuilding report a bad record by the same exception, so one handler adds the
  // file's name to either.
  try {
    const TRecordText record = ParseRecordText(bytes);
    const TGame game = GameOfRecord(record);
    out << "position " << FormatPosition(InWhitesView(game)) << "\n"
        << "moves " << record.Moves.size() << "\n"
        << "result " << ResultOf(game) << "\n";
    return true;
  } catch (const ERecordError& e) {
    error = Quoted(path) + ": " + e.what();
    return false;
  }
}

std::string ResultText(TMatchOutcome outcome) {
  switch (outcome) {
    case TMatchOutcome::FirstMoverWins: return "1-0";
    case TMatchOutcome::SecondMoverWins: return "0-1";
    case TMatchOutcome::Draw: return "1/2-1/2";
    case TMatchOutcome::Unfinished: break;
  }
  return "*";
}

TGame GameOfMatch(const TMatchGame& played, TJudgedSide judged, bool rule, const std::string& date) {
  // The game judges the end after the local player's moves: the judged side
  // must be the local one, so a match that judged the second mover is the
  // client's game, whose view is White's mirrored.
  const bool localWhite = judged == TJudgedSide::FirstMover;
  TGame game;
  game.HomeCornerRule = rule;
  game.StartNetworkGame(localWhite ? TGame::TRole::Server : TGame::TRole::Client);
  game.OtherTags = {{"Event", "Vantrel engine match"},
                    {"Date", date},
                    {"White", PlayerName(played.Players[0])},
                    {"Black", PlayerName(played.Players[1])},
                    {"Round", std::to_string(played.Number)}};
  for (std::size_t ply = 0; ply < played.Moves.size(); ++ply) {
    const TMove& move = played.Moves[ply];
    const bool white = ply % 2 == 0;
    // Even plies belong to the first mover. When the second mover is judged, localWhite is false:
    // ply 0 goes to the partner and ply 1 to the local side.
    const TMover mover = white == localWhite ? TMover::Local : TMover::Partner;
    // An all-zero move stands for a pass. It still takes up a ply, so the colours keep
    // alternating.
    if (move == TMove{}) {
      game.Pass(mover);
      continue;
    }
    if (game.Play(localWhite ? move : Mirrored(move), mover) == TPlayed::Refused)
      throw std::runtime_error("game " + std::to_string(played.Number) + ": move " + std::to_string(ply + 1) + " (" +
                               MoveText(move) + ") cannot be played");
  }
  return game;
}

std::string TodayAsRecordDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // This text stays when the local time cannot be had; otherwise the ten characters of the date
  // replace it.
  char text[16] = "????.??.??";
  if (::localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

// The date is fixed here once, so a match that runs past midnight has the same date in all its
// records.
TMatchRecords::TMatchRecords(std::string folder, TJudgedSide judged, bool rule, std::string date)
    : folder_(std::move(folder)), judged_(judged), rule_(rule), date_(std::move(date)) {}

bool TMatchRecords::Prepare(std::string& error) const {
  std::error_code code;
  if (std::filesystem::is_directory(folder_, code)) return true;
  if (std::filesystem::exists(folder_, code)) {
    error = "cannot write records into " + Quoted(folder_) + ": it is not a folder";
    return false;
  }
  // Creates missing parent folders too, and reports failure through the code instead of throwing.
  std::filesystem::create_directories(folder_, code);
  if (code) {
    error = "cannot create the folder " + Quoted(folder_) + ": " + code.message();
    return false;
  }
  return true;
}

std::string TMatchRecords::FileOf(int number) const {
  char name[32];
  // Three digits are the minimum, not a limit: 7 gives game-007 and 1000 gives game-1000.
  std::snprintf(name, sizeof name, "game-%03d.vantrel", number);
  return (std::filesystem::path(folder_) / name).string();
}

bool TMatchRecords::Write(const TMatchGame& played, std::string& error) const {
  TGame game;
  try {
    game = GameOfMatch(played, judged_, rule_, date_);
  } catch (const std::runtime_error& e) {
    error = e.what();
    return false;
  }
  // A record that ends elsewhere than the match's game would tell another
  // game than the match line did.
  if (ResultOf(game) != ResultText(played.Outcome) || !(InWhitesView(game) == played.Final)) {
    error = "game " + std::to_string(played.Number) + ": replayed by the game's rules it ends " + ResultOf(game) +
            " at " + FormatPosition(InWhitesView(game)) + ", the match had " + ResultText(played.Outcome) + " at " +
            FormatPosition(played.Final);
    return false;
  }
  // Reached only when result and final board both agree, so a game that fails the check leaves no
  // file.
  return WriteFile(FileOf(played.Number), FormatRecordText(RecordOfGame(game)), error);
}
