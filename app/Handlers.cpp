// The window's handlers that start games, choose and play: each hands the
// event to the part that owns its behaviour.
#include "BoardView.h"
#include "Dialogs.h"
#include "GameFlow.h"
#include "LocalInput.h"
#include "NetworkPartner.h"
#include "Settings.h"
#include "Unit1.h"

void TForm1::Server1Click(QObject*) {
  Partner->Listen();
  Flow->NewNetworkGame(TGame::TRole::Server);  // the server's player moves first
}

void TForm1::Hostu1Click(QObject*) {
  StatusBar1->SetPanelText(0, tr("Connect to Server"));
  QString address = QStringLiteral("127.0.0.1");
  //: The Connect to Host dialog: its title, then the label of the address field
  if (InputQuery(tr("Adress"), tr("IP"), address)) Partner->Connect(address);
  // Cancelling the address query still starts the client's game.
  Flow->NewNetworkGame(TGame::TRole::Client);
}

void TForm1::Compom1Click(QObject*) { Flow->NewComputerGame(); }

// The level items share one check mark, put in the order beginner, advanced,
// professional, master. A level chosen during a game takes effect at the
// computer's next turn; a search already running goes on.
void TForm1::CheckLevel(TMenuItem* item) {
  TMenuItem* const items[] = {Beginner1, Advanse1, Profession1, Master1};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    items[i]->SetChecked(items[i] == item);
    if (items[i] == item) Flow->SetLevel(Levels[i]);
  }
}

void TForm1::Beginner1Click(QObject*) { CheckLevel(Beginner1); }
void TForm1::Advanse1Click(QObject*) { CheckLevel(Advanse1); }
void TForm1::Profession1Click(QObject*) { CheckLevel(Profession1); }
void TForm1::Master1Click(QObject*) { CheckLevel(Master1); }

void TForm1::HomeCornerRule1Click(QObject*) {
  HomeCornerRule1->SetChecked(!HomeCornerRule1->Checked());
  SetSettingOn(SettingKey::HomeCornerRule, HomeCornerRule1->Checked());
  Flow->SetHomeCornerRule(HomeCornerRule1->Checked());
}

void TForm1::ShowLastMove1Click(QObject*) {
  ShowLastMove1->SetChecked(!ShowLastMove1->Checked());
  SetSettingOn(SettingKey::ShowLastMove, ShowLastMove1->Checked());
  View->ShowLastMoveMarks(PaintBox1->Canvas(), ShowLastMove1->Checked());
}

void TForm1::AnimateMoves1Click(QObject*) {
  AnimateMoves1->SetChecked(!AnimateMoves1->Checked());
  SetSettingOn(SettingKey::AnimateMoves, AnimateMoves1->Checked());
}

void TForm1::Undo1Click(QObject*) { Flow->Undo(); }
void TForm1::Redo1Click(QObject*) { Flow->Redo(); }
void TForm1::Hint1Click(QObject*) { Flow->Hint(); }

void TForm1::PaintBox1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  Input->MouseUp(X, Y);
}
void TForm1::PaintBox1MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) { Input->MouseMove(X, Y); }
bool TForm1::PaintBox1KeyDown(QObject*, int Key, Qt::KeyboardModifiers Shift, const QString& Text) {
  return Input->KeyDown(Key, Shift, Text);
}
void TForm1::PaintBox1Enter(QObject*) { Input->FocusIn(); }

void TForm1::ClientSocket1Read(QObject*, TCustomWinSocket* Socket) { Partner->ReadMain(Socket); }
void TForm1::ClientSocket2Read(QObject*, TCustomWinSocket* Socket) { Partner->ReadBack(Socket); }
void TForm1::ClientSocket1Connecting(QObject*, TCustomWinSocket*) { Partner->Connecting(); }
void TForm1::ClientSocket1Connect(QObject*, TCustomWinSocket*) { Partner->Connected(); }
void TForm1::ClientSocket1Disconnect(QObject*, TCustomWinSocket*) { Partner->Disconnected(); }
void TForm1::ServerSocket1Listen(QObject*) { Partner->Listening(); }
void TForm1::ServerSocket1ClientConnect(QObject*, TCustomWinSocket* Socket) { Partner->PartnerConnected(Socket); }
void TForm1::ServerSocket1ClientDisconnect(QObject*, TCustomWinSocket*) { Partner->PartnerDisconnected(); }
void TForm1::ServerSocket1ClientWrite(QObject*, TCustomWinSocket*) { Partner->PartnerWrite(); }
void TForm1::ServerSocket1ClientError(QObject*, TCustomWinSocket*, TErrorEvent, int&) { Partner->PartnerError(); }
