// Moves crossing the network as four digits.
#include "GameState.h"
#include "Unit1.h"

void TForm1::SendMove(int, int, int, int) {}
void TForm1::ClientSocket1Read(QObject*, TCustomWinSocket*) {}
void TForm1::ClientSocket2Read(QObject*, TCustomWinSocket*) {}
