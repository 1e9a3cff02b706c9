// The socket components against raw peers written here, on loopback. Every
// wait is bounded; a busy port fails the test instead of hanging it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ClientSocket.h"
#include "Guard.h"
#include "ServerSocket.h"

namespace {

// Upper limit for one wait, in milliseconds. A wait ends as soon as its condition holds, so only a
// failing test spends the full five seconds.
constexpr int kWaitMs = 5000;
// The game's ports, used by a few cases; the rest keep out of their way.
constexpr quint16 kMainPort = 1024;
constexpr quint16 kBackPort = 1025;
constexpr quint16 kTestPort = 47301;
constexpr quint16 kOtherPort = 47302;
// No test listens here until the refused connection case has finished, so connecting to it is
// refused at once.
constexpr quint16 kClosedPort = 47303;

// Runs the event loop while it polls, which is what lets the sockets, living on this same thread,
// make progress. Returns false on timeout, so callers must check the result.
bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

// Lets a moment pass so that events which should not come would have come.
void Settle() { QTest::qWait(100); }

// Closes each modal box as soon as it shows, noting its text in the log.
class BoxCatcher {
 public:
  // The log is held by reference and written from the timer, so it must outlive this object.
  explicit BoxCatcher(QStringList& log) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [&log] {
      // A modal box runs its own nested event loop, in which this timer keeps firing. That is how
      // a box raised deep inside a socket event is closed without blocking the test. Modal widgets
      // other than message boxes are left alone.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        log << QStringLiteral("box:") + box->text();
        box->done(QDialog::Accepted);
      }
    });
    m_timer.start();
  }

 private:
  QTimer m_timer;
};

// A raw server of the test, listening on IPv4 loopback.
struct RawServer {
  // Connections are reported only from the event loop, so connecting the signal after listen()
  // misses none.
  explicit RawServer(quint16 port, const QHostAddress& address = QHostAddress::LocalHost) {
    // The result is stored because gtest's fatal assertions cannot be used in a constructor; the
    // tests check it before relying on the server.
    listening = server.listen(address, port);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) peers.append(s);
    });
  }
  QTcpServer server;
  // Not owned here: each socket is a child of the server and is deleted with it.
  QList<QTcpSocket*> peers;
  bool listening;
};

// A raw client of the test, connected before the event loop runs again.
int BlockingConnect(quint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Ends a raw connection with a reset instead of an orderly close.
void Reset(QTcpSocket& raw) {
  // Linger switched on with a time of zero makes close() discard the connection and send a reset.
  const linger hard{1, 0};
  ::setsockopt(int(raw.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  // The option has to be set first, because abort() closes the descriptor.
  raw.abort();
}

// Each test gets a fresh fixture. Members are destroyed in reverse order, so client and server go
// first, while the log and the box catcher their handlers may need still exist.
class SocketTest : public ::testing::Test {
 protected:
  // The server listens on port and the log notes its events.
  void Listen(quint16 port) {
    // The port comes before Open() because it cannot change while the server is active. The
    // handlers come before it too, since the listen event fires inside Open(). Tests that want
    // their own handler replace it after this call.
    server.SetPort(port);
    server.OnListen = [this](QObject*) { log << "listen"; };
    server.OnClientConnect = [this](QObject*, TCustomWinSocket*) { log << "connect"; };
    server.OnClientDisconnect = [this](QObject*, TCustomWinSocket*) { log << "disconnect"; };
    server.OnClientWrite = [this](QObject*, TCustomWinSocket*) { log << "write"; };
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NO_THROW(server.Open()) << "port " << port << " is taken by another program";
  }

  // A raw client connects to the server, which announces the connection.
  TCustomWinSocket* Accept(QTcpSocket& raw, const QHostAddress& address = QHostAddress::LocalHost) {
    // The count must grow past its old value, because earlier connections may still be open. A
    // "write" left in the log by an earlier connection satisfies the second condition at once, so
    // a test that needs to see the new one clears the log first.
    const int before = server.ActiveConnections();
    raw.connectToHost(address, server.Port());
    if (!WaitFor([&] { return server.ActiveConnections() > before && log.contains("write"); }))
      return nullptr;
    // The newest connection is taken from the end of the list.
    return server.Connections(server.ActiveConnections() - 1);
  }

  // The client connects to a raw server of the test on port.
  void ConnectClient(RawServer& raw, quint16 port) {
    ASSERT_TRUE(raw.listening) << "port " << port << " is taken by another program";
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(port);
    client.OnLookup = [this](QObject*, TCustomWinSocket*) { log << "lookup"; };
    client.OnConnecting = [this](QObject*, TCustomWinSocket*) { log << "connecting"; };
    client.OnConnect = [this](QObject*, TCustomWinSocket*) {
      // Logging Active() inside the handler shows whether the state changes before or after the
      // event: it is already 1 here and already 0 in the disconnect event.
      log << QStringLiteral("connect active=%1").arg(client.Active());
    };
    client.OnDisconnect = [this](QObject*, TCustomWinSocket*) {
      log << QStringLiteral("disconnect active=%1").arg(client.Active());
    };
    client.Open();
    // Waits for both ends, because the client can be connected before the raw server has accepted,
    // and tests use raw.peers[0] right afterwards.
    ASSERT_TRUE(WaitFor([&] { return client.Active() && raw.peers.size() == 1; }));
  }

  QStringList log;
  BoxCatcher boxes{log};
  TServerSocket server;
  TClientSocket client;
};

// --- Server socket -------------------------------------------------------

TEST_F(SocketTest, ServerListensAndAnnouncesAcceptedConnectionsInOrder) {
  Listen(kMainPort);
  EXPECT_TRUE(server.Active());
  server.Open();  // already listening: nothing happens
  // Replaces the handler set by Listen(). The write handler stays, and Accept() depends on it.
  server.OnClientConnect = [this](QObject* sender, TCustomWinSocket* socket) {
    // Already in the list, with the peer's name at hand.
    log << QStringLiteral("connect %1 %2 %3 %4")
               .arg(server.ActiveConnections())
               .arg(server.Connections(0) == socket && sender == &server)
               .arg(socket->RemoteAddress(), socket->RemoteHost());
    // With this entry logged last in the handler, the expected order proves that the write event
    // is not raised from within the connect event.
    log << "connect returns";
  };
  QTcpSocket raw;
  ASSERT_NE(Accept(raw), nullptr);
  Settle();
  EXPECT_EQ(log, QStringList({"listen", "connect 1 1 127.0.0.1 localhost", "connect returns", "write"}));
}

TEST_F(SocketTest, PeerAddressAndNameThroughTheDualStackListener) {
  Listen(kTestPort);
  QTcpSocket v4;
  TCustomWinSocket* socket = Accept(v4);
  ASSERT_NE(socket, nullptr);
  EXPECT_EQ(socket->RemoteAddress(), "127.0.0.1");  // not ::ffff:127.0.0.1
  EXPECT_EQ(socket->RemoteHost(), "localhost");
  EXPECT_EQ(socket->RemotePort(), v4.localPort());

  // Makes the next Accept() wait for a write event of the IPv6 connection instead of finding the
  // IPv4 one.
  log.clear();
  QTcpSocket v6;
  socket = Accept(v6, QHostAddress::LocalHostIPv6);
  if (!socket) GTEST_SKIP() << "no IPv6 loopback here";
  EXPECT_EQ(socket->RemoteAddress(), "::1");
  // A name when the system has one for ::1, otherwise empty; never the
  // address itself.
  EXPECT_TRUE(QHostAddress(socket->RemoteHost()).isNull()) << socket->RemoteHost().toStdString();
}

TEST_F(SocketTest, ListeningOnABusyPortFailsInBindWithoutListenEvent) {
  struct Case {
    const char* name;
    QHostAddress address;
  };
  // The component must be refused both when the other program holds all addresses and when it
  // holds only the IPv4 loopback.
  for (const Case& c : {Case{"any", QHostAddress(QHostAddress::Any)},
                        Case{"ipv4 loopback", QHostAddress(QHostAddress::LocalHost)}}) {
    SCOPED_TRACE(c.name);
    QTcpServer other;
    ASSERT_TRUE(other.listen(c.address, kTestPort));
    bool listened = false;
    server.OnListen = [&](QObject*) { listened = true; };
    server.SetPort(kTestPort);
    try {
      server.Open();
      ADD_FAILURE() << "no error";
    } catch (const ESocketError& e) {
      // The text keeps its Windows wording while the number is the Linux errno, here 98 for
      // EADDRINUSE.
      EXPECT_STREQ(e.what(), "Windows socket error: Address already in use (98), on API 'bind'");
    }
    EXPECT_FALSE(listened);
    EXPECT_FALSE(server.Active());
    other.close();
    // A failed Open() must leave the component reusable, so the same object is opened again.
    server.Open();  // the port is free again
    EXPECT_TRUE(listened);
    server.Close();
  }
}

TEST_F(SocketTest, ExceptionInListenEventFailsTheActivationAndFreesThePort) {
  server.SetPort(kTestPort);
  server.OnListen = [](QObject*) { throw ESocketError("listen handler"); };
  EXPECT_THROW(server.Open(), ESocketError);
  EXPECT_FALSE(server.Active());
  QTcpServer other;
  // Binding the port from another server proves that the listener was really closed, not just
  // marked inactive.
  EXPECT_TRUE(other.listen(QHostAddress::Any, kTestPort));
}

TEST_F(SocketTest, ClientWriteComesAgainWhenAWaitingSendHasGoneOut) {
  Listen(kTestPort);
  QTcpSocket raw;
  // With a bounded buffer Qt stops reading from the system once 1024 bytes wait, so the kernel
  // buffers fill and the server's send gets stuck.
  raw.setReadBufferSize(1024);  // takes no more while nobody reads
  TCustomWinSocket* socket = Accept(raw);
  ASSERT_NE(socket, nullptr);
  ASSERT_EQ(log.count("write"), 1);

  // More than the system takes at once, while the peer reads nothing yet.
  const QByteArray big(16 * 1024 * 1024, 'x');
  EXPECT_GT(socket->SendText(big), 0);
  Settle();
  // Still only the write event from the connection itself: part of the text is waiting, so no
  // second one may come yet.
  EXPECT_EQ(log.count("write"), 1);

  QByteArray received;
  // Zero means no limit, and the readAll() in the wait then drains the peer on every poll until
  // all 16 MiB have come.
  raw.setReadBufferSize(0);
  ASSERT_TRUE(WaitFor([&] {
    received += raw.readAll();
    return received.size() == big.size() && log.count("write") == 2;
  }));
  EXPECT_EQ(received, big);
}

TEST_F(SocketTest, ExceptionInClientConnectUndoesTheAcceptance) {
  Listen(kTestPort);
  // Starts at -1 so that a handler that never ran cannot be mistaken for one that saw an empty
  // list.
  int inList = -1;
  server.OnClientConnect = [&](QObject*, TCustomWinSocket*) {
    inList = server.ActiveConnections();
    throw ESocketError("No address specified");
  };
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, kTestPort);
  // connectToHost() has already left the unconnected state, so this waits for the server to drop
  // the connection and is not satisfied at once.
  ASSERT_TRUE(WaitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
  Settle();
  EXPECT_EQ(inList, 1);
  EXPECT_EQ(server.ActiveConnections(), 0);
  // The exception ends in a message box, which adds the full stop to its text.
  EXPECT_EQ(log, QStringList({"listen", "box:No address specified."}));  // no disconnect, no write
  EXPECT_TRUE(server.Active());
}

TEST_F(SocketTest, PeerCloseFiresClientDisconnectBeforeTheRelease) {
  Listen(kTestPort);
  QTcpSocket raw;
  // Becomes null when the socket object is deleted, which lets the test wait for the release
  // itself.
  QPointer<TCustomWinSocket> socket = Accept(raw);
  ASSERT_FALSE(socket.isNull());
  server.OnClientDisconnect = [&](QObject*, TCustomWinSocket* closing) {
    log << QStringLiteral("disconnect %1 %2 sent=%3")
               .arg(server.ActiveConnections())
               .arg(closing == socket)
               .arg(closing->SendText(QStringLiteral("4353")));
  };
  raw.disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return socket.isNull(); }));
  // During the event the connection is still in the list and its pointer valid, but sending on it
  // already returns 0 without raising.
  EXPECT_EQ(log.last(), "disconnect 1 1 sent=0");
  EXPECT_EQ(server.ActiveConnections(), 0);
}

TEST_F(SocketTest, EventsOfAConnectionThatClosedBeforeItWasAnnounced) {
  Listen(kTestPort);
  server.OnClientRead = [this](QObject*, TCustomWinSocket* socket) {
    log << "read " + socket->ReceiveText();
  };
  // The event loop does not run between here and the close, so the server first learns of this
  // connection when it is already over.
  const int fd = BlockingConnect(kTestPort);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::send(fd, "4353", 4, 0), 4);
  ::close(fd);
  ASSERT_TRUE(WaitFor([&] { return log.contains("disconnect"); }));
  log.removeAll("write");  // whether it still came depends on timing
  // Data that arrived before the close must still be delivered, between the connect and disconnect
  // events.
  EXPECT_EQ(log, QStringList({"listen", "connect", "read 4353", "disconnect"}));
  ASSERT_TRUE(WaitFor([&] { return server.ActiveConnections() == 0; }));
}

TEST_F(SocketTest, DeactivatingTheServerClosesConnectionsWithoutEvents) {
  Listen(kTestPort);
  QTcpSocket first, second;
  ASSERT_NE(Accept(first), nullptr);
  ASSERT_NE(Accept(second), nullptr);
  ASSERT_EQ(server.ActiveConnections(), 2);
  // From here on, an entry could only come from closing the server, and none is expected.
  log.clear();

  server.Close();
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(server.ActiveConnections(), 0);
  ASSERT_TRUE(WaitFor([&] {
    return first.state() == QAbstractSocket::UnconnectedState &&
           second.state() == QAbstractSocket::UnconnectedState;
  }));
  server.Close();  // inactive: nothing happens
  QTcpSocket late;
  late.connectToHost(QHostAddress::LocalHost, kTestPort);
  ASSERT_TRUE(WaitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; }));
  // Refusal shows that the port itself was released along with the connections.
  EXPECT_EQ(late.error(), QAbstractSocket::ConnectionRefusedError);
  Settle();
  EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();

  server.Open();  // listens again
  EXPECT_EQ(log, QStringList({"listen"}));
}

TEST_F(SocketTest, HardSendFailureReportsClosesAndRaises) {
  struct Case {
    const char* name;
    bool clearCode;
  };
  for (const Case& c : {Case{"code left", false}, Case{"code cleared", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The first pass opens the server and the second reuses it, so an earlier hard failure must
    // not have stopped the listener.
    if (!server.Active()) Listen(kTestPort);
    server.OnClientError = [&](QObject*, TCustomWinSocket*, TErrorEvent event, int& code) {
      log << QStringLiteral("error %1 %2").arg(event == TErrorEvent::eeSend).arg(code);
      // The code is passed by reference. Setting it to 0 suppresses the exception only; the
      // connection is still closed and the disconnect event still fires.
      if (c.clearCode) code = 0;
    };
    QTcpSocket raw;
    TCustomWinSocket* socket = Accept(raw);
    ASSERT_NE(socket, nullptr);
    log.clear();
    // No event loop runs between the reset and SendText(), so the send itself meets the error:
    // errno 104, ECONNRESET.
    Reset(raw);  // the server side has not noticed yet
    QString raised;
    try {
      socket->SendText(QStringLiteral("4353"));
    } catch (const ESocketError& e) {
      raised = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(log, QStringList({"error 1 104", "disconnect"}));
    EXPECT_EQ(raised,
              c.clearCode
                  ? QString()
                  : QStringLiteral("Windows socket error: Connection reset by peer (104), on API 'send'"));
    // Deletion is deferred, so a caller of SendText() higher up the stack does not return into a
    // deleted socket.
    EXPECT_EQ(server.ActiveConnections(), 1);  // released from the event loop
    ASSERT_TRUE(WaitFor([&] { return server.ActiveConnections() == 0; }));
    Settle();
    EXPECT_EQ(log.size(), 2) << log.join(", ").toStdString();
  }
}

// --- Client socket -------------------------------------------------------

TEST_F(SocketTest, ClientConnectsReadsAndSeesThePeerClose) {
  RawServer raw(kBackPort);
  // These handlers are set before ConnectClient() because it runs the event loop, and the write
  // event may come during its wait.
  client.OnWrite = [this](QObject*, TCustomWinSocket*) { log << "write"; };
  client.OnRead = [this](QObject* sender, TCustomWinSocket* socket) {
    log << QStringLiteral("read %1 %2").arg(sender == &client).arg(socket->ReceiveText());
  };
  ConnectClient(raw, kBackPort);
  EXPECT_EQ(client.Socket()->RemoteAddress(), "127.0.0.1");
  raw.peers[0]->write("4353");
  // Five entries are lookup, connecting, connect, write and read. Closing the peer only after them
  // keeps the read ahead of the disconnect.
  ASSERT_TRUE(WaitFor([&] { return log.size() >= 5; }));
  raw.peers[0]->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return !client.Active(); }));
  Settle();
  EXPECT_EQ(log, QStringList({"lookup", "connecting", "connect active=1", "write", "read 1 4353",
                              "disconnect active=0"}));
  client.Close();  // inactive: no second disconnect
  EXPECT_EQ(log.count("disconnect active=0"), 1);
}

TEST_F(SocketTest, ClientResolvesAHostName) {
  // Listens on all addresses, because "localhost" may resolve to either the IPv4 or the IPv6
  // loopback.
  RawServer raw(kTestPort, QHostAddress::Any);
  ASSERT_TRUE(raw.listening);
  client.SetHost(QStringLiteral("localhost"));
  client.SetPort(kTestPort);
  client.Open();
  ASSERT_TRUE(WaitFor([&] { return client.Active(); }));
  EXPECT_EQ(client.Socket()->RemoteHost(), "localhost");
}

TEST_F(SocketTest, DeactivatingTheClientFiresDisconnectAndClosesTheConnection) {
  RawServer raw(kTestPort);
  ConnectClient(raw, kTestPort);
  client.Close();
  // Checked without waiting: Close() fires the event before it returns, with the client already
  // inactive.
  EXPECT_EQ(log.last(), "disconnect active=0");
  EXPECT_FALSE(client.Active());
  ASSERT_TRUE(WaitFor([&] { return raw.peers[0]->state() == QAbstractSocket::UnconnectedState; }));
  Settle();
  EXPECT_EQ(log.count("disconnect active=0"), 1);
}

TEST_F(SocketTest, ReceiveTextReturnsEverythingPending) {
  RawServer raw(kTestPort);
  QStringList reads;
  bool readNow = false;
  client.OnRead = [&](QObject*, TCustomWinSocket* socket) {
    if (readNow) reads << socket->ReceiveText();
  };
  ConnectClient(raw, kTestPort);
  QTcpSocket& peer = *raw.peers[0];

  // Left unread by the handler, then more: one read takes both.
  peer.write("43");
  // Sends the bytes now, so "43" reaches the client and its read event passes unused during the
  // following pause.
  peer.flush();
  Settle();
  readNow = true;
  peer.write("53");
  ASSERT_TRUE(WaitFor([&] { return !reads.isEmpty(); }));
  EXPECT_EQ(reads, QStringList({"4353"}));

  // Two messages sent back to back arrive as one text.
  reads.clear();
  // The event loop does not run between the two writes, so both are pending before the client can
  // read. Message boundaries are not kept: "4353" and "1234" come out as "43531234".
  peer.write("4353");
  peer.flush();
  peer.write("1234");
  peer.flush();
  ASSERT_TRUE(WaitFor([&] { return !reads.isEmpty(); }));
  Settle();
  EXPECT_EQ(reads, QStringList({"43531234"}));
  EXPECT_EQ(client.Socket()->ReceiveText(), "");
}

TEST_F(SocketTest, RefusedConnectionIsAnAsynchronousError) {
  struct Case {
    const char* name;
    bool handler;
    bool clearCode;
    QStringList expected;
  };
  // 111 is ECONNREFUSED on Linux. The box is the default report, shown unless an error handler
  // sets the code to 0.
  const QString box = QStringLiteral("box:Asynchronous socket error 111.");
  for (const Case& c :
       {Case{"no handler", false, false, {box}}, Case{"code left", true, false, {"error connect 111", box}},
        Case{"code cleared", true, true, {"error connect 111"}}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    client.OnError = nullptr;
    if (c.handler)
      client.OnError = [&](QObject*, TCustomWinSocket*, TErrorEvent event, int& code) {
        log << QStringLiteral("error %1 %2").arg(event == TErrorEvent::eeConnect ? "connect" : "?").arg(code);
        if (c.clearCode) code = 0;
      };
    client.OnConnect = [this](QObject*, TCustomWinSocket*) { log << "connect"; };
    // Set so that a wrong event would show in the log: a failed attempt gives neither a connect
    // nor a disconnect.
    client.OnDisconnect = [this](QObject*, TCustomWinSocket*) { log << "disconnect"; };
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(kClosedPort);
    client.Open();
    ASSERT_TRUE(WaitFor([&] { return log.size() == c.expected.size(); }));
    Settle();
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(client.Active());
  }
  // The failed attempt left the socket inactive: it can be activated again.
  RawServer raw(kClosedPort);
  ASSERT_TRUE(raw.listening);
  client.Open();
  ASSERT_TRUE(WaitFor([&] { return client.Active(); }));
}

TEST_F(SocketTest, UnknownHostIsALookupError) {
  client.OnConnecting = [this](QObject*, TCustomWinSocket*) { log << "connecting"; };
  client.OnError = [this](QObject*, TCustomWinSocket*, TErrorEvent event, int& code) {
    log << QStringLiteral("error %1 %2").arg(event == TErrorEvent::eeLookup ? "lookup" : "?").arg(code);
  };
  // The .invalid domain is reserved and never resolves. The resolver's -2 is reported as the code,
  // and the connecting event is never reached.
  client.SetHost(QStringLiteral("nosuchhost.invalid"));
  client.SetPort(kClosedPort);
  client.Open();
  ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, QStringList({"error lookup -2", "box:Asynchronous socket error -2."}));
  EXPECT_FALSE(client.Active());
}

TEST_F(SocketTest, EmptyHostFailsTheActivationAfterADisconnectEvent) {
  client.OnLookup = [this](QObject*, TCustomWinSocket*) { log << "lookup"; };
  client.OnDisconnect = [this](QObject*, TCustomWinSocket*) { log << "disconnect"; };
  client.SetPort(kTestPort);
  // Open() raises at once on the empty host. RunGuarded() catches the exception and shows it as a
  // box, so the line after Open() is skipped and the log is complete without a wait.
  RunGuarded([this] {
    client.Open();
    log << "not reached";
  });
  EXPECT_EQ(log, QStringList({"lookup", "disconnect", "box:No address specified."}));
  EXPECT_FALSE(client.Active());
  Settle();
  EXPECT_EQ(log.size(), 3);
}

TEST_F(SocketTest, NewActivationAbandonsAPendingAttempt) {
  RawServer first(kTestPort), second(kOtherPort);
  ASSERT_TRUE(first.listening && second.listening);
  client.OnConnect = [this](QObject*, TCustomWinSocket* socket) {
    log << QStringLiteral("connect %1").arg(socket->RemotePort());
  };
  client.SetHost(QStringLiteral("127.0.0.1"));
  client.SetPort(kTestPort);
  client.Open();
  EXPECT_FALSE(client.Active());  // pending
  client.Close();                 // inactive: nothing to do
  client.SetPort(kOtherPort);     // allowed while pending
  // Close() did nothing to the pending attempt; this second Open() is what drops it. Only the
  // connection to kOtherPort may then announce itself.
  client.Open();
  ASSERT_TRUE(WaitFor([&] { return client.Active(); }));
  Settle();
  EXPECT_EQ(log, QStringList({QStringLiteral("connect %1").arg(kOtherPort)}));
  // The first server may have accepted no connection at all, in which case there is nothing to
  // check.
  for (QTcpSocket* peer : first.peers)  // the abandoned attempt is closed
    EXPECT_TRUE(WaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(SocketTest, SettingsCannotChangeWhileActive) {
  const char* refused = "Can't change value while socket is active";
  RawServer raw(kTestPort);
  ConnectClient(raw, kTestPort);
  Listen(kOtherPort);

  // Setting the current value again is allowed while active; only a real change raises.
  EXPECT_NO_THROW(client.SetHost(QStringLiteral("127.0.0.1")));  // same value
  EXPECT_NO_THROW(client.SetPort(kTestPort));
  EXPECT_NO_THROW(server.SetPort(kOtherPort));
  for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
           [&] { client.SetHost(QStringLiteral("localhost")); }, [&] { client.SetPort(kOtherPort); },
           [&] { server.SetPort(kTestPort); }}) {
    try {
      change();
      ADD_FAILURE() << "no error";
    } catch (const ESocketError& e) {
      EXPECT_STREQ(e.what(), refused);
    }
  }
  // The refused calls must have left the old values in place.
  EXPECT_EQ(client.Host(), "127.0.0.1");
  EXPECT_EQ(client.Port(), kTestPort);
  EXPECT_EQ(server.Port(), kOtherPort);

  client.Close();
  server.Close();
  client.SetPort(kOtherPort);
  server.SetPort(kTestPort);
  EXPECT_EQ(client.Port(), kOtherPort);
  EXPECT_EQ(server.Port(), kTestPort);
}

TEST_F(SocketTest, SendingOnAConnectionThatIsNotOpenIsSilent) {
  // Socket() can be used even before the first activation.
  EXPECT_EQ(client.Socket()->SendText(QStringLiteral("4353")), 0);  // never activated
  EXPECT_EQ(client.Socket()->ReceiveText(), "");
  RawServer raw(kTestPort);
  ConnectClient(raw, kTestPort);
  TCustomWinSocket* socket = client.Socket();
  // The return value is the amount taken for sending, here the 4 characters of "4353".
  EXPECT_EQ(socket->SendText(QStringLiteral("4353")), 4);
  ASSERT_TRUE(WaitFor([&] { return raw.peers[0]->readAll() == "4353"; }));
  client.Close();
  EXPECT_EQ(socket->SendText(QStringLiteral("4353")), 0);  // closed, not yet deleted
}

// --- Both, as the game uses them ------------------------------------------

TEST_F(SocketTest, AcceptedMainChannelOpensTheBackChannelToThePeersName) {
  RawServer back(kBackPort);
  ASSERT_TRUE(back.listening) << "port 1025 is taken by another program";
  Listen(kMainPort);
  // Opens the client from within the server's connect event, using the peer's name rather than its
  // address. The client therefore has to resolve "localhost" again before it reaches the back
  // channel.
  server.OnClientConnect = [this](QObject*, TCustomWinSocket* socket) {
    client.SetHost(socket->RemoteHost());
    client.SetPort(kBackPort);
    client.Open();
  };
  QTcpSocket main;
  main.connectToHost(QHostAddress::LocalHost, kMainPort);
  // Needs both ends of the back channel, which also shows that opening it inside the event did not
  // disturb the accepted main connection.
  ASSERT_TRUE(WaitFor([&] { return client.Active() && back.peers.size() == 1; }));
  EXPECT_EQ(client.Host(), "localhost");
  EXPECT_EQ(server.ActiveConnections(), 1);
}

}  // namespace
