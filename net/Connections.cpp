// The connection events of the two network roles.
#include <QCoreApplication>

#include "Announce.h"
#include "Unit1.h"

namespace {

// A player who cannot see the status bar hears each text as it appears.
void ShowConnectionText(TStatusBar& statusBar, const QString& text) {
  statusBar.SetPanelText(0, text);
  Announce(&statusBar, text);
}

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
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "Connecting...."));
}

void TForm1::ClientSocket1Connect(QObject*, TCustomWinSocket*) {
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "Connected!!"));
}

void TForm1::ClientSocket1Disconnect(QObject*, TCustomWinSocket*) {
  //: Status panel: the connection to the server has ended
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "Disconnect"));
}

void TForm1::ServerSocket1Listen(QObject*) {
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "Listen...."));
}

void TForm1::ServerSocket1ClientConnect(QObject*, TCustomWinSocket* Socket) {
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "We Have a Partner !!!"));
  if (ClientSocket2->Active()) ClientSocket2->Close();
  ClientSocket2->SetHost(BackChannelHost(*Socket));
  ClientSocket2->Open();
}

void TForm1::ServerSocket1ClientDisconnect(QObject*, TCustomWinSocket*) {
  ShowConnectionText(*StatusBar1, QCoreApplication::translate("Network", "We lost Connection!!"));
}

void TForm1::ServerSocket1ClientWrite(QObject*, TCustomWinSocket*) {
  ShowConnectionText(*StatusBar1, QCoreApplication::translate(
                                      "Network", "the server socket should write information to a client socket."));
}

// The error code is left as it came: the socket layer raises it afterwards.
void TForm1::ServerSocket1ClientError(QObject*, TCustomWinSocket*, TErrorEvent, int&) {
  ShowConnectionText(*StatusBar1,
                     QCoreApplication::translate("Network", " failure in terminating the socket connection "));
}
