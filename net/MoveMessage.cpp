// Moves crossing the network as four digits.
#include <QCoreApplication>
#include <QPointer>

#include "Announce.h"
#include "GameState.h"
#include "Guard.h"
#include "MoveStream.h"
#include "PartnerMove.h"
#include "Rendering.h"
#include "Screen.h"
#include "SquareWords.h"
#include "Unit1.h"

namespace {

// What a receiving connection has delivered and not yet taken as messages.
// Bytes belong to the connection they came on: a new connection starts afresh.
struct TReceiveChannel {
  QPointer<TCustomWinSocket> connection;
  TMoveStream stream;
  int refusalBoxes = 0;  // shown since the last accepted move
};

TReceiveChannel MainChannel;  // ClientSocket1 on the client copy
TReceiveChannel BackChannel;  // ClientSocket2 on the server copy

void SendOnConnections(TServerSocket& server, const QByteArray& text) {
  const int count = server.ActiveConnections();
  for (int index = 0; index < count; ++index) server.Connections(index)->SendText(text);
}

void ShowPartnerMove(TForm1& form, const TMove& move, const QString& finalText) {
  const TSquare from{move.FromColumn, move.FromRow};
  const TSquare to{move.ToColumn, move.ToRow};
  ApplyPartnerMove(move);
  //: Shown for a moment while the partner's move is drawn; the original reads "Data received" in Russian
  form.StatusBar1->SetPanelText(0, QCoreApplication::translate("Network", "Получили данные"));
  form.ShowOpponentMove(from, to);
  MyTurn = 1;
  form.StatusBar1->SetPanelText(0, finalText);
  Screen.SetScreenCursor(crPlayArrow);
  //: Said when the partner's move arrives; %1: the move, as in "4 3 to 4 4"
  Announce(form.PaintBox1, QCoreApplication::translate("Network", "Partner: %1").arg(MoveText(move)));
  form.JudgeHomeCornerRule(ShortInt(-MySide));
}

// What a partner that keeps sending refused messages can cost the player:
// one error box per read, never two open at once (a box runs the event loop,
// so boxes would otherwise stack up in nested loops without end), and no more
// than this many between two accepted moves.
constexpr int MaxRefusalBoxes = 20;
bool ShowingRefusal = false;

void Refuse(TReceiveChannel& channel, const QString& refusal) {
  if (ShowingRefusal || channel.refusalBoxes >= MaxRefusalBoxes) return;
  ++channel.refusalBoxes;
  ShowingRefusal = true;
  struct Reset {
    ~Reset() { ShowingRefusal = false; }
  } reset;
  ShowErrorBox(refusal);
}

// Each whole message is taken on its own: a refused one is dropped and the
// messages after it are still read in order; the first refusal of the read is
// reported once all are taken. A partial message waits for the rest.
void ReceiveMoves(TForm1& form, TReceiveChannel& channel, TCustomWinSocket* socket, const QString& finalText) {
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
      ShowPartnerMove(form, TakePartnerMove(message), finalText);
      channel.refusalBoxes = 0;
    } catch (const std::exception& refused) {
      if (refusal.isEmpty()) refusal = ErrorText(refused);
    }
  }
  if (!refusal.isEmpty()) Refuse(channel, refusal);
}

}  // namespace

void TForm1::SendMove(int fromColumn, int fromRow, int toColumn, int toRow) {
  const QByteArray text = QByteArray::fromStdString(MoveMessageText(fromColumn, fromRow, toColumn, toRow));
  if (IsServer == 1) SendOnConnections(*ServerSocket1, text);
  if (IsClient == 1) SendOnConnections(*ServerSocket2, text);
}

// The same call to move on either channel; the two texts differ by a space.
void TForm1::ClientSocket1Read(QObject*, TCustomWinSocket* Socket) {
  //: Status panel: the partner has moved and it is the player's turn
  ReceiveMoves(*this, MainChannel, Socket, QCoreApplication::translate("Network", "Youre move, make it!"));
}

void TForm1::ClientSocket2Read(QObject*, TCustomWinSocket* Socket) {
  //: Status panel: the partner has moved and it is the player's turn (as "Youre move, make it!")
  ReceiveMoves(*this, BackChannel, Socket, QCoreApplication::translate("Network", "Youre move, make it !"));
}
