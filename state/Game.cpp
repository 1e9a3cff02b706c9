#include "Game.h"

#include "Ending.h"
#include "HomeCorner.h"
#include "JumpPath.h"
#include "Legality.h"

namespace {
// Everything of a game but the run's choices goes back to its start.
void Restart(TGame& game) {
  TGame fresh;
  fresh.IsServer = game.IsServer;
  fresh.IsClient = game.IsClient;
  fresh.Level = game.Level;
  fresh.HomeCornerRule = game.HomeCornerRule;
  fresh.Started = true;
  fresh.MySide = 1;
  SetupBoard(fresh.Board);
  game = std::move(fresh);
}
}  // namespace

void TGame::StartComputerGame() {
  Restart(*this);
  MyTurn = 1;
  NetworkGame = 0;
  FirstMover = MySide;
}

void TGame::StartNetworkGame(TRole role) {
  Restart(*this);
  (role == TRole::Server ? IsServer : IsClient) = 1;
  NetworkGame = 1;
  MyTurn = role == TRole::Server ? 1 : 0;
  FirstMover = role == TRole::Server ? MySide : ShortInt(-MySide);
}

bool TGame::Over() const { return Outcome != 0 || HomeCornerLoser != 0 || CheckGameEnd(Board).Over != 0; }

bool TGame::IsSelectedPiece(TSquare square) const {
  return Selected == square && OnBoard(square) && Board[square.Column][square.Row] == MySide && MySide != 0;
}

bool TGame::HasSelection() const {
  return OnBoard(Selected) && Board[Selected.Column][Selected.Row] == MySide;
}

bool TGame::IsLegalFor(ShortInt side, const TMove& move) const {
  const TSquare from{move.FromColumn, move.FromRow};
  const TSquare to{move.ToColumn, move.ToRow};
  if (!OnBoard(from) || !OnBoard(to) || (side != 1 && side != -1)) return false;
  if (Board[from.Column][from.Row] != side || Board[to.Column][to.Row] != 0) return false;
  // The legality test works for the side counted as 1 in its own view.
  TBoard view = Board;
  if (side == 1) return IsLegalMove(view, from.Column, from.Row, to.Column, to.Row);
  FlipBoard(view);
  return IsLegalMove(view, Byte(9 - from.Column), Byte(9 - from.Row), Byte(9 - to.Column), Byte(9 - to.Row));
}

bool TGame::CanMove(TSquare from, TSquare to) const {
  return IsLegalFor(MySide, {from.Column, from.Row, to.Column, to.Row});
}

std::vector<TSquare> TGame::MoveSquares(TSquare from, TSquare to) const {
  std::vector<TSquare> squares{from};
  const std::vector<TSquare> hops = JumpPath(Board, from, to);
  if (hops.empty())
    squares.push_back(to);
  else
    squares.insert(squares.end(), hops.begin(), hops.end());
  return squares;
}

TPlayed TGame::Play(const TMove& move, TMover mover, std::vector<TSquare> path) {
  const ShortInt side = SideOf(mover);
  if (Review || HomeCornerLoser != 0 || !IsLegalFor(side, move)) return TPlayed::Refused;
  const TSquare from{move.FromColumn, move.FromRow};
  const TSquare to{move.ToColumn, move.ToRow};
  Moves.push_back({side, path.empty() ? MoveSquares(from, to) : std::move(path)});
  MovePiece(Board, from.Column, from.Row, to.Column, to.Row);
  Selected = {0, 0};
  std::uint16_t movesMade;
  if (mover == TMover::Local) {
    LastLocalMove = move;
    movesMade = ++LocalMoveCount;
    MyTurn = 0;
  } else {
    LastOpponentMove = move;
    movesMade = ++OpponentMoveCount;
    MyTurn = 1;
  }
  // The end test follows the local player's moves; a move that fills a
  // target corner is the end test's to judge, not the rule's.
  const TGameEnd end = EndAfterMove(Board, side, MySide);
  if (end.Over != 0) {
    Outcome = end.Outcome;
    MyTurn = 0;
    return TPlayed::Ended;
  }
  if (HomeCornerRule && BreaksHomeCornerRule(Board, side, movesMade)) {
    HomeCornerLoser = side;
    MyTurn = 0;
    return TPlayed::LostByRule;
  }
  return TPlayed::Moved;
}

void TGame::Pass(TMover mover) {
  if (Review || HomeCornerLoser != 0) return;  // nobody moves in such a game, not even by passing
  Moves.push_back({SideOf(mover), {}});
  MyTurn = mover == TMover::Local ? 0 : 1;
}
