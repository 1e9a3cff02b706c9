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
  std::string error;
  ParsePosition("WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB", error);
  if (!std::strcmp(argv[1], "fast")) {
    const TComputerReply reply = ChooseComputerMove(5);
    std::cout << "value " << reply.Value << " entries " << reply.Entries << "\n";
  } else {
    MaxDepth = 5;
    Depth = 0;
    FlipBoard();
    const auto value = LiteralSearchMove();
    FlipBoard();
    std::cout << "value " << value << " entries " << LiteralEntries << "\n";
  }
}
