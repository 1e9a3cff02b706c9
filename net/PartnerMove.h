#pragma once
// A move message between the network and the Board. The peer is not trusted:
// a message reaches the Board only as a legal move of one of the partner's
// pieces, made while our player waits for it. No Qt here, so the receive
// path can be fuzzed without a window.
#include <string>
#include <string_view>

#include "Board.h"
#include "Errors.h"

struct TGame;

// The values of a move message as received, before mirroring, in the order
// the read handlers keep them.
struct TReceivedMove {
  Byte FromColumn = 0;
  Byte ToColumn = 0;
  Byte FromRow = 0;
  Byte ToRow = 0;
};

// A message that converts but may not be applied.
class EMoveRefused : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// The message of a local move: each value in decimal, joined with nothing
// between; four digits for squares of the Board.
std::string MoveMessageText(int fromColumn, int fromRow, int toColumn, int toRow);

// Converts characters 1 to 4 of message one at a time, each as a decimal
// number, storing each value as it converts. A missing character or one that
// is no digit raises EConvertError "'%s' is not a valid integer value".
void ConvertMoveMessage(std::string_view message, TReceivedMove& received);

// The received move mirrored into our view, when it may be applied: all four
// values 1..8, our player waiting for the partner (NetworkGame 1, MyTurn not
// 1, the game not lost by the home-corner rule), and, in the sender's view, a legal move of one of the partner's pieces
// onto an empty square. Raises EMoveRefused otherwise. The game is not
// changed: the caller plays the move (TGame::Play with the partner as mover).
TMove CheckPartnerMove(const TGame& game, std::string_view message, const TReceivedMove& received);

// Converts message and checks it against `game`; nothing changes.
TMove TakePartnerMove(const TGame& game, std::string_view message);
