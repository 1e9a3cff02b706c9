#pragma once
// The master's own board: one square set per side and the move counts. A
// move is two bit flips and a key update, so the search copies nothing and
// never touches a TBoard. Side 0 is the side whose pieces are 1.
#include <algorithm>
#include <array>
#include <cstdint>

#include "Bitboard.h"
#include "HomeCorner.h"
#include "Master.h"

namespace master {

using Move = std::uint16_t;  // from | to << 6; 0 is no move (a move never stays put)
constexpr Move MakeMove(int from, int to) { return Move(from | to << 6); }
constexpr int From(Move m) { return m & 63; }
constexpr int To(Move m) { return m >> 6; }

// Side 0's home corner is side 1's on the board, side 1's that of side -1;
// each side's target is the other's home.
inline constexpr std::array<Bits, 2> Homes = [] {
  std::array<Bits, 2> home{};
  for (int i = 0; i < 64; ++i) {
    if (InHomeCornerOf(1, ColumnOf(i), RowOf(i))) home[0] |= Bit(i);
    if (InHomeCornerOf(-1, ColumnOf(i), RowOf(i))) home[1] |= Bit(i);
  }
  return home;
}();
constexpr Bits HomeOf(int side) { return Homes[side]; }
constexpr Bits TargetOf(int side) { return Homes[side ^ 1]; }

// Steps from a square to the nearest square of the side's target corner: a
// piece needs at least this many single steps, and a jump covers two.
inline constexpr auto StepsToTarget = [] {
  std::array<std::array<int, 64>, 2> steps{};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 64; ++i) {
      int nearest = 64;
      for (int t = 0; t < 64; ++t)
        if (Homes[side ^ 1] & Bit(t)) {
          const int dc = ColumnOf(i) - ColumnOf(t), dr = RowOf(i) - RowOf(t);
          nearest = std::min(nearest, (dc < 0 ? -dc : dc) + (dr < 0 ? -dr : dr));
        }
      steps[side][i] = nearest;
    }
  return steps;
}();

// Progress along the long diagonal, 2..16, growing towards the side's target.
constexpr int Progress(int side, int square) {
  return side == 0 ? ColumnOf(square) + RowOf(square) : 18 - ColumnOf(square) - RowOf(square);
}


// Zobrist keys, fixed at compile time so a position's key never changes from run to run.
struct Keys {
  std::uint64_t piece[2][64];
  std::uint64_t sideToMove;
  std::uint64_t moves[2][42];  // moves made, counted up to 41: only the rule reads them
};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

inline constexpr Keys ZobristKeys = [] {
  Keys k{};
  std::uint64_t state = 0x56414E5452454CULL;
  for (auto& side : k.piece)
    for (auto& key : side) key = SplitMix(state);
  k.sideToMove = SplitMix(state);
  for (auto& side : k.moves)
    for (auto& key : side) key = SplitMix(state);
  return k;
}();

struct Position {
  Bits pieces[2] = {};
  int side = 0;           // to move
  int moves[2] = {};      // made so far by each side
  bool rule = true;       // a piece left at home after the 40th move loses
  int judged = 0;         // the side whose moves the end test follows
  std::uint64_t key = 0;

  Bits Occupied() const { return pieces[0] | pieces[1]; }
  void ComputeKey();
  void Make(Move m);
  void Unmake(Move m);
  void Pass() { side ^= 1; key ^= ZobristKeys.sideToMove; }
};

constexpr int CountKeyIndex(int moves) { return moves > 41 ? 41 : moves; }

inline void Position::ComputeKey() {
  key = side ? ZobristKeys.sideToMove : 0;
  for (int s = 0; s < 2; ++s) {
    for (Bits b = pieces[s]; b;) key ^= ZobristKeys.piece[s][PopLowest(b)];
    if (rule) key ^= ZobristKeys.moves[s][CountKeyIndex(moves[s])];
  }
}

inline void Position::Make(Move m) {
  const int s = side;
  pieces[s] ^= Bit(From(m)) | Bit(To(m));
  key ^= ZobristKeys.piece[s][From(m)] ^ ZobristKeys.piece[s][To(m)] ^ ZobristKeys.sideToMove;
  if (rule) key ^= ZobristKeys.moves[s][CountKeyIndex(moves[s])] ^ ZobristKeys.moves[s][CountKeyIndex(moves[s] + 1)];
  ++moves[s];
  side ^= 1;
}

inline void Position::Unmake(Move m) {
  side ^= 1;
  const int s = side;
  --moves[s];
  if (rule) key ^= ZobristKeys.moves[s][CountKeyIndex(moves[s])] ^ ZobristKeys.moves[s][CountKeyIndex(moves[s] + 1)];
  pieces[s] ^= Bit(From(m)) | Bit(To(m));
  key ^= ZobristKeys.piece[s][From(m)] ^ ZobristKeys.piece[s][To(m)] ^ ZobristKeys.sideToMove;
}

// Whether `side` has filled its target corner: all twelve pieces in it.
inline bool Finished(const Position& p, int side) { return p.pieces[side] == TargetOf(side); }

// How a move of `mover` ends the game, as Ending.h judges it: only a move of
// the judged side ends it. Filling its own target wins, or draws when the
// other side has filled its target too; the other side's filled target
// without its own loses. The other side filling first is no end yet: the
// judged side still gets its move.
enum class End : std::uint8_t { None, MoverWon, MoverLost, Drawn };
inline End EndAfter(const Position& p, int mover) {
  if (mover != p.judged) return End::None;
  const bool own = Finished(p, mover), other = Finished(p, mover ^ 1);
  if (own) return other ? End::Drawn : End::MoverWon;
  return other ? End::MoverLost : End::None;
}

// Whether `side`, having just moved, loses by the home-corner rule. Unlike
// the corners, the rule is judged after every move of either side.
inline bool BrokeRule(const Position& p, int side) {
  return p.rule && p.moves[side] >= HomeCornerMoveLimit && (p.pieces[side] & HomeOf(side)) != 0;
}

inline constexpr int MaxMoves = 256;

// Every move of the side to move; returns how many.
inline int GenerateMoves(const Position& p, Move* out) {
  const Bits occupied = p.Occupied();
  int n = 0;
  for (Bits pieces = p.pieces[p.side]; pieces;) {
    const int from = PopLowest(pieces);
    for (Bits targets = Targets(from, occupied); targets;) out[n++] = MakeMove(from, PopLowest(targets));
  }
  return n;
}

Position FromMasterPosition(const TMasterPosition& position);
// The position's pieces on a board, side 0's as 1: the way back to the board
// the rules and the fixed-depth levels work on.
TBoard BoardOf(const Position& p);
TMove ToTMove(Move m);
Move FromTMove(const TMove& m);

}  // namespace master
