#pragma once
// The player's choices that outlive a run, kept by QSettings in the desktop's
// standard per-user place (the application's organisation and name are set in
// main). Each choice is read when the window is made and written the moment
// it changes, so a crash loses none.
#include <QString>
#include <QStringList>

namespace SettingKey {
inline constexpr char HomeCornerRule[] = "Game/HomeCornerRule";
inline constexpr char ShowLastMove[] = "View/ShowLastMove";
inline constexpr char AnimateMoves[] = "View/AnimateMoves";
inline constexpr char ShowMoveList[] = "View/ShowMoveList";
inline constexpr char RecentGames[] = "Game/RecentGames";
}  // namespace SettingKey

bool SettingOn(const char* key, bool byDefault);
void SetSettingOn(const char* key, bool on);
QStringList SettingList(const char* key);
void SetSettingList(const char* key, const QStringList& values);

// Tests keep their choices in a file of their own, never in the player's.
void UseSettingsFile(const QString& path);
