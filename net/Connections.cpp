// The connection events of the two network roles.
#include "GameState.h"
#include "Unit1.h"

void TForm1::ClientSocket1Connecting(QObject*, TCustomWinSocket*) {}
void TForm1::ClientSocket1Connect(QObject*, TCustomWinSocket*) {}
void TForm1::ClientSocket1Disconnect(QObject*, TCustomWinSocket*) {}
void TForm1::ServerSocket1Listen(QObject*) {}
void TForm1::ServerSocket1ClientConnect(QObject*, TCustomWinSocket*) {}
void TForm1::ServerSocket1ClientDisconnect(QObject*, TCustomWinSocket*) {}
void TForm1::ServerSocket1ClientWrite(QObject*, TCustomWinSocket*) {}
void TForm1::ServerSocket1ClientError(QObject*, TCustomWinSocket*, TErrorEvent, int&) {}
