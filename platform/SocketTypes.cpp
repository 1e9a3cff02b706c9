#include "SocketTypes.h"

#include <netdb.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

int SocketErrorCode(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return ECONNREFUSED;
    // Only a failed send or receive reports this as an error; an orderly
    // close by the peer is a disconnect, not an error.
    case QAbstractSocket::RemoteHostClosedError: return ECONNRESET;
    case QAbstractSocket::HostNotFoundError: return EAI_NONAME;
    case QAbstractSocket::SocketAccessError: return EACCES;
    case QAbstractSocket::SocketResourceError: return ENOBUFS;
    case QAbstractSocket::SocketTimeoutError: return ETIMEDOUT;
    case QAbstractSocket::DatagramTooLargeError: return EMSGSIZE;
    // Qt folds unreachable hosts, timeouts and failed reads into this one.
    case QAbstractSocket::NetworkError: return EHOSTUNREACH;
    case QAbstractSocket::AddressInUseError: return EADDRINUSE;
    case QAbstractSocket::SocketAddressNotAvailableError: return EADDRNOTAVAIL;
    case QAbstractSocket::UnsupportedSocketOperationError: return EAFNOSUPPORT;
    case QAbstractSocket::UnfinishedSocketOperationError: return EINPROGRESS;
    case QAbstractSocket::TemporaryError: return EAGAIN;
    case QAbstractSocket::OperationError: return EINVAL;
    default: return EIO;
  }
}

QString SocketErrorText(int code) {
  // Resolver errors are negative and have their own texts.
  if (code < 0) return QString::fromLocal8Bit(gai_strerror(code));
  return QString::fromLocal8Bit(std::strerror(code));
}

ESocketError WinSocketError(int code, const char* api) {
  //: %1: the system's description of the error, %2: its number, %3: the failed call (connect, send ...)
  return ESocketError(QCoreApplication::translate("Errors", "Windows socket error: %1 (%2), on API '%3'")
                          .arg(SocketErrorText(code), QString::number(code), QLatin1String(api))
                          .toStdString());
}

ESocketError AsyncSocketError(int code) {
  //: %1: the error's number
  return ESocketError(QCoreApplication::translate("Errors", "Asynchronous socket error %1").arg(code).toStdString());
}
