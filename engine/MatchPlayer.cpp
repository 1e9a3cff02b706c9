/*
 * Converts players to names and back; names outside the sparring table go through the level
 * functions.
 */
#include "MatchPlayer.h"

namespace {
// Order matters: both functions take index 0 as Previous and 1 as Baseline.
constexpr const char* SparringNames[] = {"previous", "baseline"};
}

const char* PlayerName(TMatchPlayer player) {
  switch (player) {
    case TMatchPlayer::Previous: return SparringNames[0];
    case TMatchPlayer::Baseline: return SparringNames[1];
    default: return LevelName(LevelOf(player));
  }
}

bool ParsePlayer(const std::string& text, TMatchPlayer& player) {
  TLevel level;
  if (ParseLevel(text, level)) {
    player = PlayerOf(level);
    return true;
  }
  for (int i = 0; i < 2; ++i)
    if (text == SparringNames[i]) {
      player = i == 0 ? TMatchPlayer::Previous : TMatchPlayer::Baseline;
      return true;
    }
  // An unknown name leaves `player` unchanged.
  return false;
}
