#pragma once
// Menu mnemonics are underlined only once the keyboard reaches for the menus
// (Alt pressed), until the next mouse click, as many desktops do: a player
// who uses the mouse sees the captions exactly as they always were.
class QWidget;

// Draws `widget` (a menu bar or a menu) with those cues; the first call starts
// watching the keyboard and the mouse.
void UnderlineMnemonicsOnlyAfterAlt(QWidget* widget);
