// Fuzzes the receive path of the move message on a live game: arbitrary bytes
// in arbitrary chunks go through the same stream, conversion, checks and
// game steps as the read handlers, with our own moves in between. Nothing
// may crash, each side keeps twelve pieces, a refused message leaves the
// Board and the turn alone, and an applied one is a move of a partner's piece
// onto an empty square that the jump rules allow.
//
// Input: byte 0 sets how many opening plies are played, byte 1 seeds their
// choice; then chunks, each a header byte followed by (header & 7) stream
// bytes. Header bit 3: our player moves first when it is his turn (bits 4-5
// pick the move); bit 6: the stream gets a legal partner move instead,
// picked by the next byte; bit 7: for this chunk, no network game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Game.h"
#include "Legality.h"
#include "MoveStream.h"
#include "PartnerMove.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void RequireTwelveEach(const TBoard& Board) {
  int own = 0;
  int partner = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r) {
      const ShortInt v = Board[c][r];
      Require(v == 0 || v == 1 || v == -1);
      own += v == 1;
      partner += v == -1;
    }
  Require(own == 12 && partner == 12);
}

bool Inside(int c, int r) { return c >= 1 && c <= 8 && r >= 1 && r <= 8; }

// Our own reading of the rules: a step to a neighbour, or a chain of jumps
// over occupied squares onto empty ones. Squares already reached count as
// occupied, as they do for the rules, so this is the widest the chain can go.
bool ReachableByRules(const TBoard& before, int fc, int fr, int tc, int tr) {
  const int dc = tc > fc ? tc - fc : fc - tc;
  const int dr = tr > fr ? tr - fr : fr - tr;
  if (dc + dr == 1) return true;
  bool reached[9][9] = {};
  reached[fc][fr] = true;
  std::vector<std::pair<int, int>> open{{fc, fr}};
  while (!open.empty()) {
    const auto [c, r] = open.back();
    open.pop_back();
    static constexpr int Steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (const auto& s : Steps) {
      const int nc = c + s[0];
      const int nr = r + s[1];
      if (!Inside(nc, nr) || reached[nc][nr] || before[nc][nr] != 0) continue;
      const int mc = c + s[0] / 2;
      const int mr = r + s[1] / 2;
      if (before[mc][mr] == 0 && !reached[mc][mr]) continue;
      reached[nc][nr] = true;
      open.push_back({nc, nr});
    }
  }
  return reached[tc][tr];
}

// The legal moves of the side counted as 1: its steps, and the squares the
// rules' own chain marking reaches from each piece.
std::vector<TMove> MovesOfSideOne(TBoard& Board) {
  std::vector<TMove> moves;
  for (Byte fc = 1; fc <= 8; ++fc)
    for (Byte fr = 1; fr <= 8; ++fr) {
      if (Board[fc][fr] != 1) continue;
      static constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : Steps) {
        const int tc = fc + s[0];
        const int tr = fr + s[1];
        if (Inside(tc, tr) && Board[tc][tr] == 0) moves.push_back({fc, fr, Byte(tc), Byte(tr)});
      }
      Board[fc][fr] = ReachMark;
      MarkJumps(Board, ShortInt(fc), ShortInt(fr));
      Board[fc][fr] = 1;
      for (Byte tc = 1; tc <= 8; ++tc)
        for (Byte tr = 1; tr <= 8; ++tr)
          if (Board[tc][tr] == ReachMark) moves.push_back({fc, fr, tc, tr});
      ClearMarks(Board);
    }
  return moves;
}

// A legal move of the partner as its copy would send it, in its own view.
std::string PartnerMessage(const TGame& game, unsigned pick) {
  TBoard partnerView = game.Board;
  FlipBoard(partnerView);
  const std::vector<TMove> moves = MovesOfSideOne(partnerView);
  if (moves.empty()) return "";
  const TMove& m = moves[pick % moves.size()];
  return MoveMessageText(m.FromColumn, m.FromRow, m.ToColumn, m.ToRow);
}

bool PlayFirstOf(TBoard& Board, unsigned pick) {
  const std::vector<TMove> moves = MovesOfSideOne(Board);
  if (moves.empty()) return false;
  const TMove& m = moves[pick % moves.size()];
  MovePiece(Board, m.FromColumn, m.FromRow, m.ToColumn, m.ToRow);
  return true;
}

void SetUpLiveGame(TGame& game, unsigned plies, unsigned seed) {
  game.StartNetworkGame(TGame::TRole::Server);
  for (unsigned i = 0; i < plies; ++i) {
    seed = seed * 1103515245u + 12345u;
    const bool partner = i % 2 == 1;
    if (partner) FlipBoard(game.Board);
    const bool moved = PlayFirstOf(game.Board, seed >> 16);
    if (partner) FlipBoard(game.Board);
    if (!moved) break;
    game.MyTurn = partner ? 1 : 0;
  }
  RequireTwelveEach(game.Board);
}

// One message as the read handler takes it.
void Receive(TGame& game, const std::string& message) {
  const TBoard before = game.Board;
  const Byte turn = game.MyTurn;
  const Byte network = game.NetworkGame;
  TMove move;
  try {
    move = TakePartnerMove(game, message);
  } catch (const EConvertError&) {
    Require(before == game.Board && game.MyTurn == turn);
    return;
  } catch (const EMoveRefused&) {
    Require(before == game.Board && game.MyTurn == turn);
    return;
  }
  // Accepted: only while waiting for the partner, and only a legal move.
  Require(game.Board == before);
  Require(network == 1 && turn != 1);
  for (const char c : message) Require(c >= '1' && c <= '8');
  Require(move.FromColumn == 9 - (message[0] - '0') && move.FromRow == 9 - (message[1] - '0'));
  Require(move.ToColumn == 9 - (message[2] - '0') && move.ToRow == 9 - (message[3] - '0'));
  Require(before[move.FromColumn][move.FromRow] == -1);
  Require(before[move.ToColumn][move.ToRow] == 0);
  Require(ReachableByRules(before, move.FromColumn, move.FromRow, move.ToColumn, move.ToRow));
  // The game takes every move the checks accepted, and gives the turn back.
  const TPlayed played = game.Play(move, TMover::Partner);
  Require(played != TPlayed::Refused && game.MyTurn == (played == TPlayed::Moved ? 1 : 0));
  RequireTwelveEach(game.Board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  TGame game;
  // The rule would end some games early; the checks are the same with it on.
  game.HomeCornerRule = (data[1] & 1) != 0;
  SetUpLiveGame(game, data[0] % 48, data[1]);
  TMoveStream stream;
  std::size_t at = 2;
  std::size_t fed = 0;
  std::size_t taken = 0;
  while (at < size) {
    const std::uint8_t header = data[at++];
    if ((header & 0x08) && game.MyTurn == 1 && game.NetworkGame == 1) {
      if (PlayFirstOf(game.Board, (header >> 4) & 3)) game.MyTurn = 0;
    }
    const Byte network = game.NetworkGame;
    if (header & 0x80) game.NetworkGame = 0;
    std::string bytes;
    if (header & 0x40) {
      bytes = PartnerMessage(game, at < size ? data[at++] : 0);
    } else {
      const std::size_t length = std::min<std::size_t>(header & 7, size - at);
      bytes.assign(reinterpret_cast<const char*>(data + at), length);
      at += length;
    }
    stream.Append(bytes);
    fed += bytes.size();
    std::string message;
    while (stream.Next(message)) {
      Require(message.size() == MoveMessageSize);
      taken += MoveMessageSize;
      Receive(game, message);
    }
    Require(stream.Pending() < MoveMessageSize && taken + stream.Pending() == fed);
    game.NetworkGame = network;
    RequireTwelveEach(game.Board);
  }
  return 0;
}
