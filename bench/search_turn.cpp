// One computer turn at depth 5 after the opening (4, 3)->(4, 4), for
// instruction counting under callgrind: `search_turn fast` or `search_turn literal`.
#include <cstring>
#include <iostream>
#include <string>

#include "Board.h"
#include "ComputerTurn.h"
#include "LiteralSearch.h"
#include "Position.h"
#include "Search.h"

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "fast") && std::strcmp(argv[1], "literal"))) {
    std::cerr << "usage: search_turn fast|literal\n";
    return 2;
  }
  TBoard board;
  std::string error;
  ParsePosition("WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB", board, error);
  if (!std::strcmp(argv[1], "fast")) {
    const TComputerReply reply = ChooseComputerMove(board, 5);
    std::cout << "value " << reply.Value << " entries " << reply.Entries << "\n";
  } else {
    FlipBoard(board);
    TSearchContext context;
    context.MaxDepth = 5;
    const auto value = LiteralSearchMove(board, context);
    std::cout << "value " << value << " entries " << context.SearchEntries << "\n";
  }
}
