// The menu commands that start a game or choose the computer's strength.
#include "Dialogs.h"
#include "GameState.h"
#include "HomeCornerLoss.h"
#include "History.h"
#include "LastMoves.h"
#include "Marks.h"
#include "Unit1.h"

// The game-state half of the two network commands, in their order.
void TForm1::StartNetworkGame(Byte& role, Byte myTurn) {
  CancelMasterTurn();
  role = 1;
  NetworkGame = 1;
  MyTurn = myTurn;
  MySide = 1;
  Selected = {0, 0};
  SetupBoard();
  ForgetLastMoves();
  StartMoveCount();
  ForgetMarks();
  ClearHistory();
  UpdateMoveMenu();
  // The Board now holds the starting position; show it rather than the
  // previous game's picture.
  PaintBox1->Repaint();
}

void TForm1::Server1Click(QObject*) {
  // Listening: a socket that already listens stays as it is.
  ServerSocket1->SetPort(1024);
  ServerSocket1->Open();

  StartNetworkGame(IsServer, 1);  // the server's player moves first
}

void TForm1::Hostu1Click(QObject*) {
  StatusBar1->SetPanelText(0, tr("Connect to Server"));
  QString address = QStringLiteral("127.0.0.1");
  //: The Connect to Host dialog: its title, then the label of the address field
  if (InputQuery(tr("Adress"), tr("IP"), address)) {
    // A new main channel replaces the old one; the back channel listener
    // stays as it is when it already listens.
    if (ClientSocket1->Active()) ClientSocket1->Close();
    ClientSocket1->SetHost(address);
    ClientSocket1->Open();
    ServerSocket2->SetPort(1025);
    ServerSocket2->Open();
  }

  // Cancelling the address query still starts the client's game.
  StartNetworkGame(IsClient, 0);
}

void TForm1::Compom1Click(QObject*) {
  CancelMasterTurn();
  SetupBoard();
  MyTurn = 1;
  MySide = 1;
  NetworkGame = 0;
  Selected = {0, 0};
  ForgetLastMoves();
  StartMoveCount();
  ForgetMarks();
  PaintBox1->Repaint();
  StartGameHistory();
}

void TForm1::Beginner1Click(QObject*) {
  Beginner1->SetChecked(true);
  Advanse1->SetChecked(false);
  Profession1->SetChecked(false);
  Master1->SetChecked(false);
}

void TForm1::Advanse1Click(QObject*) {
  Beginner1->SetChecked(false);
  Advanse1->SetChecked(true);
  Profession1->SetChecked(false);
  Master1->SetChecked(false);
}

void TForm1::Profession1Click(QObject*) {
  Beginner1->SetChecked(false);
  Advanse1->SetChecked(false);
  Profession1->SetChecked(true);
  Master1->SetChecked(false);
}

// A search already running goes on; the level takes effect at the next turn.
void TForm1::Master1Click(QObject*) {
  Beginner1->SetChecked(false);
  Advanse1->SetChecked(false);
  Profession1->SetChecked(false);
  Master1->SetChecked(true);
}

// A new game: nobody has lost by the rule, and the count starts again.
void TForm1::StartMoveCount() {
  HomeCornerLoser = 0;
  gameStarted_ = true;
  warnedAtMove_ = -1;
  ShowMoveCount();
}
