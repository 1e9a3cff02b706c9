#pragma once
// The last move of each side in the running game, for a player who asks for
// them again. A move of all zeros: that side has not moved yet.
#include "Board.h"

extern TMove LastLocalMove;     // the local player's
extern TMove LastOpponentMove;  // the computer's or the partner's, in the local view

void ForgetLastMoves();  // a new game starts
