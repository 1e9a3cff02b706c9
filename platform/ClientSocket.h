#pragma once
// A non-blocking client socket: connects to Host():Port() and reports its
// connection through events. Active from its connect event until its
// disconnect event; a pending or failed attempt counts as inactive, and a new
// activation abandons a pending one.
#include <QString>

#include "AbstractSocket.h"

class TClientSocket : public TAbstractSocket {
  Q_OBJECT

 public:
  explicit TClientSocket(QObject* parent = nullptr);

  QString Host() const { return m_host; }
  // Raises ESocketError "Can't change value while socket is active" when the
  // socket is active and host differs from the current one.
  void SetHost(const QString& host);

  // The current connection (or the idle one before the first activation);
  // replaced by each activation and after each disconnect.
  TCustomWinSocket* Socket() const { return m_socket; }

  // Fired inside the activation (exceptions propagate to its caller):
  TSocketNotifyEvent OnLookup;
  // Fired from the event loop, through RunGuarded; fired inside Close(), a
  // failed activation or a failed SendText, their exceptions reach that
  // call's caller instead:
  TSocketNotifyEvent OnConnecting;  // host resolved, connection attempt starts
  TSocketNotifyEvent OnConnect;
  TSocketNotifyEvent OnDisconnect;
  TSocketNotifyEvent OnRead;
  TSocketNotifyEvent OnWrite;
  TSocketErrorEvent OnError;

 protected:
  void Activate() override;
  void Deactivate() override;

  void SocketEvent(TCustomWinSocket* socket, TSocketEvent event) override;
  void SocketError(TCustomWinSocket* socket, TErrorEvent event, int& errorCode) override;
  void SocketClosed(TCustomWinSocket* socket) override;

 private:
  void Fire(const TSocketNotifyEvent& handler, TCustomWinSocket* socket);
  void FreshSocket();

  QString m_host;
  TCustomWinSocket* m_socket = nullptr;
};
