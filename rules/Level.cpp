#include "Level.h"

namespace {
constexpr const char* Names[] = {"beginner", "advanced", "professional", "master"};
}  // namespace

const char* LevelName(TLevel level) { return Names[int(level)]; }

bool ParseLevel(const std::string& text, TLevel& level) {
  for (const TLevel candidate : Levels)
    if (text == LevelName(candidate)) {
      level = candidate;
      return true;
    }
  return false;
}

std::uint16_t LevelDepth(TLevel level) {
  switch (level) {
    case TLevel::Beginner: return 3;
    case TLevel::Advanced: return 4;
    case TLevel::Professional: return 5;
    case TLevel::Master: return 0;
  }
  return 0;
}
