#pragma once
// Who plays in `vantrel-engine match`: the game's four levels and the
// sparring partners the master is measured against, which the window never
// offers.
#include <cstdint>
#include <string>

#include "Level.h"

enum class TMatchPlayer : std::uint8_t { Beginner, Advanced, Professional, Master, Previous, Baseline };

// "previous": the master before its last change, kept as it was.
// "baseline": a plain alpha-beta searcher that knows the home-corner rule.
const char* PlayerName(TMatchPlayer player);
bool ParsePlayer(const std::string& text, TMatchPlayer& player);
constexpr TMatchPlayer PlayerOf(TLevel level) { return TMatchPlayer(static_cast<std::uint8_t>(level)); }
// Whether the player searches against a clock (the master's time or fixed
// depth applies to it); the fixed-depth levels take neither.
constexpr bool IsTimedPlayer(TMatchPlayer player) {
  return player == TMatchPlayer::Master || player == TMatchPlayer::Previous || player == TMatchPlayer::Baseline;
}
