#include "LastMoves.h"

TMove LastLocalMove{};
TMove LastOpponentMove{};

void ForgetLastMoves() {
  LastLocalMove = {};
  LastOpponentMove = {};
}
