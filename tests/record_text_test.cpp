/*
 * Checks that a game record survives the trip between text and TRecordText, and that text which is
 * no record is refused with an exact message. ParseRecordText turns text into tags, moves and a
 * result, FormatRecordText turns them back, and SameRecord judges whether two records are the same
 * game. Accepted inputs are mostly pushed through ExpectRoundTrip, which chains the three, while
 * refused ones must throw ERecordError with the expected text and line. The tests share no
 * changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RecordText.h"

using namespace std::string_literals;

namespace {

using Squares = std::vector<TSquare>;

// Splits a two-digit number into column and row: 43 becomes column 43 / 10 = 4 and row 43 % 10 =
// 3. Nothing checks the range, so callers must pass real squares.
Squares SquaresOf(std::initializer_list<int> twoDigits) {
  Squares squares;
  for (const int s : twoDigits) squares.push_back({Byte(s / 10), Byte(s % 10)});
  return squares;
}

// Keeps only the squares of the moves, so a comparison does not depend on Line and Text, which
// change with how and where a move was written.
std::vector<Squares> MovesOf(const TRecordText& record) {
  std::vector<Squares> moves;
  for (const TRecordMove& move : record.Moves) moves.push_back(move.Squares);
  return moves;
}

// The text saved, read back, must be the same game, and writing it again
// must give the same text.
void ExpectRoundTrip(const TRecordText& record) {
  const std::string text = FormatRecordText(record);
  const TRecordText again = ParseRecordText(text);
  // Compares with the original record, because the text check below would miss a writer that drops
  // the same tag both times.
  EXPECT_TRUE(SameRecord(again, record)) << text;
  // Catches a form that changes on each save, such as an escape that gains another backslash every
  // time, without relying on SameRecord.
  EXPECT_EQ(FormatRecordText(again), text);
}

// Already in the writer's own form, tag order and spacing included, because the test compares the
// saved text with it byte for byte. A change to the written layout must be made here too.
const char Example[] =
    "[Event \"Vantrel game\"]\n"
    "[Date \"2026.12.17\"]\n"
    "[White \"Player\"]\n"
    "[Black \"Computer (master)\"]\n"
    "[Level \"master\"]\n"
    "[HomeCornerRule \"on\"]\n"
    "[Result \"*\"]\n"
    "\n"
    "1. 43-44 57-55 2. 41-43-45 *\n";

TEST(RecordText, ReadsTheCanonicalTextAndWritesItBackUnchanged) {
  const TRecordText record = ParseRecordText(Example);
  ASSERT_EQ(record.Tags.size(), 7u);
  EXPECT_EQ(*record.Tag("Black"), "Computer (master)");
  EXPECT_EQ(*record.Tag("HomeCornerRule"), "on");
  // An absent tag gives a null pointer, which differs from a tag with an empty value.
  EXPECT_EQ(record.Tag("Termination"), nullptr);
  EXPECT_EQ(record.Result, "*");
  EXPECT_EQ(MovesOf(record),
            (std::vector<Squares>{SquaresOf({43, 44}), SquaresOf({57, 55}), SquaresOf({41, 43, 45})}));
  EXPECT_EQ(record.Moves[2].Line, 9);
  EXPECT_EQ(record.Moves[2].Text, "41-43-45");
  EXPECT_EQ(FormatRecordText(record), Example);
}

// Every way a move may be written, and what may stand around the moves.
TEST(RecordText, ReadsEveryFormOfMoveText) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Squares> moves;
    // The result the reader must settle on, which is * when the text gives none.
    const char* result;
  };
  // Only the form of the moves matters here, not whether they could be played: in the case without
  // numbers, 43-45 leaves a square that 43-44 has already emptied. A chain given by its two ends
  // stays two squares; the reader does not fill in the hops.
  const std::vector<Case> cases = {
      {"a six-hop chain", "1. 21-23-25-45-47-67-87 *", {SquaresOf({21, 23, 25, 45, 47, 67, 87})}, "*"},
      {"the four-digit form", "1. 4344 5755 0-1", {SquaresOf({43, 44}), SquaresOf({57, 55})}, "0-1"},
      {"a chain by its two ends", "1. 41-45 1-0", {SquaresOf({41, 45})}, "1-0"},
      {"no move numbers", "43-44 57-55 43-45 *",
       {SquaresOf({43, 44}), SquaresOf({57, 55}), SquaresOf({43, 45})}, "*"},
      {"a number run into its move", "1.43-44 57-55 2.44-45 *",
       {SquaresOf({43, 44}), SquaresOf({57, 55}), SquaresOf({44, 45})}, "*"},
      {"comments, and 1... after one", "{start} 1. 43-44 {a {brace\n over lines} 1... 57-55{x}2. 44-45 1/2-1/2",
       {SquaresOf({43, 44}), SquaresOf({57, 55}), SquaresOf({44, 45})}, "1/2-1/2"},
      {"no result marker", "1. 43-44 57-55", {SquaresOf({43, 44}), SquaresOf({57, 55})}, "*"},
      {"CRLF line ends", "[Event \"x\"]\r\n\r\n1. 43-44\r\n57-55 *\r\n", {SquaresOf({43, 44}), SquaresOf({57, 55})}, "*"},
      {"a byte order mark", "\xEF\xBB\xBF[Event \"x\"]\n\n1. 43-44 *\n", {SquaresOf({43, 44})}, "*"},
      {"tabs and no blank line", "[Event\t\"x\" ]\n1.\t43-44\t*", {SquaresOf({43, 44})}, "*"},
      {"only a marker", "*", {}, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRecordText record = ParseRecordText(c.text);
    EXPECT_EQ(MovesOf(record), c.moves);
    EXPECT_EQ(record.Result, c.result);
    // These inputs have no Result tag, so the reader has to add one itself.
    EXPECT_EQ(*record.Tag("Result"), c.result) << "the Result tag agrees with the moves' end";
    ExpectRoundTrip(record);
  }
}

TEST(RecordText, KeepsTheLineAndTheTextOfEachMove) {
  const TRecordText record = ParseRecordText("[Event \"x\"]\r\n\r\n1. 4344 {one\ntwo}\n57-55 2.41-45");
  ASSERT_EQ(record.Moves.size(), 3u);
  EXPECT_EQ(record.Moves[0].Line, 3);
  // Text keeps the spelling of the source, here without a dash, although saving would write 43-44.
  EXPECT_EQ(record.Moves[0].Text, "4344");
  EXPECT_EQ(record.Moves[1].Line, 5);
  EXPECT_EQ(record.Moves[2].Text, "41-45") << "without its number";
}

TEST(RecordText, EscapedAndUnknownTagsSurviveInOrder) {
  const TRecordText record = ParseRecordText(
      "[Round \"3\"]\n"
      "[White \"Anna \\\"the Rook\\\" \\\\ K\\u00f6ln\"]\n"
      "[Site \"K\xC3\xB6ln\"]\n"
      "[Event \"\"]\n"
      "[Termination \"home corner rule\"]\n"
      "[Result \"1-0\"]\n\n1. 43-44\n");
  // Only a backslash before a quote or another backslash is an escape. The one before u00f6 stands
  // for itself, and the writer doubles it so that the next reading gives the same value.
  EXPECT_EQ(*record.Tag("White"), "Anna \"the Rook\" \\ K\\u00f6ln") << "a lone backslash is kept";
  EXPECT_EQ(*record.Tag("Event"), "");
  EXPECT_EQ(record.Result, "1-0") << "taken from the tag when the moves have no marker";
  // The writer puts the tags it knows in a fixed order, whatever order they were read in. Round
  // and Site follow in the order they had in the source, and the result from the tag is also
  // written after the moves.
  EXPECT_EQ(FormatRecordText(record),
            "[Event \"\"]\n"
            "[White \"Anna \\\"the Rook\\\" \\\\ K\\\\u00f6ln\"]\n"
            "[Result \"1-0\"]\n"
            "[Termination \"home corner rule\"]\n"
            "[Round \"3\"]\n"
            "[Site \"K\xC3\xB6ln\"]\n"
            "\n"
            "1. 43-44 1-0\n");
  ExpectRoundTrip(record);
}

TEST(RecordText, WritesLinesShorterThan80ColumnsKeepingNumbersWithTheirMoves) {
  TRecordText record;
  for (int i = 0; i < 120; ++i)
    record.Moves.push_back({i % 3 == 0 ? SquaresOf({41, 43, 45, 47}) : SquaresOf({43, 44}), 0, ""});
  // Has 27 squares, which take 27 * 3 - 1 = 80 characters, and 84 with "61. " in front. No line
  // under 80 columns can hold it, and a move is not split.
  record.Moves.push_back({SquaresOf({11, 13, 15, 17, 37, 35, 33, 31, 51, 53, 55, 57, 77, 75, 73, 71,
                                     72, 74, 76, 78, 58, 56, 54, 52, 32, 34, 36}),
                          0, ""});
  record.Result = "0-1";
  const std::string text = FormatRecordText(record);
  // Skips the tags by starting after the first blank line, since the width rule is checked on the
  // moves alone.
  std::istringstream lines(text.substr(text.find("\n\n") + 2));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("11-13") != std::string::npos) {
      // An exact match also proves that the result marker went to another line.
      EXPECT_EQ(line, "61. " + SquaresText(record.Moves.back().Squares)) << "too long to share a line";
      continue;
    }
    EXPECT_LT(line.size(), 80u) << line;
    // A line that ends in a full stop would have its move number at the end and the move on the
    // next line.
    EXPECT_NE(line.back(), '.') << "a number is cut from its move: " << line;
  }
  ExpectRoundTrip(record);
}

// A raw line break inside a value would make text the reader refuses, because a tag must close on
// its own line. A tab is allowed there and stays.
TEST(RecordText, WritingTurnsLineBreaksInTagValuesIntoSpaces) {
  TRecordText record;
  record.SetTag("White", "first\nsecond\r\tthird");
  record.SetTag("Event", "x");
  record.SetTag("White", "one\ntwo\tthree");
  ASSERT_EQ(record.Tags.size(), 2u) << "SetTag replaces a tag of the same name";
  EXPECT_EQ(*ParseRecordText(FormatRecordText(record)).Tag("White"), "one two\tthree");
}

// The yardstick of every round trip: it must see each kind of difference.
TEST(RecordText, SameRecordSeesEveryDifferenceButTagOrder) {
  const TRecordText base = ParseRecordText("[White \"a\"]\n[Black \"b\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-44 *");
  EXPECT_TRUE(SameRecord(base, ParseRecordText("[Black \"b\"]\n[White \"a\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 4344")));
  // Each text differs from the base in one point: a value, a missing tag, the order of X and Y, a
  // move's square, an extra move, the result. Order counts for X and Y because the writer keeps it
  // for tags it does not know, while White and Black may change places.
  for (const char* other : {"[White \"a\"]\n[Black \"c\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-44 *",
                            "[White \"a\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-44 *",
                            "[White \"a\"]\n[Black \"b\"]\n[Y \"2\"]\n[X \"1\"]\n\n1. 43-44 *",
                            "[White \"a\"]\n[Black \"b\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-45 *",
                            "[White \"a\"]\n[Black \"b\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-44 57-55 *",
                            "[White \"a\"]\n[Black \"b\"]\n[X \"1\"]\n[Y \"2\"]\n\n1. 43-44 1-0"})
    EXPECT_FALSE(SameRecord(base, ParseRecordText(other))) << other;
}

// One refused text with the exact message and line expected. The line is checked apart from the
// message, since some messages name a byte or no place at all.
struct BadCase {
  const char* what;
  // A std::string, not a C string, so that a case can hold zero bytes; those literals need the s
  // suffix or they would end at the first zero.
  std::string text;
  std::string message;
  // Counted from 1; 0 means the complaint is about the file as a whole.
  int line;
};

// A file the reader must refuse, and what it says: each message names the
// line, the word as written and why.
TEST(RecordText, RefusesWhatIsNoRecordAndSaysWhereAndWhy) {
  const std::string tags = "[Event \"x\"]\n\n";
  // Byte positions count from 1 and name the start of the bad sequence: "1. 43-44" and its line
  // end take 9 bytes, so the zero after them is byte 10. The character cut off inside an open
  // comment shows that the encoding is reported before the unclosed comment. A long word is quoted
  // up to 40 characters.
  const std::vector<BadCase> cases = {
      {"a square off the board", tags + "1. 43-44 57-59", "Line 3: '59' in move '57-59' is not a square of the board (columns and rows go from 1 to 8)", 3},
      {"column 0 in the four-digit form", tags + "1. 0344", "Line 3: '03' in move '0344' is not a square of the board (columns and rows go from 1 to 8)", 3},
      {"one square", tags + "1. 43", "Line 3: '43' is not a move (moves are written as 43-44 or 41-43-45)", 3},
      {"a dangling dash", tags + "1. 43- 44", "Line 3: '43-' is not a move (moves are written as 43-44 or 41-43-45)", 3},
      {"three digits", tags + "1. 43-4", "Line 3: '43-4' is not a move (moves are written as 43-44 or 41-43-45)", 3},
      {"letters", "1. e2-e4", "Line 1: 'e2-e4' is not a move (moves are written as 43-44 or 41-43-45)", 1},
      {"a stray brace", "1. 43-44 }", "Line 1: '}' is not a move (moves are written as 43-44 or 41-43-45)", 1},
      {"the same square twice", tags + "1. 43-44\n57-57", "Line 4: move '57-57' stays on square 57", 4},
      {"the same square twice in a chain", "1. 41-43-43-45", "Line 1: move '41-43-43-45' stays on square 43", 1},
      {"a number out of order", tags + "1. 43-44 57-55\n3. 44-45", "Line 4: move number 3 is out of order (the next move is 2)", 4},
      {"a white number before black's move", "1. 43-44 2. 57-55", "Line 1: move number 2 is out of order (the next move is 1)", 1},
      {"move number 0", "0. 43-44", "Line 1: move number 0 is out of order (the next move is 1)", 1},
      {"a tag cut off in its value", "[Event \"x\"]\n[White \"Pla", "Line 2: the tag is not closed", 2},
      {"a tag broken over two lines", "[White \"Pla\nyer\"]", "Line 1: the tag is not closed", 1},
      {"a tag without its bracket", "[White \"Player\"\n\n1. 43-44", "Line 1: the tag is not closed", 1},
      {"a tag without a value", "[White Player]", "Line 1: a tag is written as [Name \"value\"]", 1},
      {"a tag without a name", "[\"Player\"]", "Line 1: a tag is written as [Name \"value\"]", 1},
      {"text after a tag's value", "[White \"Player\" x]", "Line 1: a tag is written as [Name \"value\"]", 1},
      {"a tag twice", "[White \"a\"]\n[White \"b\"]", "Line 2: the tag White is given twice", 2},
      {"a tag among the moves", "1. 43-44\n[Event \"x\"]", "Line 2: a tag stands among the moves; tags come first", 2},
      {"a comment cut off", tags + "1. 43-44 {the computer\nthinks", "Line 3: a comment is not closed", 3},
      {"HomeCornerRule yes", "[HomeCornerRule \"yes\"]", "Line 1: HomeCornerRule is 'yes'; it must be on or off", 1},
      {"a Result tag of no result", "[Event \"x\"]\n[Result \"2-0\"]", "Line 2: Result is '2-0'; it must be 1-0, 0-1, 1/2-1/2 or *", 2},
      {"the marker against the tag", "[Result \"1-0\"]\n\n1. 43-44\n0-1", "The Result tag says 1-0 but the moves end with 0-1", 4},
      {"a move after the marker", tags + "1. 43-44 *\n57-55", "Line 4: '57-55' stands after the result marker *", 4},
      {"a comment after the marker", "1. 43-44 1-0 {won}", "Line 1: '{won}' stands after the result marker 1-0", 1},
      {"a second game", "1. 43-44 *\n\n[Event \"x\"]", "Line 3: '[Event' stands after the result marker *", 3},
      {"an empty file", "", "The file holds no game record", 0},
      {"only blanks and comments", " \r\n{nothing}\n", "The file holds no game record", 0},
      {"a NUL byte", "1. 43-44\n\x00 57-55"s, "The file holds binary data (byte 10)", 2},
      {"an escape byte", "[Event \"\x1b[31m\"]", "The file holds binary data (byte 9)", 1},
      {"UTF-16 with its byte order mark", "\xFF\xFE[\x00"s + "E\x00"s, "The file is not UTF-8 text (byte 1)", 1},
      {"UTF-16 without one", "[\x00"s + "E\x00"s, "The file holds binary data (byte 2)", 1},
      {"Latin-1", "[White \"K\xF6ln\"]", "The file is not UTF-8 text (byte 10)", 1},
      {"an overlong slash", "[White \"\xC0\xAF\"]", "The file is not UTF-8 text (byte 9)", 1},
      {"an overlong three-byte form", "[White \"\xE0\x80\xAF\"]", "The file is not UTF-8 text (byte 9)", 1},
      {"a UTF-16 surrogate", "[White \"\xED\xA0\x80\"]", "The file is not UTF-8 text (byte 9)", 1},
      {"past U+10FFFF", "[White \"\xF4\x90\x80\x80\"]", "The file is not UTF-8 text (byte 9)", 1},
      {"a character cut off at the end", "1. 43-44 {\xE2\x82", "The file is not UTF-8 text (byte 11)", 1},
      {"a long word, cut in the message", "1. 43-44-" + std::string(60, '4'),
       "Line 1: '43-44-" + std::string(34, '4') + "\u2026' is not a move (moves are written as 43-44 or 41-43-45)", 1},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseRecordText(c.text);
      // Without this, a text that reads without an error would pass unnoticed.
      ADD_FAILURE() << "read without complaint";
    } catch (const ERecordError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.Line(), c.line);
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(error.Context(), "Record");
    }
  }
}

TEST(RecordText, TakesUpTo1MiBAndNoMore) {
  std::string text = "1. 43-44 *";
  // Pads with line ends to exactly the limit, which is still accepted; the one byte added later is
  // what tips it over.
  text.resize(MaxRecordBytes, '\n');
  EXPECT_EQ(ParseRecordText(text).Moves.size(), 1u);
  text += '\n';
  try {
    ParseRecordText(text);
    ADD_FAILURE() << "a file over 1 MiB was read";
  } catch (const ERecordError& error) {
    EXPECT_STREQ(error.what(), "The file is larger than 1 MiB");
    EXPECT_EQ(error.Line(), 0);
  }
}

// A game that reads must save again, though its text grows when it does.
TEST(RecordText, RefusesAGameWhoseSavedTextWouldPassTheLimit) {
  // The loop stops below the limit, so the size of the input cannot be the reason for the refusal.
  // Saving adds dashes and numbers: the 10 bytes of "4344 4443 " become at least the 15 of "1.
  // 43-44 44-43 ".
  std::string text;
  while (text.size() + 10 < MaxRecordBytes) text += "4344 4443 ";
  try {
    ParseRecordText(text);
    ADD_FAILURE() << "read a game that cannot be saved again";
  } catch (const ERecordError& error) {
    EXPECT_STREQ(error.what(), "The game is too long: saved again it would be larger than 1 MiB");
  }
}

// Braces do not nest: however many open, the first '}' closes the comment.
TEST(RecordText, BracesDoNotNest) {
  // If braces nested, the single closing one would leave the comment open and the reader would
  // refuse the text. Two moves show that reading went on right after it.
  const TRecordText record = ParseRecordText("1. 43-44 {" + std::string(100000, '{') + "} 57-55 *");
  EXPECT_EQ(record.Moves.size(), 2u);
}

}  // namespace
