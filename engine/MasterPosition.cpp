#include "MasterPosition.h"

namespace master {

Position FromMasterPosition(const TMasterPosition& position) {
  Position p;
  p.pieces[0] = SquaresHolding(position.Cells, 1);
  p.pieces[1] = SquaresHolding(position.Cells, -1);
  p.side = position.Mover == 1 ? 0 : 1;
  p.judged = position.JudgedSide == 1 ? 0 : 1;
  p.moves[0] = position.MovesMade[0];
  p.moves[1] = position.MovesMade[1];
  p.rule = position.HomeCornerRule;
  p.ComputeKey();
  return p;
}

TBoard BoardOf(const Position& p) {
  TBoard board;
  for (int side = 0; side < 2; ++side)
    for (Bits b = p.pieces[side]; b;) {
      const int sq = PopLowest(b);
      board[ColumnOf(sq)][RowOf(sq)] = side == 0 ? 1 : -1;
    }
  return board;
}

TMove ToTMove(Move m) {
  return {Byte(ColumnOf(From(m))), Byte(RowOf(From(m))), Byte(ColumnOf(To(m))), Byte(RowOf(To(m)))};
}

Move FromTMove(const TMove& m) {
  return MakeMove(SquareIndex(m.FromColumn, m.FromRow), SquareIndex(m.ToColumn, m.ToRow));
}

}  // namespace master

TMasterPosition PositionFromBoard(const TBoard& board, ShortInt mover, int movesBySide1, int movesBySideMinus1,
                                  bool rule, ShortInt judged) {
  TMasterPosition position;
  position.Cells = board;
  position.Mover = mover;
  position.MovesMade[0] = movesBySide1;
  position.MovesMade[1] = movesBySideMinus1;
  position.HomeCornerRule = rule;
  position.JudgedSide = judged;
  return position;
}
