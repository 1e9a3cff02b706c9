#pragma once
// The computer's strength. The three fixed-depth levels search to a depth the
// level sets; the master is an engine of its own with a clock.
#include <cstdint>
#include <string>

enum class TLevel : std::uint8_t { Beginner, Advanced, Professional, Master };

inline constexpr TLevel Levels[] = {TLevel::Beginner, TLevel::Advanced, TLevel::Professional, TLevel::Master};

// "beginner", "advanced", "professional", "master": the names the command
// line and the game records use.
const char* LevelName(TLevel level);
bool ParseLevel(const std::string& text, TLevel& level);
// Depth of the fixed-depth levels' search: 3, 4, 5; 0 for the master.
std::uint16_t LevelDepth(TLevel level);
