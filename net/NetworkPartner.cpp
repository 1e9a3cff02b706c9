#include "NetworkPartner.h"

#include <QCoreApplication>

#include "Announce.h"
#include "ClientSocket.h"
#include "GameFlow.h"
#include "Guard.h"
#include "PartnerMove.h"
#include "ServerSocket.h"
#include "StatusBar.h"

namespace {
void SendOnConnections(TServerSocket& server, const QByteArray& text) {
  const int count = server.ActiveConnections();
  for (int index = 0; index < count; ++index) server.Connections(index)->SendText(text);
}

// Where the back channel goes: the peer's name when the reverse lookup found
// one, else its numeric address (plain IPv4 also for a peer that came through
// the dual-stack listener), so that a peer without a name still gets its
// back channel.
QString BackChannelHost(const TCustomWinSocket& peer) {
  const QString name = peer.RemoteHost();
  return name.isEmpty() ? peer.RemoteAddress() : name;
}

// What a partner that keeps sending refused messages can cost the player:
// one error box per read, never two open at once (a box runs the event loop,
// so boxes would otherwise stack up in nested loops without end), and no more
// than this many between two accepted moves.
constexpr int MaxRefusalBoxes = 20;
}  // namespace

TNetworkPartner::TNetworkPartner(TGameFlow& flow, TNetworkSockets sockets) : flow_(flow), sockets_(sockets) {
  sockets_.Client1->SetPort(MainPort);
  sockets_.Server1->SetPort(MainPort);
  sockets_.Client2->SetPort(BackPort);
  sockets_.Server2->SetPort(BackPort);
  flow_.SendToPartner = [this](const TMove& move) { SendMove(move); };
}

// Listening: a socket that already listens stays as it is.
void TNetworkPartner::Listen() {
  sockets_.Server1->SetPort(MainPort);
  sockets_.Server1->Open();
}

// A new main channel replaces the old one; the back channel listener stays
// as it is when it already listens.
void TNetworkPartner::Connect(const QString& address) {
  if (sockets_.Client1->Active()) sockets_.Client1->Close();
  sockets_.Client1->SetHost(address);
  sockets_.Client1->Open();
  sockets_.Server2->SetPort(BackPort);
  sockets_.Server2->Open();
}

// In the order "Exit" names them; deactivating an inactive socket does nothing.
void TNetworkPartner::Close() {
  sockets_.Client1->Close();
  sockets_.Client2->Close();
  sockets_.Server1->Close();
  sockets_.Server2->Close();
}

void TNetworkPartner::SendMove(const TMove& move) {
  const QByteArray text =
      QByteArray::fromStdString(MoveMessageText(move.FromColumn, move.FromRow, move.ToColumn, move.ToRow));
  if (flow_.Game.IsServer == 1) SendOnConnections(*sockets_.Server1, text);
  if (flow_.Game.IsClient == 1) SendOnConnections(*sockets_.Server2, text);
}

void TNetworkPartner::ReadMain(TCustomWinSocket* socket) {
  //: Status panel: the partner has moved and it is the player's turn
  Receive(main_, socket, QCoreApplication::translate("Network", "Youre move, make it!"));
}

void TNetworkPartner::ReadBack(TCustomWinSocket* socket) {
  //: Status panel: the partner has moved and it is the player's turn (as "Youre move, make it!")
  Receive(back_, socket, QCoreApplication::translate("Network", "Youre move, make it !"));
}

void TNetworkPartner::Refuse(TReceiveChannel& channel, const QString& refusal) {
  if (showingRefusal_ || channel.refusalBoxes >= MaxRefusalBoxes) return;
  ++channel.refusalBoxes;
  showingRefusal_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{showingRefusal_};
  ShowErrorBox(refusal);
}

// Each whole message is taken on its own: a refused one is dropped and the
// messages after it are still read in order; the first refusal of the read is
// reported once all are taken. A partial message waits for the rest.
void TNetworkPartner::Receive(TReceiveChannel& channel, TCustomWinSocket* socket, const QString& finalText) {
  if (channel.connection != socket) {
    channel.stream.Clear();
    channel.connection = socket;
    channel.refusalBoxes = 0;
  }
  channel.stream.Append(socket->ReceiveText().toLatin1().toStdString());
  QString refusal;
  std::string message;
  while (channel.stream.Next(message)) {
    try {
      flow_.ApplyPartnerMove(TakePartnerMove(flow_.Game, message), finalText);
      channel.refusalBoxes = 0;
    } catch (const std::exception& refused) {
      if (refusal.isEmpty()) refusal = ErrorText(refused);
    }
  }
  if (!refusal.isEmpty()) Refuse(channel, refusal);
}

// A player who cannot see the status bar hears each text as it appears.
void TNetworkPartner::ShowConnectionText(const QString& text) {
  TStatusBar& status = *flow_.Window().Status;
  status.SetPanelText(0, text);
  Announce(&status, text);
}

void TNetworkPartner::Connecting() {
  ShowConnectionText(QCoreApplication::translate("Network", "Connecting...."));
}

void TNetworkPartner::Connected() { ShowConnectionText(QCoreApplication::translate("Network", "Connected!!")); }

void TNetworkPartner::Disconnected() {
  //: Status panel: the connection to the server has ended
  ShowConnectionText(QCoreApplication::translate("Network", "Disconnect"));
}

void TNetworkPartner::Listening() { ShowConnectionText(QCoreApplication::translate("Network", "Listen....")); }

void TNetworkPartner::PartnerConnected(TCustomWinSocket* socket) {
  ShowConnectionText(QCoreApplication::translate("Network", "We Have a Partner !!!"));
  if (sockets_.Client2->Active()) sockets_.Client2->Close();
  sockets_.Client2->SetHost(BackChannelHost(*socket));
  sockets_.Client2->Open();
}

void TNetworkPartner::PartnerDisconnected() {
  ShowConnectionText(QCoreApplication::translate("Network", "We lost Connection!!"));
}

void TNetworkPartner::PartnerWrite() {
  ShowConnectionText(
      QCoreApplication::translate("Network", "the server socket should write information to a client socket."));
}

// The error code is left as it came: the socket layer raises it afterwards.
void TNetworkPartner::PartnerError() {
  ShowConnectionText(QCoreApplication::translate("Network", " failure in terminating the socket connection "));
}
