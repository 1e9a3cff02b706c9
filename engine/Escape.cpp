#include "Escape.h"

#include <utility>

namespace master {

namespace {

struct Budget {
  int left = EscapeBudget;
  bool Spend() { return left-- > 0; }
};

// Where a move can matter to an escape: landing on or next to the squares
// the pieces at home stand on or reach in one move, or a square further, a
// jump's length; or leaving one next to them.
struct Near {
  Bits landing = 0, leaving = 0, atHome = 0;
  Near(const Position& p, int side) : atHome(p.pieces[side] & HomeOf(side)) {
    Bits zone = atHome;
    const Bits occupied = p.Occupied();
    for (Bits b = atHome; b;) zone |= Targets(PopLowest(b), occupied);
    leaving = zone | Neighbours(zone);
    landing = leaving | Neighbours(leaving);
  }
  bool Matters(Move m) const {
    return ((atHome | leaving) & Bit(From(m))) || (landing & Bit(To(m)));
  }
};

bool Holds(Position& p, int moves, Budget& budget);

bool Escapes(Position& p, Move m, int moves, Budget& budget) {
  p.Make(m);
  const bool out = !Holds(p, moves - 1, budget);
  p.Unmake(m);
  return out;
}

// The side to move gets all its pieces out within `moves` own moves.
bool ForcedOut(Position& p, int moves, Budget& budget) {
  const Bits home = HomeOf(p.side);
  const Bits atHome = p.pieces[p.side] & home;
  if (!atHome) return true;
  if (moves <= 0) return false;
  if (CountBits(atHome) == 1 && (Targets(std::countr_zero(atHome), p.Occupied()) & ~home)) return true;
  if (moves == 1) return false;
  const Near near(p, p.side);
  Move list[MaxMoves];
  const int n = GenerateMoves(p, list);
  for (int i = 0; i < n; ++i)
    if (near.Matters(list[i]) && Escapes(p, list[i], moves, budget)) return true;
  return false;
}

// The side to move keeps at least one of the other side's pieces at home
// for its next `moves` moves. Out of budget, it is taken to hold: an escape
// must be proven.
bool Holds(Position& p, int moves, Budget& budget) {
  const int runner = p.side ^ 1;
  if (!(p.pieces[runner] & HomeOf(runner))) return false;
  if (!budget.Spend()) return true;
  p.Pass();
  bool out = ForcedOut(p, moves, budget);
  p.Pass();
  if (!out) return true;
  const Near near(p, runner);
  Move list[MaxMoves];
  const int n = GenerateMoves(p, list);
  for (int i = 0; i < n && out; ++i) {
    if (!near.Matters(list[i])) continue;
    p.Make(list[i]);
    out = ForcedOut(p, moves, budget);
    p.Unmake(list[i]);
  }
  return !out;
}

}  // namespace

int KeepForcedEscapes(Position& p, Move* list, int count, int moves) {
  if (moves <= 0 || !(p.pieces[p.side] & HomeOf(p.side))) return 0;
  Budget budget;
  const Near near(p, p.side);
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (near.Matters(list[i]) && Escapes(p, list[i], moves, budget)) std::swap(list[kept++], list[i]);
  return kept;
}

}  // namespace master
