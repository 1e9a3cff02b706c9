#include "ServerSocket.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QTcpServer>

#include "Guard.h"

namespace {

// Qt answers a reverse lookup that found no name with the address itself.
QString PeerName(const QHostInfo& info) {
  if (info.error() != QHostInfo::NoError) return QString();
  const QString name = info.hostName();
  return QHostAddress(name).isNull() ? name : QString();
}

// QTcpServer::listen() creates, binds and listens in one; its error tells
// which of these calls failed.
const char* FailedCall(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::AddressInUseError:
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketAddressNotAvailableError: return "bind";
    case QAbstractSocket::SocketResourceError:
    case QAbstractSocket::UnsupportedSocketOperationError: return "socket";
    default: return "listen";
  }
}

}  // namespace

TServerSocket::TServerSocket(QObject* parent) : TAbstractSocket(parent), m_server(new QTcpServer(this)) {
  m_server->setProxy(QNetworkProxy::NoProxy);
  connect(m_server, &QTcpServer::newConnection, this, &TServerSocket::OnNewConnection);
}

TCustomWinSocket* TServerSocket::Connections(int index) const {
  if (index < 0 || index >= m_connections.size())
    throw EPlatformError(
        QCoreApplication::translate("Errors", "List index out of bounds (%1)").arg(index).toStdString());
  return m_connections[index];
}

void TServerSocket::Activate() {
  const quint16 port = CheckedPort("bind");
  // QHostAddress::Any is dual-stack: IPv6 and IPv4 peers alike.
  if (!m_server->listen(QHostAddress::Any, port)) {
    const QAbstractSocket::SocketError error = m_server->serverError();
    m_server->close();
    throw WinSocketError(SocketErrorCode(error), FailedCall(error));
  }
  try {
    if (OnListen) OnListen(this);
  } catch (...) {
    m_server->close();
    throw;
  }
  m_active = true;
}

void TServerSocket::Deactivate() {
  m_active = false;
  for (TCustomWinSocket* socket : m_connections + m_arriving) socket->Release();
  m_connections.clear();
  m_arriving.clear();
  m_lookedUp.clear();
  m_server->close();
}

void TServerSocket::OnNewConnection() {
  while (QTcpSocket* peer = m_server->nextPendingConnection()) {
    auto* socket = new TCustomWinSocket(this, peer, this);
    m_arriving.append(socket);
    QHostInfo::lookupHost(socket->RemoteAddress(), socket, [this, socket](const QHostInfo& info) {
      if (socket->m_released) return;
      socket->m_remoteHost = PeerName(info);
      m_lookedUp.append(socket);
      HandOverLookedUp();
    });
  }
}

void TServerSocket::HandOverLookedUp() {
  while (!m_arriving.isEmpty() && m_lookedUp.contains(m_arriving.first())) {
    TCustomWinSocket* socket = m_arriving.takeFirst();
    m_lookedUp.removeOne(socket);
    HandOver(socket);
  }
}

void TServerSocket::HandOver(TCustomWinSocket* socket) {
  m_connections.append(socket);
  socket->Accepted();
  RunGuarded([&] {
    try {
      if (OnClientConnect) OnClientConnect(this, socket);
    } catch (...) {
      Drop(socket);
      throw;
    }
  });
  if (!socket->m_released) socket->ReportAccepted();
}

void TServerSocket::Drop(TCustomWinSocket* socket) {
  m_connections.removeOne(socket);
  socket->Release();
}

void TServerSocket::SocketEvent(TCustomWinSocket* socket, TSocketEvent event) {
  const TSocketNotifyEvent* handler = nullptr;
  switch (event) {
    case TSocketEvent::seDisconnect: handler = &OnClientDisconnect; break;
    case TSocketEvent::seRead: handler = &OnClientRead; break;
    case TSocketEvent::seWrite: handler = &OnClientWrite; break;
    case TSocketEvent::seConnecting:
    case TSocketEvent::seConnect: break;
  }
  if (handler && *handler) (*handler)(this, socket);
}

void TServerSocket::SocketError(TCustomWinSocket* socket, TErrorEvent event, int& errorCode) {
  if (OnClientError) OnClientError(this, socket, event, errorCode);
}

void TServerSocket::SocketClosed(TCustomWinSocket* socket) {
  // A closed connection stays in the list until its disconnect event is
  // over and control is back in the event loop.
  QMetaObject::invokeMethod(
      socket, [this, socket] { Drop(socket); }, Qt::QueuedConnection);
}
