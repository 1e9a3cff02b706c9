#pragma once
// The board as a screen reader sees it: a table of 8 x 8 squares in the
// game's own numbering. Table row i is board row i + 1 and table column j is
// board column j + 1, so the row and column a screen reader counts are the
// ones the status bar and the move message use; the first table row is the
// player's own bottom row.
#include "Board.h"

class TBoardView;
class TPaintBox;

// Makes `board` describe itself as the board table, and tell the screen reader
// of the squares each drawing step changed. Call it before anything asks for
// the box's accessible interface.
void DescribeBoard(TBoardView& view);

// Tells the screen reader that the keyboard cursor's square has the focus.
void BoardFocusMoved(TBoardView& view);

// Tells the screen reader which squares now read differently. The board's
// change handler runs it, so the description follows what is drawn.
void BoardContentChanged(TPaintBox& board);
