/*
 * Guards the port setting and passes a real change of the active state on to the subclass's
 * Activate or Deactivate.
 */
#include "AbstractSocket.h"

#include <QCoreApplication>
#include <cerrno>

void TAbstractSocket::CheckInactive() const {
  if (m_active)
    throw ESocketError(
        QCoreApplication::translate("Errors", "Can't change value while socket is active").toStdString());
}

void TAbstractSocket::SetPort(int port) {
  // Comes before the check, so Listen may set the same port on an open socket.
  if (port == m_port) return;
  CheckInactive();
  m_port = port;
}

quint16 TAbstractSocket::CheckedPort(const char* api) const {
  if (m_port < 0 || m_port > 0xFFFF) throw WinSocketError(EINVAL, api);
  return quint16(m_port);
}

void TAbstractSocket::SetActive(bool active) {
  if (active == m_active) return;
  if (active)
    Activate();
  else
    Deactivate();
}
