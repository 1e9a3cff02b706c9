// The computer's half of a game against the computer.
#include "GameState.h"
#include "Unit1.h"

void TForm1::ComputerMove() {}
