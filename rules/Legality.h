#pragma once
// Whether a piece of side 1 may step or jump-chain from one square to another.
// The chain test marks reachable squares on the Board itself with ReachMark and
// clears them before it returns.
#include "Board.h"

bool IsLegalMove(Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow);
bool CanJump(ShortInt fromColumn, ShortInt fromRow, ShortInt toColumn, ShortInt toRow);
void MarkJumps(ShortInt column, ShortInt row);
void ClearMarks();
