#pragma once
// The main window's designed geometry: the client area, the status bar, the
// strip right of the board and, while it shows, the move list beyond it.
inline constexpr int ClientWidth = 402;
inline constexpr int ClientHeight = 349;
inline constexpr int StatusBarHeight = 19;
// The strip right of the board: the keyboard's notes at the top, the move
// count below them while the home-corner rule is on.
inline constexpr int StripLeft = 334;
inline constexpr int StripTop = 4;
inline constexpr int StripWidth = ClientWidth - 336;
inline constexpr int StripBottom = ClientHeight - StatusBarHeight - 4;
inline constexpr int MoveCountHeight = 96;  // seven lines of the window font
inline constexpr int MoveListWidth = 150;
