#include "PartnerMove.h"

#include "Game.h"

// No Qt here: a text for the player is only marked for the translation
// tools, and the error box shows it translated (ErrorText, Guard.h).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

constexpr char Context[] = "Network";

// A character as the error box should show it: Latin-1 in UTF-8, control
// characters by number so that the box stays one readable line.
std::string Shown(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return "#" + std::to_string(c);
  if (c < 0x80) return std::string(1, char(c));
  return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
}

Byte DigitValue(std::string_view message, std::size_t index) {
  //: %1: the character of a move message from the network that should have been a digit
  const char* const notANumber = QT_TRANSLATE_NOOP("Network", "'%1' is not a valid integer value");
  if (index >= message.size()) throw EConvertError(Context, notANumber, {std::string()});
  const auto c = static_cast<unsigned char>(message[index]);
  if (c < '0' || c > '9') throw EConvertError(Context, notANumber, {Shown(c)});
  return Byte(c - '0');
}

std::string Shown(std::string_view message) {
  std::string text;
  for (const char c : message) text += Shown(static_cast<unsigned char>(c));
  return text;
}

// pattern's %1 is the message as received.
[[noreturn]] void Refuse(std::string_view message, const char* pattern) {
  throw EMoveRefused(Context, pattern, {Shown(message)});
}

bool OnBoard(Byte value) { return value >= 1 && value <= 8; }

}  // namespace

std::string MoveMessageText(int fromColumn, int fromRow, int toColumn, int toRow) {
  return std::to_string(fromColumn) + std::to_string(fromRow) + std::to_string(toColumn) +
         std::to_string(toRow);
}

void ConvertMoveMessage(std::string_view message, TReceivedMove& received) {
  received.FromColumn = DigitValue(message, 0);
  received.FromRow = DigitValue(message, 1);
  received.ToColumn = DigitValue(message, 2);
  received.ToRow = DigitValue(message, 3);
}

TMove CheckPartnerMove(const TGame& game, std::string_view message, const TReceivedMove& received) {
  const TMove sent{received.FromColumn, received.FromRow, received.ToColumn, received.ToRow};
  if (!OnBoard(sent.FromColumn) || !OnBoard(sent.FromRow) || !OnBoard(sent.ToColumn) ||
      !OnBoard(sent.ToRow))
    Refuse(message,
           //: %1: the move message as received from the partner, normally four digits
           QT_TRANSLATE_NOOP("Network", "Move message '%1' names a square off the board"));
  if (game.NetworkGame != 1 || game.MyTurn == 1 || game.HomeCornerLoser != 0 || game.Review)
    Refuse(message,
           //: %1: the move message as received from the partner, normally four digits
           QT_TRANSLATE_NOOP("Network", "Move message '%1' came while no move of the partner was awaited"));

  const TMove local{Byte(9 - sent.FromColumn), Byte(9 - sent.FromRow), Byte(9 - sent.ToColumn),
                    Byte(9 - sent.ToRow)};
  if (game.MySide != 1 || game.Board[local.FromColumn][local.FromRow] != -game.MySide)
    Refuse(message,
           //: %1: the move message as received from the partner, normally four digits
           QT_TRANSLATE_NOOP("Network", "Move message '%1' does not move a piece of the partner"));
  if (game.Board[local.ToColumn][local.ToRow] != 0)
    Refuse(message,
           //: %1: the move message as received from the partner, normally four digits
           QT_TRANSLATE_NOOP("Network", "Move message '%1' moves onto an occupied square"));

  // The partner's move is legal in the partner's own view, the message's.
  if (!game.IsLegalFor(ShortInt(-game.MySide), local))
    Refuse(message,
           //: %1: the move message as received from the partner, normally four digits
           QT_TRANSLATE_NOOP("Network", "Move message '%1' is not a legal move"));
  return local;
}

TMove TakePartnerMove(const TGame& game, std::string_view message) {
  TReceivedMove received;
  ConvertMoveMessage(message, received);
  return CheckPartnerMove(game, message, received);
}
