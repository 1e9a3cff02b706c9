#include "ClientSocket.h"

#include <QCoreApplication>
#include <QScopeGuard>

TClientSocket::TClientSocket(QObject* parent) : TAbstractSocket(parent) { FreshSocket(); }

void TClientSocket::SetHost(const QString& host) {
  if (host == m_host) return;
  CheckInactive();
  m_host = host;
}

void TClientSocket::FreshSocket() {
  if (m_socket) m_socket->Release();
  m_socket = new TCustomWinSocket(this, new QTcpSocket, this);
}

void TClientSocket::Fire(const TSocketNotifyEvent& handler, TCustomWinSocket* socket) {
  if (handler) handler(this, socket);
}

void TClientSocket::Activate() {
  FreshSocket();
  TCustomWinSocket* socket = m_socket;
  try {
    Fire(OnLookup, socket);
    if (m_host.isEmpty())
      throw ESocketError(QCoreApplication::translate("Errors", "No address specified").toStdString());
    // Qt resolves the name and connects without blocking; hostFound starts
    // the connecting event.
    socket->Connect(m_host, CheckedPort("connect"));
  } catch (...) {
    // The half-opened socket is closed again, which reports a disconnect.
    const auto drop = qScopeGuard([&] { SocketClosed(socket); });
    Fire(OnDisconnect, socket);
    throw;
  }
}

void TClientSocket::Deactivate() { m_socket->Close(); }

void TClientSocket::SocketEvent(TCustomWinSocket* socket, TSocketEvent event) {
  switch (event) {
    case TSocketEvent::seConnecting: Fire(OnConnecting, socket); break;
    case TSocketEvent::seConnect:
      m_active = true;
      Fire(OnConnect, socket);
      break;
    case TSocketEvent::seDisconnect:
      m_active = false;
      Fire(OnDisconnect, socket);
      break;
    case TSocketEvent::seRead: Fire(OnRead, socket); break;
    case TSocketEvent::seWrite: Fire(OnWrite, socket); break;
  }
}

void TClientSocket::SocketError(TCustomWinSocket* socket, TErrorEvent event, int& errorCode) {
  if (OnError) OnError(this, socket, event, errorCode);
}

void TClientSocket::SocketClosed(TCustomWinSocket* socket) {
  if (socket == m_socket)
    FreshSocket();
  else
    socket->Release();
}
