#pragma once
// What a click or a typed move of the local player can do now and, when it
// can do nothing, why, in words for the player.
#include <QString>

#include "Board.h"

// The piece a click picked up, while its square still holds one of ours.
bool HasSelection();
// The local piece on `from` may move to `to`: an empty square it reaches.
bool CanMove(TSquare from, TSquare to);

// Empty when a click on `square` would pick up, put down or move a piece.
QString ClickRefusal(TSquare square);
// Empty when clicks can make `move` now. Its numbers may be 0..9.
QString TypedMoveRefusal(const TMove& move);
