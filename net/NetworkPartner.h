#pragma once
// The network partner: the two connections of a network game and the moves
// that cross them as four digits. Each copy sends on the connection its own
// server socket accepted and reads on its own client socket; a received
// move is checked against the game and then played through the game flow.
#include <QPointer>
#include <QString>
#include <string>

#include "Board.h"
#include "MoveStream.h"
#include "SocketTypes.h"

class TClientSocket;
class TCustomWinSocket;
class TGameFlow;
class TServerSocket;
class TStatusBar;

// The window's four sockets: ports 1024 (main channel) and 1025 (back channel).
struct TNetworkSockets {
  TClientSocket* Client1 = nullptr;
  TServerSocket* Server1 = nullptr;
  TClientSocket* Client2 = nullptr;
  TServerSocket* Server2 = nullptr;
};

class TNetworkPartner {
 public:
  static constexpr int MainPort = 1024;
  static constexpr int BackPort = 1025;

  TNetworkPartner(TGameFlow& flow, TNetworkSockets sockets);

  // The socket halves of the two network commands.
  void Listen();                           // "Start as Server"
  void Connect(const QString& address);    // "Connect to Host", address confirmed
  void Close();                            // every socket deactivated

  void SendMove(const TMove& move);
  // A read event on the main channel (client copy) or the back channel
  // (server copy); the two texts shown afterwards differ by a space.
  void ReadMain(TCustomWinSocket* socket);
  void ReadBack(TCustomWinSocket* socket);

  // The connection events, each told in status panel 0 and announced.
  void Connecting();
  void Connected();
  void Disconnected();
  void Listening();
  void PartnerConnected(TCustomWinSocket* socket);
  void PartnerDisconnected();
  void PartnerWrite();
  void PartnerError();

 private:
  // What a receiving connection has delivered and not yet taken as messages.
  // Bytes belong to the connection they came on: a new one starts afresh.
  struct TReceiveChannel {
    QPointer<TCustomWinSocket> connection;
    TMoveStream stream;
    int refusalBoxes = 0;  // shown since the last accepted move
  };
  void Receive(TReceiveChannel& channel, TCustomWinSocket* socket, const QString& finalText);
  void Refuse(TReceiveChannel& channel, const QString& refusal);
  void ShowConnectionText(const QString& text);

  TGameFlow& flow_;
  TNetworkSockets sockets_;
  TReceiveChannel main_;  // ClientSocket1 on the client copy
  TReceiveChannel back_;  // ClientSocket2 on the server copy
  bool showingRefusal_ = false;
};
