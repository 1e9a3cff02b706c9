// The connection events of the two network roles.
#include "Unit1.h"

namespace {

// Where the back channel goes: the peer's name when the reverse lookup found
// one, else its numeric address (plain IPv4 also for a peer that came through
// the dual-stack listener), so that a peer without a name still gets its
// back channel.
QString BackChannelHost(const TCustomWinSocket& peer) {
  const QString name = peer.RemoteHost();
  return name.isEmpty() ? peer.RemoteAddress() : name;
}

}  // namespace

void TForm1::ClientSocket1Connecting(QObject*, TCustomWinSocket*) {
  StatusBar1->SetPanelText(0, QStringLiteral("Connecting...."));
}

void TForm1::ClientSocket1Connect(QObject*, TCustomWinSocket*) {
  StatusBar1->SetPanelText(0, QStringLiteral("Connected!!"));
}

void TForm1::ClientSocket1Disconnect(QObject*, TCustomWinSocket*) {
  StatusBar1->SetPanelText(0, QStringLiteral("Disconnect"));
}

void TForm1::ServerSocket1Listen(QObject*) { StatusBar1->SetPanelText(0, QStringLiteral("Listen....")); }

void TForm1::ServerSocket1ClientConnect(QObject*, TCustomWinSocket* Socket) {
  StatusBar1->SetPanelText(0, QStringLiteral("We Have a Partner !!!"));
  if (ClientSocket2->Active()) ClientSocket2->Close();
  ClientSocket2->SetHost(BackChannelHost(*Socket));
  ClientSocket2->Open();
}

void TForm1::ServerSocket1ClientDisconnect(QObject*, TCustomWinSocket*) {
  StatusBar1->SetPanelText(0, QStringLiteral("We lost Connection!!"));
}

void TForm1::ServerSocket1ClientWrite(QObject*, TCustomWinSocket*) {
  StatusBar1->SetPanelText(0, QStringLiteral("the server socket should write information to a client socket."));
}

// The error code is left as it came: the socket layer raises it afterwards.
void TForm1::ServerSocket1ClientError(QObject*, TCustomWinSocket*, TErrorEvent, int&) {
  StatusBar1->SetPanelText(0, QStringLiteral(" failure in terminating the socket connection "));
}
