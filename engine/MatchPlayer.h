#pragma once
// Who plays in `vantrel-engine match`: the game's four levels and the
// sparring partners the master is measured against, which the window never
// offers.
#include <cstdint>
#include <string>

#include "Level.h"

// A level plays under its own value, so a player and a level convert both ways.
enum class TMatchPlayer : std::uint8_t {
  Beginner = static_cast<std::uint8_t>(TLevel::Beginner),
  Advanced = static_cast<std::uint8_t>(TLevel::Advanced),
  Professional = static_cast<std::uint8_t>(TLevel::Professional),
  Master = static_cast<std::uint8_t>(TLevel::Master),
  Previous,
  Baseline
};
static_assert(static_cast<std::uint8_t>(TMatchPlayer::Previous) > static_cast<std::uint8_t>(TLevel::Master),
              "the sparring partners must not share a level's value");

// "previous": the master before its last change, kept as it was.
// "baseline": a plain alpha-beta searcher that knows the home-corner rule.
const char* PlayerName(TMatchPlayer player);
bool ParsePlayer(const std::string& text, TMatchPlayer& player);
constexpr TMatchPlayer PlayerOf(TLevel level) { return TMatchPlayer(static_cast<std::uint8_t>(level)); }
// The level a player plays as; only for the four levels.
constexpr TLevel LevelOf(TMatchPlayer player) { return TLevel(static_cast<std::uint8_t>(player)); }
// Whether the player searches against a clock (the master's time or fixed
// depth applies to it); the fixed-depth levels take neither.
constexpr bool IsTimedPlayer(TMatchPlayer player) {
  return player == TMatchPlayer::Master || player == TMatchPlayer::Previous || player == TMatchPlayer::Baseline;
}
