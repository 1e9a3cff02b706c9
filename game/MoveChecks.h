#pragma once
// What a click or a typed move of the local player can do now and, when it
// can do nothing, why, in words for the player.
#include <QString>

#include "Board.h"

struct TGame;

// Empty when a click on `square` would pick up, put down or move a piece.
// `thinking`: the computer is searching its move.
QString ClickRefusal(const TGame& game, bool thinking, TSquare square);
// Why nothing moves while the board shows a past position of the move list.
QString ReviewRefusal();
// Empty when clicks can make `move` now. Its numbers may be 0..9.
QString TypedMoveRefusal(const TGame& game, bool thinking, const TMove& move);
