#pragma once
// The game-record side of `vantrel-engine`: `replay FILE` and the records that
// `match --records DIR` writes. A record is read and written through the
// game's own state (state/GameRecord), so this lives beside the engine
// library, never in it: the engine stays free of the game's state.
#include <iosfwd>
#include <string>

#include "Game.h"
#include "Match.h"

// `replay FILE`: reads the record, replays its moves through the game's rules
// and prints "position P" (the final position, W the side that moved first),
// "moves N" (passes included) and "result R". False, with one line of text
// in `error` that names the file, when it cannot be read or is no valid
// record; nothing is printed then.
bool ReplayRecordFile(const std::string& path, std::ostream& out, std::string& error);

// "1-0", "0-1", "1/2-1/2" or "*": the result a record gives for that outcome.
std::string ResultText(TMatchOutcome outcome);

// A match game as the game keeps it: a network game seen by the judged side,
// whose moves the end test follows in the match as in the game, so that the
// game judges the end as the match did. Tags: Event, Date, White and Black
// (the players' names), Round (the game's number). Throws ERecordError when a
// move of the match cannot be played in the game, which only a faulty engine
// gives.
TGame GameOfMatch(const TMatchGame& played, TJudgedSide judged, bool rule, const std::string& date);

// Today in the local time zone as a record writes a date: "2026.12.17".
std::string TodayAsRecordDate();

// Writes the games of one match as FOLDER/game-001.vantrel, game-002 ...
class TMatchRecords {
 public:
  TMatchRecords(std::string folder, TJudgedSide judged, bool rule, std::string date);
  // Creates the folder when it is missing; false with the reason when it cannot.
  bool Prepare(std::string& error) const;
  // False with the reason when the file cannot be written, or when the game
  // does not end as the match said (a record must replay to the match's game).
  bool Write(const TMatchGame& played, std::string& error) const;
  std::string FileOf(int number) const;

 private:
  std::string folder_;
  TJudgedSide judged_;
  bool rule_;
  std::string date_;
};
