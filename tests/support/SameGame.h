#pragma once
// TGame has no equality: two games compared on everything a move, a record
// or a replay may change, field by field, so a failure names the field.
#include <gtest/gtest.h>

#include "Game.h"
#include "GameRecord.h"

inline void ExpectSameGame(const TGame& actual, const TGame& expected) {
  EXPECT_TRUE(actual.Board == expected.Board);
  EXPECT_EQ(actual.MyTurn, expected.MyTurn);
  EXPECT_EQ(actual.MySide, expected.MySide);
  EXPECT_EQ(actual.FirstMover, expected.FirstMover);
  EXPECT_EQ(actual.NetworkGame, expected.NetworkGame);
  EXPECT_EQ(actual.Level, expected.Level);
  EXPECT_EQ(actual.HomeCornerRule, expected.HomeCornerRule);
  EXPECT_EQ(actual.LocalMoveCount, expected.LocalMoveCount);
  EXPECT_EQ(actual.OpponentMoveCount, expected.OpponentMoveCount);
  EXPECT_EQ(actual.Moves, expected.Moves);
  EXPECT_EQ(actual.Outcome, expected.Outcome);
  EXPECT_EQ(actual.HomeCornerLoser, expected.HomeCornerLoser);
  EXPECT_TRUE(actual.Selected == expected.Selected);
  EXPECT_TRUE(actual.LastLocalMove == expected.LastLocalMove);
  EXPECT_TRUE(actual.LastOpponentMove == expected.LastOpponentMove);
  EXPECT_EQ(ResultOf(actual), ResultOf(expected));
}
