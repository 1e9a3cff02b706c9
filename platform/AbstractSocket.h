#pragma once
// What client and server sockets share: the port setting and the active
// state. A setting may not change while the socket is active.
#include <QObject>

#include "WinSocket.h"

class TAbstractSocket : public QObject, protected TSocketOwner {
  Q_OBJECT

 public:
  int Port() const { return m_port; }
  // Raises ESocketError "Can't change value while socket is active" when the
  // socket is active and port differs from the current one.
  void SetPort(int port);

  bool Active() const { return m_active; }
  // Activating an active socket, or deactivating an inactive one, does nothing.
  void SetActive(bool active);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }

 protected:
  explicit TAbstractSocket(QObject* parent) : QObject(parent) {}

  void CheckInactive() const;
  // The port as the socket API takes it; an out-of-range value fails as the
  // named call would.
  quint16 CheckedPort(const char* api) const;

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  bool m_active = false;

 private:
  int m_port = 0;
};
