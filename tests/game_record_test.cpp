/*
 * Plays games through TGame::Play, or writes their moves out by hand, and checks that game and
 * record text turn into each other without loss. A played game goes through RecordOfGame and
 * FormatRecordText to text, then through ParseRecordText and GameOfRecord back to a game, which
 * ExpectSameGame compares with the first. The helpers at the top let moves be given as two-digit
 * squares and build long games that go nowhere. Text that cannot be replayed must end in an
 * ERecordError with the exact message and line number.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Game.h"
#include "GameRecord.h"
#include "RecordText.h"
#include "support/SameGame.h"

namespace {

// Squares as a record writes them: 43 is column 4, row 3.
TSquare Sq(int twoDigits) { return {Byte(twoDigits / 10), Byte(twoDigits % 10)}; }

std::vector<TSquare> Path(std::initializer_list<int> twoDigits) {
  std::vector<TSquare> squares;
  for (const int s : twoDigits) squares.push_back(Sq(s));
  return squares;
}

// Holds only the two ends of a move, so Move(21, 47) is {2, 1, 4, 7}; for a jump chain Play itself
// has to find the landings between them.
TMove Move(int from, int to) {
  const TSquare a = Sq(from), b = Sq(to);
  return {a.Column, a.Row, b.Column, b.Row};
}

// Errors in the tags, in the moves or in the stated result all surface here as ERecordError, which
// the failure cases below rely on.
TGame Replayed(const std::string& text) { return GameOfRecord(ParseRecordText(text)); }

// Saved as a file would be, and opened again.
TGame ReadBack(const TGame& game) { return Replayed(FormatRecordText(RecordOfGame(game))); }

// The moves part of a record's text, without its tags.
std::string MovesText(const std::string& text) { return text.substr(text.find("\n\n") + 2); }


// The local player (White) steps 43-44 and back, the computer 56-55 and back:
// nobody leaves home, so the rule decides at White's 40th move.
std::string Shuffle(int plies) {
  // Four plies bring both pieces back to where they began, so the cycle can be repeated to any
  // length and stay legal. Ply index 78 (78 % 4 = 2) is 44-43, White's 40th move, so Shuffle(79)
  // ends exactly where the rule decides.
  static const char* const Cycle[] = {"43-44", "56-55", "44-43", "55-56"};
  std::string text;
  for (int ply = 0; ply < plies; ++ply) {
    // Only White's plies carry a number: index 0 gives "1. ", index 2 gives "2. ", index 78 gives
    // "40. ". The space left after the last move lets a caller append the result directly.
    if (ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ". ";
    text += std::string(Cycle[ply % 4]) + " ";
  }
  return text;
}

TEST(GameRecord, ComputerGameWithStepsReadsBackAsTheSameGame) {
  TGame game;
  game.Level = TLevel::Advanced;
  game.StartComputerGame();
  ASSERT_EQ(game.Play(Move(43, 44), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(56, 55), TMover::Computer), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(33, 34), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(66, 65), TMover::Computer), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(44, 45), TMover::Local), TPlayed::Moved);

  const std::string text = FormatRecordText(RecordOfGame(game));
  EXPECT_EQ(MovesText(text), "1. 43-44 56-55 2. 33-34 66-65 3. 44-45 *\n");
  const TGame read = Replayed(text);
  ExpectSameGame(read, game);
  EXPECT_EQ(ResultOf(read), "*");

  // Any prefix of the moves is the game as it stood then.
  const TGame early = GameOfRecord(ParseRecordText(text), 2);
  // The second argument counts single moves, not numbered pairs: two of them are 43-44 and 56-55,
  // after which it is White's turn again.
  EXPECT_EQ(early.Moves.size(), 2u);
  EXPECT_EQ(early.MyTurn, 1);
}

TEST(GameRecord, SixHopChainKeepsEveryLanding) {
  TGame game;
  game.StartComputerGame();
  // Each move empties a square the chain lands on or fills one it jumps.
  ASSERT_EQ(game.Play(Move(43, 44), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(57, 55), TMover::Computer), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(23, 24), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(game.Play(Move(67, 57), TMover::Computer), TPlayed::Moved);
  // The hops go over 22, 33, 44, 55, 66 and 57. The four moves before it clear 43, 23 and 67 to
  // land on and fill 44, 55 and 57 to be jumped, so changing any of them can break the chain.
  ASSERT_EQ(game.Play(Move(21, 47), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(game.Moves.back().Path, Path({21, 23, 43, 45, 65, 67, 47}));

  const std::string text = FormatRecordText(RecordOfGame(game));
  EXPECT_EQ(MovesText(text), "1. 43-44 57-55 2. 23-24 67-57 3. 21-23-43-45-65-67-47 *\n");
  ExpectSameGame(Replayed(text), game);
}

TEST(GameRecord, LossByTheHomeCornerRuleAtTheFortiethMoveReadsBack) {
  // The same moves are played with the rule on and off, so the differing result can only come from
  // the rule.
  const struct {
    bool rule;
    TPlayed last;
    const char* result;
  } cases[] = {{true, TPlayed::LostByRule, "0-1"}, {false, TPlayed::Moved, "*"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule ? "rule on" : "rule off");
    TGame game;
    game.HomeCornerRule = c.rule;
    game.StartComputerGame();
    const TMove white[] = {Move(43, 44), Move(44, 43)};
    const TMove black[] = {Move(56, 55), Move(55, 56)};
    // 39 full rounds leave both counts at 39. The last round has k = 38, which is even, so White's
    // piece then stands on 44 and white[1] is its legal 40th move.
    for (int k = 0; k < 39; ++k) {
      ASSERT_EQ(game.Play(white[k % 2], TMover::Local), TPlayed::Moved) << "White's move " << k + 1;
      ASSERT_EQ(game.Play(black[k % 2], TMover::Computer), TPlayed::Moved) << "Black's move " << k + 1;
    }
    ASSERT_EQ(game.Play(white[1], TMover::Local), c.last);
    EXPECT_EQ(game.HomeCornerLoser, c.rule ? game.MySide : 0);

    const TRecordText record = RecordOfGame(game);
    // 39 rounds of two moves and White's last one: 39 * 2 + 1 = 79. The losing move itself is part
    // of the record.
    EXPECT_EQ(record.Moves.size(), 79u);
    EXPECT_EQ(record.Result, c.result);
    // Tag gives a pointer that is null when the record has no such tag, so it is tested before it
    // is read.
    const std::string* termination = record.Tag("Termination");
    EXPECT_EQ(termination ? *termination : "", c.rule ? "home-corner rule" : "");
    const TGame read = ReadBack(game);
    ExpectSameGame(read, game);
    EXPECT_EQ(ResultOf(read), c.result);
  }
}

TEST(GameRecord, ClientGameIsWrittenInWhitesSquaresAndReadBackInItsOwnView) {
  // The same three moves, played at the server (White) and at the client
  // (Black), who sees the board turned round.
  TGame server, client;
  server.StartNetworkGame(TGame::TRole::Server);
  client.StartNetworkGame(TGame::TRole::Client);
  // Each move is entered in both games, as Local where it is made and as Partner on the other
  // side. Turning the board takes each digit from 9: 43-44 becomes 56-55, and 41-43 becomes 58-56.
  ASSERT_EQ(server.Play(Move(43, 44), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(client.Play(Move(56, 55), TMover::Partner), TPlayed::Moved);
  ASSERT_EQ(server.Play(Move(56, 55), TMover::Partner), TPlayed::Moved);
  ASSERT_EQ(client.Play(Move(43, 44), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(server.Play(Move(41, 43), TMover::Local), TPlayed::Moved);
  ASSERT_EQ(client.Play(Move(58, 56), TMover::Partner), TPlayed::Moved);

  const TRecordText fromClient = RecordOfGame(client);
  const TRecordText fromServer = RecordOfGame(server);
  // This must stop the test on a wrong count, because the lines below index the three moves
  // directly.
  ASSERT_EQ(fromClient.Moves.size(), 3u);
  EXPECT_EQ(fromClient.Moves[0].Squares, Path({43, 44}));  // White's first move, in White's numbering
  EXPECT_EQ(fromClient.Moves[1].Squares, Path({56, 55}));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(fromClient.Moves[i].Squares, fromServer.Moves[i].Squares) << i;
  ASSERT_NE(fromClient.Tag("Side"), nullptr);
  EXPECT_EQ(*fromClient.Tag("Side"), "Black");
  EXPECT_EQ(fromServer.Tag("Side"), nullptr);
  EXPECT_EQ(fromClient.Tag("Level"), nullptr);

  const TGame read = ReadBack(client);
  ExpectSameGame(read, client);
  EXPECT_EQ(read.IsClient, 1);
  // After White's two moves and Black's one it is Black's turn, which is the client's own.
  EXPECT_EQ(read.MyTurn, 1);
  ExpectSameGame(ReadBack(server), server);
}

// A chain given by its ends, or in the four-digit form, is saved with the
// landings of a shortest chain; one given with its landings keeps them, even
// where another chain of the same length joins its ends (33-31-51 here).
TEST(GameRecord, ChainsAreWrittenWithEveryLanding) {
  const std::string header = "[Level \"beginner\"]\n\n";
  // In the last case 32-52 and 31-32 fill 52 and 32 and empty 31. From 33 the piece can then reach
  // 51 over 43 and 52 by way of 53, or over 32 and 41 by way of 31, both in two hops, so only the
  // given landings tell which way it went.
  const struct {
    const char* moves;
    const char* written;
  } cases[] = {
      {"1. 43-44 57-55 2. 41-45 *", "1. 43-44 57-55 2. 41-43-45 *\n"},
      {"1. 4344 5755 2. 4145 *", "1. 43-44 57-55 2. 41-43-45 *\n"},
      {"1. 43-44 57-55 2. 23-24 67-57 3. 21-47 *", "1. 43-44 57-55 2. 23-24 67-57 3. 21-23-43-45-65-67-47 *\n"},
      {"1. 4344 5755 2. 2324 6757 3. 2147 *", "1. 43-44 57-55 2. 23-24 67-57 3. 21-23-43-45-65-67-47 *\n"},
      {"1. 32-52 56-55 2. 31-32 57-47 3. 33-53-51 *", "1. 32-52 56-55 2. 31-32 57-47 3. 33-53-51 *\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    const TGame game = Replayed(header + c.moves);
    const std::string text = FormatRecordText(RecordOfGame(game));
    EXPECT_EQ(MovesText(text), c.written);
    // The first reading may have had to find the landings, while this one takes them from the
    // written text; both must lead to the same game.
    ExpectSameGame(Replayed(text), game);
  }
}

TEST(GameRecord, RecordThatCannotBePlayedSaysWhereAndWhy) {
  const std::string vs = "[Level \"beginner\"]\n\n";  // the moves are on line 3
  // A line of 0 goes with messages about the tags, the result or the length of the game, which
  // carry no "Line n:" prefix. In the messages "1." marks White's move and "1..." Black's.
  const struct {
    const char* name;
    std::string text;
    std::string message;
    int line;
  } cases[] = {
      {"illegal move", vs + "1. 43-44 57-55 2. 43-45 *", "Line 3: move 2. 43-45 is not a legal move of that side", 3},
      {"the other side's piece", vs + "1. 43-44 44-45 *", "Line 3: move 1... 44-45 is not a legal move of that side",
       3},
      {"illegal move on a later line", vs + "1. 43-44 57-55\n2. 41-43-46 *",
       "Line 4: move 2. 41-43-46 is not a legal move of that side", 4},
      {"landings not jumps", vs + "1. 42-43-44 *", "Line 3: move 1. 42-43-44 does not go from jump to jump", 3},
      {"landings that jump elsewhere", vs + "1. 43-44 57-55 2. 41-43-45 77-75-57 *",
       "Line 3: move 2... 77-75-57 does not go from jump to jump", 3},
      {"move after the end", vs + Shuffle(80) + "0-1", "Line 3: move 40... 55-56 comes after the end of the game", 3},
      {"computer passes", vs + "1. 43-44 -- *", "Line 3: move 1... -- passes, but that side can move", 3},
      {"player passes", vs + "1. -- *", "Line 3: move 1. -- passes, but that side can move", 3},
      {"Result tag not the moves' end", "[Level \"beginner\"]\n[Result \"1-0\"]\n\n1. 43-44 1-0",
       "The record gives the result 1-0, but its moves lead to *", 0},
      {"Result of the rule's loss turned round", vs + Shuffle(79) + "1-0",
       "The record gives the result 1-0, but its moves lead to 0-1", 0},
      {"bad Level", "[Level \"expert\"]\n\n1. 43-44 *",
       "Level is 'expert'; it must be beginner, advanced, professional or master", 0},
      {"bad Side", "[Side \"Red\"]\n\n1. 43-44 *", "Side is 'Red'; it must be White or Black", 0},
      {"too many moves", "[HomeCornerRule \"off\"]\n\n" + Shuffle(int(MaxRecordMoves) + 1) + "*",
       "The game has more than " + std::to_string(MaxRecordMoves) + " moves", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Replayed(c.text);
      // Reached only if nothing was thrown; it marks the case as failed but lets the remaining
      // ones run.
      ADD_FAILURE() << "read without an error";
    } catch (const ERecordError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.Line(), c.line);
    }
  }
}

TEST(GameRecord, LongestGameAllowedIsRead) {
  // The rule has to be off, or the shuffle would be lost at White's 40th move and later moves
  // refused. Together with the "too many moves" case, which is one move longer, this pins the
  // limit from both sides.
  const TGame game = Replayed("[HomeCornerRule \"off\"]\n\n" + Shuffle(int(MaxRecordMoves)) + "*");
  EXPECT_EQ(game.Moves.size(), MaxRecordMoves);
  EXPECT_EQ(ResultOf(game), "*");
}

}  // namespace
