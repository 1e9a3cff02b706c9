#pragma once
// A game and its record. A record is written in the coordinates of the side
// that moved first (White: the player against the computer, the server's
// player in a network game), so it reads the same whoever saved it; the
// tag Side says which side the saving player had when it was Black. A record
// is read back by replaying its moves through the game's own rules, so a
// record that opens is a game that could have been played.
#include <cstddef>
#include <functional>
#include <string>

#include "Game.h"
#include "RecordText.h"

// More moves than any game needs; a record with more is refused, so that a
// crafted file cannot make the history of an opened game huge.
inline constexpr std::size_t MaxRecordMoves = 1000;

// "1-0", "0-1", "1/2-1/2" or "*", in White's terms.
std::string ResultOf(const TGame& game);

// The game as a record: its tags and every move, each with all its squares.
TRecordText RecordOfGame(const TGame& game);

// The game a record holds, after its first `plies` moves (all by default),
// as the player who saved it had it: against the computer at the record's
// level and rule, or a network game in the saving side's view. Throws
// ERecordError naming the line and the move, and why, when a move cannot be
// played, when the game has more moves than MaxRecordMoves, or when the
// result the record gives is not the one its moves lead to.
// `each`, when given, sees the game after every move.
TGame GameOfRecord(const TRecordText& record, std::size_t plies = std::size_t(-1),
                   const std::function<void(const TGame&)>& each = {});
