#include "GameRecord.h"

#include <algorithm>
#include <cstdlib>

#include "Legality.h"

// No Qt here: texts for the player are only marked for the translation
// tools, and the error box shows them translated (ErrorText, Guard.h).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// The tags the game itself holds; a record's other tags are kept as they are.
constexpr std::string_view DerivedTags[] = {"Level", "HomeCornerRule", "Result", "Termination", "Side"};

bool Derived(std::string_view name) {
  return std::find(std::begin(DerivedTags), std::end(DerivedTags), name) != std::end(DerivedTags);
}

// Whether the local player is White: the side that moved first.
bool LocalIsWhite(const TGame& game) { return game.FirstMover == game.MySide; }

// A square between the local view and White's: the same, or the mirror.
TSquare InView(TSquare square, bool same) {
  return same ? square : TSquare{Byte(9 - square.Column), Byte(9 - square.Row)};
}

const std::string* OtherTag(const TGame& game, std::string_view name) {
  for (const TRecordTag& tag : game.OtherTags)
    if (tag.Name == name) return &tag.Value;
  return nullptr;
}

// The move as the messages name it: "12. 43-44" for White, "12... 57-55" for Black.
std::string MoveName(std::size_t ply, const TRecordMove& move) {
  return std::to_string(ply / 2 + 1) + (ply % 2 == 0 ? ". " : "... ") + move.Text;
}

[[noreturn]] void Refuse(const TRecordMove& move, std::size_t ply, const char* pattern) {
  throw ERecordError(move.Line, pattern, {std::to_string(move.Line), MoveName(ply, move)});
}

// A chain written with its landings: every hop a jump over an occupied square
// onto an empty one. As the legality test has it, the square the piece left
// counts as occupied, and the piece may not land on a square twice.
bool IsChain(const TBoard& board, const std::vector<TSquare>& squares) {
  auto occupied = [&](TSquare square) { return square == squares.front() || board[square.Column][square.Row] != 0; };
  for (std::size_t i = 1; i < squares.size(); ++i) {
    const TSquare from = squares[i - 1], to = squares[i];
    const int dc = int(to.Column) - int(from.Column), dr = int(to.Row) - int(from.Row);
    if (!((std::abs(dc) == 2 && dr == 0) || (dc == 0 && std::abs(dr) == 2))) return false;
    if (!occupied({Byte(from.Column + dc / 2), Byte(from.Row + dr / 2)}) || occupied(to)) return false;
    if (std::find(squares.begin(), squares.begin() + long(i), to) != squares.begin() + long(i)) return false;
  }
  return true;
}

bool HasAnyMove(const TGame& game, ShortInt side) {
  for (Byte fc = 1; fc <= 8; ++fc)
    for (Byte fr = 1; fr <= 8; ++fr) {
      if (game.Board[fc][fr] != side) continue;
      for (Byte tc = 1; tc <= 8; ++tc)
        for (Byte tr = 1; tr <= 8; ++tr)
          if (game.IsLegalFor(side, {fc, fr, tc, tr})) return true;
    }
  return false;
}

}  // namespace

std::string ResultOf(const TGame& game) {
  int localScore = -1;  // 2 won, 1 drawn, 0 lost; -1 going on
  if (game.HomeCornerLoser != 0)
    localScore = game.HomeCornerLoser == game.MySide ? 0 : 2;
  else if (game.Outcome != 0)
    localScore = game.Outcome == 1 ? 2 : game.Outcome == 2 ? 0 : 1;
  if (localScore < 0) return "*";
  if (localScore == 1) return "1/2-1/2";
  const bool whiteWon = (localScore == 2) == LocalIsWhite(game);
  return whiteWon ? "1-0" : "0-1";
}

TRecordText RecordOfGame(const TGame& game) {
  const bool localWhite = LocalIsWhite(game);
  const bool computer = game.NetworkGame == 0;
  TRecordText record;
  auto tag = [&](const char* name, std::string byDefault) {
    const std::string* kept = OtherTag(game, name);
    record.SetTag(name, kept ? *kept : std::move(byDefault));
  };
  const std::string other = computer ? std::string("Computer (") + LevelName(game.Level) + ")" : "Partner";
  tag("Event", "Vantrel game");
  tag("Date", "????.??.??");
  tag("White", localWhite ? "Player" : other);
  tag("Black", localWhite ? other : "Player");
  if (computer) record.SetTag("Level", LevelName(game.Level));
  record.SetTag("HomeCornerRule", game.HomeCornerRule ? "on" : "off");
  record.Result = ResultOf(game);
  record.SetTag("Result", record.Result);
  if (game.HomeCornerLoser != 0)
    record.SetTag("Termination", "home-corner rule");
  else if (game.Outcome != 0)
    record.SetTag("Termination", "normal");
  if (!localWhite) record.SetTag("Side", "Black");
  for (const TRecordTag& kept : game.OtherTags)
    if (!record.Tag(kept.Name) && !Derived(kept.Name)) record.Tags.push_back(kept);
  for (const TPlayedMove& played : game.Moves) {
    TRecordMove move;
    for (const TSquare& square : played.Path) move.Squares.push_back(InView(square, localWhite));
    record.Moves.push_back(std::move(move));
  }
  return record;
}

TGame GameOfRecord(const TRecordText& record, std::size_t plies, const std::function<void(const TGame&)>& each) {
  if (record.Moves.size() > MaxRecordMoves)
    //: %1: the most moves a game record file may hold
    throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "The game has more than %1 moves"),
                       {std::to_string(MaxRecordMoves)});
  TGame game;
  const std::string* level = record.Tag("Level");
  const std::string* side = record.Tag("Side");
  if (side && *side != "White" && *side != "Black")
    //: %1: the value the game record file gives; White and Black are written as they are in every language
    throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "Side is '%1'; it must be White or Black"), {*side});
  const std::string* rule = record.Tag("HomeCornerRule");
  game.HomeCornerRule = !rule || *rule != "off";
  if (level) {
    if (!ParseLevel(*level, game.Level))
      //: %1: the value the game record file gives; the four level names are written as they are in every language
      throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "Level is '%1'; it must be beginner, advanced, professional or master"),
                         {*level});
    if (side && *side == "Black")
      //: Side and Level are names of tags in a game record file: keep them as they are
      throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "A game against the computer is always saved with Side White"), {});
    game.StartComputerGame();
  } else {
    game.StartNetworkGame(side && *side == "Black" ? TGame::TRole::Client : TGame::TRole::Server);
  }
  for (const TRecordTag& tag : record.Tags)
    if (!Derived(tag.Name)) game.OtherTags.push_back(tag);

  const bool localWhite = LocalIsWhite(game);
  bool eveningMoveMade = false;
  const std::size_t count = std::min(plies, record.Moves.size());
  for (std::size_t ply = 0; ply < count; ++ply) {
    const TRecordMove& written = record.Moves[ply];
    const bool white = ply % 2 == 0;
    const TMover mover = white == localWhite ? TMover::Local : level ? TMover::Computer : TMover::Partner;
    const ShortInt moverSide = game.SideOf(mover);
    // Only the partner still moves after the end test spoke, once, as its
    // copy of the game lets it; nobody moves after a loss by the rule.
    if (game.HomeCornerLoser != 0 || (game.Outcome != 0 && (mover != TMover::Partner || eveningMoveMade)))
      //: %1: a line number of the file; %2: a move as "12. 43-44" (White's) or "12... 57-55" (Black's)
      Refuse(written, ply, QT_TRANSLATE_NOOP("Record", "Line %1: move %2 comes after the end of the game"));
    eveningMoveMade = game.Outcome != 0;
    if (written.Squares.empty()) {
      // A side passes only when it has no move at all.
      if (HasAnyMove(game, moverSide))
        //: %1: a line number of the file; %2: a move as "12. --" ("--" is a pass)
        Refuse(written, ply, QT_TRANSLATE_NOOP("Record", "Line %1: move %2 passes, but that side can move"));
      game.Pass(mover);
      if (each) each(game);
      continue;
    }
    std::vector<TSquare> path;
    for (const TSquare& square : written.Squares) path.push_back(InView(square, localWhite));
    const TSquare from = path.front(), to = path.back();
    const TMove move{from.Column, from.Row, to.Column, to.Row};
    if (!game.IsLegalFor(moverSide, move))
      //: %1: a line number of the file; %2: a move as "12. 43-44" (White's) or "12... 57-55" (Black's)
      Refuse(written, ply, QT_TRANSLATE_NOOP("Record", "Line %1: move %2 is not a legal move of that side"));
    if (path.size() > 2 && !IsChain(game.Board, path))
      //: %1: a line number of the file; %2: a move as "12. 41-43-45"; its squares must be the landings of a chain of jumps
      Refuse(written, ply, QT_TRANSLATE_NOOP("Record", "Line %1: move %2 does not go from jump to jump"));
    // Two squares that are not neighbours name a chain by its ends only.
    const bool step = std::abs(int(from.Column) - int(to.Column)) + std::abs(int(from.Row) - int(to.Row)) == 1;
    game.Play(move, mover, path.size() > 2 || step ? path : std::vector<TSquare>{});
    if (each) each(game);
  }
  if (count == record.Moves.size() && ResultOf(game) != record.Result)
    //: %1: the result a game record file gives, such as 1-0; %2: the result its moves lead to
    throw ERecordError(0, QT_TRANSLATE_NOOP("Record", "The record gives the result %1, but its moves lead to %2"),
                       {record.Result, ResultOf(game)});
  return game;
}
