#pragma once
// The game as one value: the Board, whose turn it is, the picked-up piece,
// the kind of game, the moves each side made and how the game ended. A copy
// is a whole game: the history keeps copies, a record is written from one,
// and the window only shows it. The names of the flags are the game's own:
// flags are bytes holding 0 or 1.
#include <cstdint>
#include <vector>

#include <string>

#include "Board.h"
#include "Level.h"
#include "RecordText.h"

// Who makes a move: the player at this window, the computer, or the partner
// at the other end of a network game.
enum class TMover : std::uint8_t { Local, Computer, Partner };

// What became of a move.
enum class TPlayed : std::uint8_t {
  Refused,     // not a legal move of the mover's now: the game is as it was
  Moved,       // the game goes on
  Ended,       // the end test reported an outcome (TGame::Outcome)
  LostByRule,  // the mover kept a piece at home too long (TGame::HomeCornerLoser)
};

// One move as it was made: the side that made it (in the local view) and
// every square it visited, source first; no squares for a pass.
struct TPlayedMove {
  ShortInt Side = 0;
  std::vector<TSquare> Path;
  friend bool operator==(const TPlayedMove&, const TPlayedMove&) = default;
};

struct TGame {
  TBoard Board;
  Byte MyTurn = 0;       // 1 while the local player may move
  TSquare Selected{};    // the picked-up piece; (0, 0) when none
  ShortInt MySide = 0;   // cell value of the local player's pieces: 1 once the window has started
  Byte NetworkGame = 0;  // 1: a local move goes to the peer; 0: the computer answers
  Byte IsServer = 0;     // "Start as Server" was chosen during this run
  Byte IsClient = 0;     // "Connect to Host" was chosen during this run
  TLevel Level = TLevel::Beginner;
  bool HomeCornerRule = true;
  bool Started = false;  // a game command ran: the move count has a meaning
  bool Review = false;   // an opened game to look at only: nobody moves in it
  // MySide: the local player lost by the home-corner rule; -MySide: the
  // other side did; 0: no one. Such a game is over for good.
  ShortInt HomeCornerLoser = 0;
  Byte Outcome = 0;  // the end test's outcome for the local player: 1 won, 2 lost, 3 drawn
  TMove LastLocalMove{};     // all zeros: no move yet
  TMove LastOpponentMove{};  // the computer's or the partner's, in the local view
  std::uint16_t LocalMoveCount = 0;
  std::uint16_t OpponentMoveCount = 0;
  std::vector<TPlayedMove> Moves;  // every move of the game, in order
  ShortInt FirstMover = 1;  // the side (1 or -1) that moves first: White in a record
  // For its record: the tags the game itself does not hold (Event, Date, the
  // players' names, tags of a record it was opened from).
  std::vector<TRecordTag> OtherTags;

  // A new game from the starting position; the run's choices (level, rule,
  // the network roles taken) stay.
  void StartComputerGame();
  // The server's player moves first; the client's waits for that move.
  enum class TRole : std::uint8_t { Server, Client };
  void StartNetworkGame(TRole role);

  // The one way a move enters the game, whoever makes it: it must be legal
  // for the mover's side; it is applied and recorded, and then judged: the
  // end test after the local player's own moves only, the home-corner rule
  // after every side's move. The turn passes to the other side. A game lost
  // by the rule takes no move at all; after the end test's outcome only
  // the network partner still moves (its move gives the turn back), since
  // the computer does not answer a finished game and the player has no turn.
  // `path`, when given, is the way the move went (source, landings,
  // target), already checked; else the shortest.
  TPlayed Play(const TMove& move, TMover mover, std::vector<TSquare> path = {});
  // A side that cannot move passes: the turn goes to the other side.
  void Pass(TMover mover);

  // Whether the game is over for the local player: the end test reported,
  // a side lost by the rule, or a target corner is already filled (the
  // computer's filling is reported at the player's next move, the last one
  // he gets; neither a reply nor a hint comes before it).
  bool Over() const;
  ShortInt SideOf(TMover mover) const { return mover == TMover::Local ? MySide : ShortInt(-MySide); }

  // `square` holds the local player's piece that is picked up.
  bool IsSelectedPiece(TSquare square) const;
  // The piece a click picked up, while its square still holds one of ours.
  bool HasSelection() const;
  // The local piece on `from` may move to `to`: an empty square it reaches.
  bool CanMove(TSquare from, TSquare to) const;
  // Whether `side` may move from `from` to `to` on the Board as it stands.
  bool IsLegalFor(ShortInt side, const TMove& move) const;

  // The squares of a move: source, each landing of a shortest jump chain,
  // target. Asked before or after the move is on the Board.
  std::vector<TSquare> MoveSquares(TSquare from, TSquare to) const;
};

