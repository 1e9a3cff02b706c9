#pragma once
// Shared vocabulary of the socket components: event kinds, handler types and
// the system-style error numbers and messages the sockets raise.
#include <QAbstractSocket>
#include <QObject>
#include <functional>

#include "Errors.h"

class TCustomWinSocket;

// The operation an error notification is about.
enum class TErrorEvent { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

// Handler types. Sender is the component (TClientSocket / TServerSocket),
// Socket the connection the event is about.
using TSocketNotifyEvent = std::function<void(QObject* Sender, TCustomWinSocket* Socket)>;
using TSocketErrorEvent =
    std::function<void(QObject* Sender, TCustomWinSocket* Socket, TErrorEvent ErrorEvent, int& ErrorCode)>;
using TSocketListenEvent = std::function<void(QObject* Sender)>;

// Qt reports socket failures as an enum, not as the system's error number;
// the sockets speak in errno values (EAI_NONAME for a name that does not
// resolve), so each Qt error maps onto the errno it stands for.
int SocketErrorCode(QAbstractSocket::SocketError error);

// The system's text for an error number from SocketErrorCode.
QString SocketErrorText(int code);

// "Windows socket error: %s (%d), on API '%s'": a call of the socket API failed.
ESocketError WinSocketError(int code, const char* api);

// "Asynchronous socket error %d": an error notification nobody cleared.
ESocketError AsyncSocketError(int code);
