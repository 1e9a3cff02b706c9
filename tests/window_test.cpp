#include "support/FormFixture.h"

#include "GameState.h"

namespace {

class Window : public FormFixture {};

TEST_F(Window, StartsWithNoGameAndTheStartingPosition) {
  EXPECT_EQ(MyTurn, 0);
  EXPECT_EQ(NetworkGame, 0);
  EXPECT_EQ(MySide, 1);
  EXPECT_EQ(Board[1][1], 1);
  EXPECT_EQ(Board[8][8], -1);
  EXPECT_EQ(Form().windowTitle(), QStringLiteral("Vantrel   "));
  EXPECT_TRUE(Form().Beginner1->Checked());
}

}  // namespace
