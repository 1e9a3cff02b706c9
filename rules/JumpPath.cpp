#include "JumpPath.h"

#include <array>
#include <cstdlib>

#include "SquareSets.h"

namespace {
bool Inside(int column, int row) { return column >= 1 && column <= 8 && row >= 1 && row <= 8; }
}  // namespace

std::vector<TSquare> JumpPath(const TBoard& board, TSquare from, TSquare to) {
  if (!Inside(from.Column, from.Row) || !Inside(to.Column, to.Row) || from == to) return {};
  const int dc = std::abs(int(from.Column) - int(to.Column));
  const int dr = std::abs(int(from.Row) - int(to.Row));
  if (dc + dr == 1) return {};

  // The piece is in the air from its first hop to its last: its target is
  // free to land on. As the legality test has it, the square it left still
  // counts as something to jump over.
  const int source = SquareIndex(from.Column, from.Row);
  const int target = SquareIndex(to.Column, to.Row);
  const Bits occupied = ((SquaresHolding(board, 1) | SquaresHolding(board, -1)) | Bit(source)) & ~Bit(target);
  // Breadth first, hop by hop, so the first time the target is reached the
  // chain is shortest; each square remembers the one it was reached from.
  std::array<int, 64> cameFrom{};
  Bits seen = Bit(source);
  Bits frontier = Bit(source);
  while (frontier && !(seen & Bit(target))) {
    Bits next = 0;
    for (Bits at = frontier; at;) {
      const int square = PopLowest(at);
      for (Bits landed = Jumps(Bit(square), occupied) & ~seen & ~next; landed;) {
        const int landing = PopLowest(landed);
        cameFrom[landing] = square;
        next |= Bit(landing);
      }
    }
    seen |= next;
    frontier = next;
  }
  if (!(seen & Bit(target))) return {};
  std::vector<TSquare> path;
  for (int at = target; at != source; at = cameFrom[at])
    path.insert(path.begin(), TSquare{Byte(ColumnOf(at)), Byte(RowOf(at))});
  return path;
}
