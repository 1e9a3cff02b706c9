#include "ComputerTurn.h"

#include "Legality.h"
#include "Search.h"

namespace {
// The search leaves no move only when every one of the computer's moves
// leaves the player without a reply, or when it has none at all. In the first
// case the computer still moves: the first of its moves in scan order.
TMove FirstLegalMove(TBoard& board) {
  for (Byte fc = 1; fc <= 8; ++fc)
    for (Byte fr = 1; fr <= 8; ++fr) {
      if (board[fc][fr] != 1) continue;
      for (Byte tc = 1; tc <= 8; ++tc)
        for (Byte tr = 1; tr <= 8; ++tr)
          if (board[tc][tr] == 0 && IsLegalMove(board, fc, fr, tc, tr)) return {fc, fr, tc, tr};
    }
  return {};
}
}  // namespace

TComputerReply ChooseComputerMove(const TBoard& board, std::uint16_t maxDepth) {
  TBoard computersView = board;
  FlipBoard(computersView);
  TSearchContext context;
  context.MaxDepth = maxDepth;
  TComputerReply reply;
  reply.Value = SearchMove(computersView, context);
  reply.Entries = context.SearchEntries;
  TMove move = context.BestMove;
  if (move.FromColumn == 0) move = FirstLegalMove(computersView);
  if (move.FromColumn == 0) return reply;
  reply.Found = true;
  reply.Move = {Byte(9 - move.FromColumn), Byte(9 - move.FromRow), Byte(9 - move.ToColumn),
                Byte(9 - move.ToRow)};
  return reply;
}
