#pragma once
// Whether a piece of side 1 may step or jump-chain from one square to another
// on `board`. The chain test marks reachable squares on the board itself with
// ReachMark and clears them before it returns.
#include "Board.h"

bool IsLegalMove(TBoard& board, Byte fromColumn, Byte fromRow, Byte toColumn, Byte toRow);
bool CanJump(const TBoard& board, ShortInt fromColumn, ShortInt fromRow, ShortInt toColumn, ShortInt toRow);
void MarkJumps(TBoard& board, ShortInt column, ShortInt row);
void ClearMarks(TBoard& board);
