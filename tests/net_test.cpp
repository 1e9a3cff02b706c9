// The network handlers of the real main window against raw TCP partners
// written here, on loopback and the game's fixed ports 1024 and 1025. Every
// wait is bounded; a busy port fails the test with a message instead of
// hanging it.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cctype>
#include <functional>

#include "Legality.h"
#include "MoveStream.h"
#include "PartnerMove.h"
#include "BoardView.h"
#include "Screen.h"
#include "support/Announcements.h"
#include "support/BoardSetup.h"
#include "support/FormFixture.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

constexpr int kWaitMs = 5000;
constexpr quint16 kMainPort = 1024;
constexpr quint16 kBackPort = 1025;
const QString kWriteText = QStringLiteral("the server socket should write information to a client socket.");

bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

// Lets a moment pass so that what should not happen would have happened.
void Settle() { QTest::qWait(150); }

std::string Str(const QString& text) { return text.toStdString(); }

// Where a partner at `from` reaches the program.
QHostAddress ProgramAddress(const QHostAddress& from) {
  return from.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(QHostAddress::LocalHostIPv6)
                                                          : QHostAddress(QHostAddress::LocalHost);
}

// A client copy as the server copy sees it: it connects to port 1024 from its
// own address and takes the back channel on port 1025 of that address.
struct ClientCopy {
  explicit ClientCopy(const QHostAddress& own) : address(own) {
    listening = backListener.listen(address, kBackPort);
    QObject::connect(&backListener, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = backListener.nextPendingConnection()) backs.append(s);
    });
    QObject::connect(&main, &QIODevice::readyRead, [this] { received += main.readAll(); });
  }
  void Connect() {
    main.bind(address);
    main.connectToHost(ProgramAddress(address), kMainPort);
  }
  QTcpSocket* Back() const { return backs.isEmpty() ? nullptr : backs.last(); }
  void Send(const QByteArray& bytes) {
    Back()->write(bytes);
    Back()->flush();
  }
  void Leave() {
    main.disconnectFromHost();
    for (QTcpSocket* back : backs) back->disconnectFromHost();
  }

  QHostAddress address;
  QTcpServer backListener;
  bool listening = false;
  QTcpSocket main;
  QList<QTcpSocket*> backs;  // children of backListener
  QByteArray received;       // what the program sent on the main channel
};

// A server copy as the client copy sees it: it listens on port 1024 and,
// once the main channel is in, connects back to port 1025.
struct ServerCopy {
  ServerCopy() {
    listening = mainListener.listen(QHostAddress::LocalHost, kMainPort);
    QObject::connect(&mainListener, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = mainListener.nextPendingConnection()) mains.append(s);
    });
    QObject::connect(&back, &QIODevice::readyRead, [this] { received += back.readAll(); });
  }
  QTcpSocket* Main() const { return mains.isEmpty() ? nullptr : mains.last(); }
  void OpenBack() { back.connectToHost(QHostAddress::LocalHost, kBackPort); }
  void Send(const QByteArray& bytes) {
    Main()->write(bytes);
    Main()->flush();
  }

  QTcpServer mainListener;
  bool listening = false;
  QList<QTcpSocket*> mains;  // children of mainListener
  QTcpSocket back;
  QByteArray received;  // what the program sent on the back channel
};

QImage SquareOf(const QImage& image, int column, int row) {
  const QPoint at = SquareToPixel(Byte(column), Byte(row));
  return image.copy(at.x(), at.y(), 38, 38);
}

class NetTest : public FormFixture {
 protected:
  QString Panel() { return Form().StatusBar1->PanelText(0); }
  std::string Boxes() const { return Str(boxes.Texts().join(QStringLiteral(" | "))); }

  // "Start as Server": the program listens on port 1024.
  void StartServer() {
    Form().Server1->Click();
    ASSERT_TRUE(Form().ServerSocket1->Active()) << "port 1024 is taken by another program: " << Boxes();
  }

  // A client copy joins the listening server copy, which opens the back
  // channel to it.
  void Join(ClientCopy& client) {
    ASSERT_TRUE(client.listening) << "port 1025 of " << Str(client.address.toString())
                                  << " is taken by another program: " << Str(client.backListener.errorString());
    const qsizetype before = client.backs.size();
    client.Connect();
    ASSERT_TRUE(WaitFor([&] {
      return client.backs.size() > before && Form().ClientSocket2->Active() && Panel() == kWriteText;
    })) << "no back channel; panel: " << Str(Panel()) << "; boxes: " << Boxes();
  }

  // "Connect to Host" with the address typed into the dialog; the server copy
  // takes the main channel and opens the back channel.
  void ConnectTo(ServerCopy& server) {
    ASSERT_TRUE(server.listening) << "port 1024 is taken by another program";
    boxes.answer = QStringLiteral("127.0.0.1");
    Form().Hostu1->Click();
    ASSERT_TRUE(Form().ServerSocket2->Active()) << "port 1025 is taken by another program: " << Boxes();
    ASSERT_TRUE(WaitFor([&] { return server.Main() && Panel() == QLatin1String("Connected!!"); }))
        << "panel: " << Str(Panel()) << "; boxes: " << Boxes();
    server.OpenBack();
    ASSERT_TRUE(WaitFor([&] { return Form().ServerSocket2->ActiveConnections() == 1; }));
    ASSERT_EQ(boxes.boxes.size(), 1u) << Boxes();  // the address dialog
    boxes.boxes.clear();
  }

  // A local move handed over to the partner, as the local input does it.
  void LocalMove(int fromColumn, int fromRow, int toColumn, int toRow) {
    MovePiece(G().Board, Byte(fromColumn), Byte(fromRow), Byte(toColumn), Byte(toRow));
    Form().Partner->SendMove({Byte(fromColumn), Byte(fromRow), Byte(toColumn), Byte(toRow)});
    G().MyTurn = 0;
  }

  // A server copy whose first move went out, waiting for the partner's reply.
  void ServerWaitingForPartner(ClientCopy& client) {
    StartServer();
    if (HasFatalFailure()) return;
    Join(client);
    if (HasFatalFailure()) return;
    LocalMove(4, 3, 4, 4);
    ASSERT_TRUE(WaitFor([&] { return client.received == "4344"; })) << client.received.toStdString();
  }

  // The two squares of a move look on the window as a full repaint draws them.
  void ExpectDrawnAsRepaint(TSquare from, TSquare to) {
    const QImage drawn = Form().PaintBox1->KeptImage().copy();
    Form().PaintBox1->Repaint();
    const QImage painted = Form().PaintBox1->KeptImage();
    EXPECT_EQ(SquareOf(drawn, from.Column, from.Row), SquareOf(painted, from.Column, from.Row));
    EXPECT_EQ(SquareOf(drawn, to.Column, to.Row), SquareOf(painted, to.Column, to.Row));
  }

  ModalWatcher boxes;
};

// --- The move message without a network ------------------------------------

TEST(MoveMessage, LocalMoveIsFourDigitsInOurView) {
  EXPECT_EQ(MoveMessageText(4, 3, 5, 3), "4353");
  EXPECT_EQ(MoveMessageText(1, 8, 8, 1), "1881");
}

TEST(MoveMessage, StreamHandsOutWholeMessagesWhateverTheChunks) {
  const std::vector<std::vector<std::string>> chunkings = {
      {"43441234"}, {"4", "3", "4", "4", "1", "2", "3", "4"}, {"434", "41", "234"}, {"", "4344123", "4"}};
  for (const auto& chunks : chunkings) {
    TMoveStream stream;
    std::vector<std::string> messages;
    std::string message;
    for (const auto& chunk : chunks) {
      stream.Append(chunk);
      while (stream.Next(message)) messages.push_back(message);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"4344", "1234"}));
    EXPECT_EQ(stream.Pending(), 0u);
  }
  TMoveStream stream;
  std::string message = "none";
  stream.Append("435");
  EXPECT_FALSE(stream.Next(message));
  EXPECT_EQ(stream.Pending(), 3u);
}

// Jump chains are judged in the sender's view on the mirrored Board, which is
// left exactly as it was.
TEST(MoveMessage, PartnerMovesAreJudgedInTheSendersView) {
  struct Case {
    const char* message;
    bool legal;
  };
  // The partner's pieces on (8, 8) and (8, 3) of our view are its (1, 1) and
  // (1, 6); ours on (8, 7) and (8, 5) are its (1, 2) and (1, 4). From its
  // (1, 1) a chain over (1, 2), (1, 4) and its own (1, 6) reaches (1, 7).
  const Case cases[] = {{"1113", true},  {"1115", true},  {"1117", true},
                        {"1121", true},  {"1133", false}, {"1131", false}};
  TGame game;
  for (const Case& c : cases) {
    ClearBoard(game.Board);
    Put(game.Board, {{8, 8}, {8, 3}}, -1);
    Put(game.Board, {{8, 7}, {8, 5}, {1, 1}}, 1);
    game.NetworkGame = 1;
    game.MyTurn = 0;
    game.MySide = 1;
    const TBoard before = game.Board;
    if (c.legal) {
      const TMove local = TakePartnerMove(game, c.message);
      const int toColumn = 9 - (c.message[2] - '0');
      const int toRow = 9 - (c.message[3] - '0');
      EXPECT_EQ(local, (TMove{8, 8, Byte(toColumn), Byte(toRow)})) << c.message;
    } else {
      EXPECT_THROW(TakePartnerMove(game, c.message), EMoveRefused) << c.message;
    }
    EXPECT_EQ(game.Board, before) << c.message;
  }
}

// --- Server role ------------------------------------------------------------

TEST_F(NetTest, ServerListensAcceptsOpensTheBackChannelAndExchangesMoves) {
  AnnouncementRecorder heard;
  StartServer();
  EXPECT_EQ(Panel(), QStringLiteral("Listen...."));
  EXPECT_EQ(G().IsServer, 1);
  EXPECT_EQ(G().NetworkGame, 1);
  EXPECT_EQ(G().MyTurn, 1);
  // Chosen again: the socket stays as it is, only the game restarts.
  Form().Server1->Click();
  EXPECT_TRUE(Form().ServerSocket1->Active());

  ClientCopy client(QHostAddress::LocalHost);
  Join(client);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();

  LocalMove(4, 3, 4, 4);
  ASSERT_TRUE(WaitFor([&] { return client.received.size() >= 4; }));
  EXPECT_EQ(client.received, "4344");

  // The partner's step (4, 3) -> (4, 4) in its view is (5, 6) -> (5, 5) in ours.
  Screen.SetScreenCursor(crPlayBusy);
  client.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][6], 0);
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_EQ(Panel(), QStringLiteral("Youre move, make it !"));
  EXPECT_EQ(Screen.ScreenCursor(), crPlayArrow);
  EXPECT_EQ(G().LastOpponentMove, (TMove{5, 6, 5, 5}));
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
  ExpectDrawnAsRepaint({5, 6}, {5, 5});
  // Said as shown: the connection texts, then the partner's move in our numbering.
  EXPECT_EQ(heard.Texts(), (QStringList{QStringLiteral("Listen...."), QStringLiteral("We Have a Partner !!!"),
                                        kWriteText, QStringLiteral("Partner: 5 6 to 5 5")}));
}

// The back channel reaches the partner with and without a name for its
// address, over IPv4 and over IPv6 through the dual-stack listener.
class BackChannel : public NetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackChannel, ReachesThePartnerAndCarriesItsMoves) {
  ClientCopy client{QHostAddress(QString::fromLatin1(GetParam()))};
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(Form().ClientSocket2->Host().isEmpty());
  client.Send("3334");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[6][6], 0);
  EXPECT_EQ(G().Board[6][5], -1);
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

INSTANTIATE_TEST_SUITE_P(Peers, BackChannel, ::testing::Values("127.0.0.1", "127.0.0.2", "::1"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_F(NetTest, PortTakenStopsStartAsServer) {
  QTcpServer blocker;
  blocker.listen(QHostAddress::LocalHost, kMainPort);  // or someone else holds it
  PutMidGame(G().Board);
  const TBoard before = G().Board;
  Form().Server1->Click();
  ASSERT_EQ(boxes.boxes.size(), 1u) << Boxes();
  EXPECT_TRUE(boxes.boxes[0].text.contains(QLatin1String("'bind'"))) << Boxes();
  EXPECT_FALSE(Form().ServerSocket1->Active());
  EXPECT_NE(Panel(), QStringLiteral("Listen...."));
  EXPECT_EQ(G().IsServer, 0);
  EXPECT_EQ(G().NetworkGame, 0);
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().Board, before);
}

// --- Framing: a byte stream, not messages -----------------------------------

class Framing : public NetTest, public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(Framing, TheMoveIsAppliedOnceItIsWhole) {
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  const TBoard before = G().Board;
  const std::vector<const char*> chunks = GetParam();
  for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
    client.Send(chunks[i]);
    Settle();
    EXPECT_EQ(G().MyTurn, 0) << "after chunk " << i;
    EXPECT_EQ(G().Board, before) << "after chunk " << i;
  }
  client.Send(chunks.back());
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][6], 0);
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

INSTANTIATE_TEST_SUITE_P(Chunks, Framing,
                         ::testing::Values(std::vector<const char*>{"4344"},
                                           std::vector<const char*>{"4", "3", "4", "4"},
                                           std::vector<const char*>{"43", "44"},
                                           std::vector<const char*>{"434", "4"}),
                         [](const auto& info) {
                           std::string name;
                           for (const char* chunk : info.param) name += (name.empty() ? "" : "_") + std::string(chunk);
                           return name;
                         });

TEST_F(NetTest, TwoMessagesInOneReadAreBothTakenInOrder) {
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());

  // A refused message does not swallow the one behind it.
  client.Send("99994344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1 && !boxes.boxes.empty(); })) << Boxes();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Move message '9999' names a square off the board.")});
  EXPECT_EQ(G().Board[5][5], -1);

  // After an applied move it is our turn: a second move behind it is refused.
  LocalMove(4, 4, 4, 5);
  boxes.boxes.clear();
  client.Send("33341234");
  ASSERT_TRUE(WaitFor([&] { return !boxes.boxes.empty(); })) << Boxes();
  Settle();
  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("Move message '1234' came while no move of the partner was awaited.")});
  EXPECT_EQ(G().MyTurn, 1);
  EXPECT_EQ(G().Board[6][5], -1);
  EXPECT_EQ(G().Board[6][6], 0);
}

// --- Refused messages: the peer is checked, not trusted ---------------------

TEST_F(NetTest, RefusedMessagesChangeNothingAndTheGameGoesOn) {
  struct Case {
    QByteArray bytes;
    QString box;
    std::function<void()> setUp;
  };
  const auto none = [] {};
  const std::vector<Case> cases = {
      {"0344", "Move message '0344' names a square off the board.", none},
      {"4349", "Move message '4349' names a square off the board.", none},
      {"4a44", "'a' is not a valid integer value.", none},
      {" 344", "' ' is not a valid integer value.", none},
      {"43\n4", "'#10' is not a valid integer value.", none},
      {QByteArray("\0" "344", 4), "'#0' is not a valid integer value.", none},
      {"\xE9" "344", "'\u00E9' is not a valid integer value.", none},
      // A jump nobody can make, and a step that is no step.
      {"4346", "Move message '4346' is not a legal move.", none},
      {"3335", "Move message '3335' is not a legal move.", none},
      {"4354", "Move message '4354' is not a legal move.", none},
      // Onto our piece, onto its own, from an empty square, with our piece.
      {"1188", "Move message '1188' moves onto an occupied square.", none},
      {"4333", "Move message '4333' moves onto an occupied square.", none},
      {"4545", "Move message '4545' does not move a piece of the partner.", none},
      {"5545", "Move message '5545' does not move a piece of the partner.", none},
      // A legal move at a moment nobody waits for it.
      {"4344", "Move message '4344' came while no move of the partner was awaited.", [] { G().MyTurn = 1; }},
      {"4344", "Move message '4344' came while no move of the partner was awaited.", [] { G().NetworkGame = 0; }},
  };

  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  Form().StatusBar1->SetPanelText(0, QStringLiteral("Waiting for oponent move "));
  Screen.SetScreenCursor(crPlayBusy);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    G().MyTurn = 0;
    G().NetworkGame = 1;
    c.setUp();
    const Byte turn = G().MyTurn;
    const Byte network = G().NetworkGame;
    const TBoard before = G().Board;
    const QImage window = Form().PaintBox1->KeptImage().copy();
    boxes.boxes.clear();
    client.Send(c.bytes);
    ASSERT_TRUE(WaitFor([&] { return !boxes.boxes.empty(); }));
    Settle();
    EXPECT_EQ(boxes.Texts(), QStringList{c.box});
    EXPECT_EQ(G().MyTurn, turn);
    EXPECT_EQ(G().NetworkGame, network);
    EXPECT_EQ(G().Board, before);
    EXPECT_EQ(Form().PaintBox1->KeptImage(), window);
    EXPECT_EQ(Panel(), QStringLiteral("Waiting for oponent move "));
    EXPECT_EQ(Screen.ScreenCursor(), crPlayBusy);
  }

  // The connection and the game go on.
  G().MyTurn = 0;
  G().NetworkGame = 1;
  boxes.boxes.clear();
  client.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

// A partner sending garbage without pause while the player takes his time
// closing the error box: one box per read, never two open at once, at most
// twenty before the next accepted move, and the game goes on afterwards.
TEST_F(NetTest, FloodOfRefusedMessagesOpensOneBoxAtATime) {
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  const TBoard before = G().Board;

  // Unlike the watcher, this player takes a while to close each box.
  QTimer slowPlayer;
  int mostOpen = 0, closed = 0;
  QElapsedTimer openFor;
  slowPlayer.setInterval(5);
  QObject::connect(&slowPlayer, &QTimer::timeout, [&] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++open;
    mostOpen = std::max(mostOpen, open);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (!openFor.isValid()) openFor.start();
    if (openFor.elapsed() < 150) {
      client.Send(QByteArray(40, 'x'));  // the partner goes on while the box is open
      return;
    }
    openFor.invalidate();
    ++closed;
    box->done(QMessageBox::Ok);
  });
  boxes.Stop();
  slowPlayer.start();

  for (int burst = 0; burst < 30; ++burst) {
    client.Send(QByteArray(400, 'x'));
    QTest::qWait(20);
  }
  ASSERT_TRUE(WaitFor([&] { return closed >= 1 && !QApplication::activeModalWidget(); }));
  Settle();
  EXPECT_EQ(mostOpen, 1);
  EXPECT_GE(closed, 2);
  EXPECT_LE(closed, 20);
  EXPECT_EQ(G().Board, before);
  EXPECT_EQ(G().MyTurn, 0);

  client.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; }));
  EXPECT_EQ(G().Board[5][5], -1);
}

// --- Partners coming and going ----------------------------------------------

TEST_F(NetTest, PartnerLeavesAndANewOneJoins) {
  ClientCopy first(QHostAddress::LocalHost);
  ServerWaitingForPartner(first);
  ASSERT_FALSE(HasFatalFailure());
  // Half a message, then the first partner goes.
  first.Send("43");
  Settle();
  first.Leave();
  ASSERT_TRUE(WaitFor([&] { return Panel() == QLatin1String("We lost Connection!!"); })) << Str(Panel());
  EXPECT_TRUE(Form().ServerSocket1->Active());

  ClientCopy second(QHostAddress(QStringLiteral("127.0.0.2")));
  Join(second);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Form().ServerSocket1->ActiveConnections(), 1);
  // The new partner's bytes do not join the old partner's half message.
  second.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
  LocalMove(4, 4, 4, 5);
  ASSERT_TRUE(WaitFor([&] { return second.received == "4445"; })) << second.received.toStdString();
}

TEST_F(NetTest, ExitClosesTheServersConnections) {
  ClientCopy client(QHostAddress::LocalHost);
  StartServer();
  ASSERT_FALSE(HasFatalFailure());
  Join(client);
  ASSERT_FALSE(HasFatalFailure());
  Form().Exit1->Click();
  EXPECT_TRUE(WaitFor([&] {
    return client.main.state() == QAbstractSocket::UnconnectedState &&
           client.Back()->state() == QAbstractSocket::UnconnectedState;
  }));
  EXPECT_FALSE(Form().ServerSocket1->Active());
  EXPECT_FALSE(Form().ClientSocket2->Active());
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

// --- Client role ------------------------------------------------------------

TEST_F(NetTest, CancelledAddressQueryTouchesNoSocketButStartsTheGame) {
  PutMidGame(G().Board);
  G().MyTurn = 1;
  boxes.answer.reset();
  Form().Hostu1->Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].input);
  EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Adress"));
  EXPECT_EQ(boxes.boxes[0].label, QStringLiteral("IP"));
  EXPECT_EQ(boxes.boxes[0].value, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Panel(), QStringLiteral("Connect to Server"));
  EXPECT_TRUE(Form().ClientSocket1->Host().isEmpty());
  EXPECT_FALSE(Form().ServerSocket2->Active());
  EXPECT_EQ(G().IsClient, 1);
  EXPECT_EQ(G().NetworkGame, 1);
  EXPECT_EQ(G().MyTurn, 0);
  SetupBoard(G().Board);
  const TBoard start = G().Board;
  PutMidGame(G().Board);
  Form().Hostu1->Click();
  EXPECT_EQ(G().Board, start);
  // With no connection a local move goes nowhere, and nothing is reported.
  boxes.boxes.clear();
  Form().Partner->SendMove({4, 3, 4, 4});
  Settle();
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

TEST_F(NetTest, ClientConnectsAndMovesCrossBothWays) {
  AnnouncementRecorder heard;
  ServerCopy server;
  ConnectTo(server);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Form().ClientSocket1->Host(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(G().IsClient, 1);
  EXPECT_EQ(G().MyTurn, 0);

  // The server's first move, then ours on the back channel, then its reply.
  server.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][6], 0);
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_EQ(Panel(), QStringLiteral("Youre move, make it!"));
  ExpectDrawnAsRepaint({5, 6}, {5, 5});

  LocalMove(3, 3, 3, 4);
  ASSERT_TRUE(WaitFor([&] { return server.received == "3334"; })) << server.received.toStdString();
  server.Send("4454");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][5], 0);
  EXPECT_EQ(G().Board[4][5], -1);
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
  EXPECT_EQ(heard.Texts(), (QStringList{QStringLiteral("Connecting...."), QStringLiteral("Connected!!"),
                                        QStringLiteral("Partner: 5 6 to 5 5"), QStringLiteral("Partner: 5 5 to 4 5")}));
}

TEST_F(NetTest, ClientSeesTheServerLeave) {
  ServerCopy server;
  ConnectTo(server);
  ASSERT_FALSE(HasFatalFailure());
  server.Main()->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return Panel() == QLatin1String("Disconnect"); })) << Str(Panel());
  EXPECT_FALSE(Form().ClientSocket1->Active());
  EXPECT_TRUE(Form().ServerSocket2->Active());
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

TEST_F(NetTest, ConnectingAgainReplacesTheMainChannel) {
  ServerCopy server;
  ConnectTo(server);
  ASSERT_FALSE(HasFatalFailure());
  QTcpSocket* first = server.Main();
  Form().Hostu1->Click();
  ASSERT_TRUE(WaitFor([&] { return server.mains.size() == 2 && Panel() == QLatin1String("Connected!!"); }))
      << Str(Panel()) << "; boxes: " << Boxes();
  EXPECT_TRUE(WaitFor([&] { return first->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(Form().ServerSocket2->Active());
  // The server's moves now come on the new main channel.
  server.Send("4344");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(G().Board[5][5], -1);
  ASSERT_EQ(boxes.boxes.size(), 1u) << Boxes();  // the address dialog
}

TEST_F(NetTest, ExitClosesTheClientsConnections) {
  ServerCopy server;
  ConnectTo(server);
  ASSERT_FALSE(HasFatalFailure());
  Form().Exit1->Click();
  EXPECT_EQ(Panel(), QStringLiteral("Disconnect"));
  EXPECT_TRUE(WaitFor([&] {
    return server.Main()->state() == QAbstractSocket::UnconnectedState &&
           server.back.state() == QAbstractSocket::UnconnectedState;
  }));
  EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
}

TEST_F(NetTest, EmptyAddressStopsConnectToHost) {
  boxes.answer = QString();
  Form().Hostu1->Click();
  ASSERT_EQ(boxes.boxes.size(), 2u) << Boxes();
  EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("No address specified."));
  EXPECT_EQ(Panel(), QStringLiteral("Disconnect"));
  EXPECT_FALSE(Form().ServerSocket2->Active());
  EXPECT_EQ(G().IsClient, 0);
  EXPECT_EQ(G().NetworkGame, 0);
}

TEST_F(NetTest, MainChannelRefusedLaterLeavesTheClientWaiting) {
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, kMainPort)) << "port 1024 is taken by another program";
  }
  boxes.answer = QStringLiteral("127.0.0.1");
  Form().Hostu1->Click();
  ASSERT_TRUE(Form().ServerSocket2->Active()) << "port 1025 is taken by another program: " << Boxes();
  ASSERT_TRUE(WaitFor([&] { return boxes.boxes.size() == 2; })) << Boxes();
  EXPECT_TRUE(boxes.boxes[1].text.startsWith(QLatin1String("Asynchronous socket error"))) << Boxes();
  EXPECT_EQ(Panel(), QStringLiteral("Connecting...."));
  EXPECT_EQ(G().IsClient, 1);
  EXPECT_EQ(G().NetworkGame, 1);
  EXPECT_EQ(G().MyTurn, 0);
}

}  // namespace

// --- the home-corner rule over the network ----------------------------------

// The partner's pieces on (8, 8), in its home corner, and on (5, 5); its step
// (4, 4) -> (4, 5) in its view is (5, 5) -> (5, 4) in ours.
TEST_F(NetTest, PartnerLeavingAPieceAtHomeAfterItsFortiethMoveLoses) {
  struct Case {
    const char* name;
    bool rule;
    int partnerMoves;  // before its move
    QString box;       // empty: the game goes on
  };
  const Case cases[] = {
      {"after its 40th move", true, 39,
       QStringLiteral("Your partner left a piece in their home corner after their 40th move: you win.")},
      {"after its 39th move", true, 38, {}},
      {"the rule unchecked", false, 39, {}},
  };
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (Form().HomeCornerRule1->Checked() != c.rule) Form().HomeCornerRule1->Click();
    ClearBoard(G().Board);
    Put(G().Board, {{4, 4}}, 1);
    Put(G().Board, {{8, 8}, {5, 5}}, -1);
    Form().PaintBox1->Repaint();
    G().OpponentMoveCount = std::uint16_t(c.partnerMoves);
    G().HomeCornerLoser = 0;
    G().MyTurn = 0;
    boxes.boxes.clear();

    client.Send("4445");
    ASSERT_TRUE(WaitFor([&] { return G().Board[5][4] == -1 && (c.box.isEmpty() || !boxes.boxes.empty()); }))
        << Boxes();
    Settle();
    EXPECT_EQ(G().OpponentMoveCount, c.partnerMoves + 1);
    if (c.box.isEmpty()) {
      EXPECT_TRUE(boxes.boxes.empty()) << Boxes();
      EXPECT_EQ(G().MyTurn, 1);
      EXPECT_EQ(Panel(), QStringLiteral("Youre move, make it !"));
      continue;
    }
    EXPECT_EQ(boxes.Texts(), QStringList{c.box});
    EXPECT_EQ(Panel(), QStringLiteral("Home corner rule: you win"));
    EXPECT_EQ(G().MyTurn, 0);
    EXPECT_EQ(G().HomeCornerLoser, -G().MySide);

    // The game is over: a further move of the partner is refused.
    boxes.boxes.clear();
    const TBoard over = G().Board;
    client.Send("4546");
    ASSERT_TRUE(WaitFor([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("Move message '4546' came while no move of the partner was awaited.")});
    EXPECT_EQ(G().Board, over);
  }
  if (!Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
}

// The local player's move that loses by the rule still goes to the partner,
// as four digits like any other.
TEST_F(NetTest, OurMoveThatLosesByTheRuleIsStillSent) {
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  if (!Form().HomeCornerRule1->Checked()) Form().HomeCornerRule1->Click();
  ClearBoard(G().Board);
  Put(G().Board, {{1, 1}, {4, 4}}, 1);
  Put(G().Board, {{8, 8}, {5, 5}}, -1);
  Form().PaintBox1->Repaint();
  G().LocalMoveCount = 39;
  G().MyTurn = 1;
  boxes.boxes.clear();

  for (const QPoint at : {SquareToPixel(4, 4), SquareToPixel(4, 5)})
    QTest::mouseClick(Form().PaintBox1, Qt::LeftButton, Qt::NoModifier, at + QPoint(19, 19));

  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("You left a piece in your home corner after your 40th move: you lose.")});
  ASSERT_TRUE(WaitFor([&] { return client.received == "43444445"; })) << client.received.toStdString();
  EXPECT_EQ(Panel(), QStringLiteral("Home corner rule: you lose"));
  EXPECT_EQ(G().MyTurn, 0);
  EXPECT_EQ(G().Selected, (TSquare{0, 0}));

  // Nothing more is taken from the partner.
  boxes.boxes.clear();
  client.Send("4445");
  ASSERT_TRUE(WaitFor([&] { return !boxes.boxes.empty(); }));
  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("Move message '4445' came while no move of the partner was awaited.")});
  EXPECT_EQ(G().Board[5][5], -1);
  EXPECT_EQ(G().Board[5][4], 0);
}

// The partner's chain slides over our board and ends marked: exactly its
// source, each landing and its target differ from the board without marks,
// and the board is what a full repaint draws.
TEST_F(NetTest, PartnersChainSlidesAndIsMarked) {
  ClientCopy client(QHostAddress::LocalHost);
  ServerWaitingForPartner(client);
  ASSERT_FALSE(HasFatalFailure());
  Form().ShowLastMove1->Click();
  Form().AnimateMoves1->Click();
  // In the partner's view its piece on 1 1 can jump six times to 7 7.
  ClearBoard(G().Board);
  Put(G().Board, {{8, 8}, {6, 7}, {4, 5}, {2, 3}}, -1);
  Put(G().Board, {{7, 8}, {5, 6}, {3, 4}}, 1);
  Form().PaintBox1->Repaint();
  client.Send("1177");
  ASSERT_TRUE(WaitFor([&] { return G().MyTurn == 1; })) << Boxes();
  EXPECT_EQ(Panel(), QStringLiteral("Youre move, make it !")) << "the texts do not wait for the slide";
  ASSERT_TRUE(WaitFor([&] { return !Form1->View->MoveAnimationRunning(); }));
  EXPECT_EQ(G().Board[2][2], -1);

  const QImage marked = Form().PaintBox1->KeptImage().copy();
  Form().PaintBox1->Repaint();
  EXPECT_EQ(Form().PaintBox1->KeptImage(), marked) << "as a full repaint draws it";
  Form().ShowLastMove1->Click();
  const QImage plain = Form().PaintBox1->KeptImage().copy();
  Form().AnimateMoves1->Click();
  EXPECT_FALSE(Form().ShowLastMove1->Checked());
  EXPECT_FALSE(Form().AnimateMoves1->Checked());
  SquareSet differ;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (SquareOf(marked, c, r) != SquareOf(plain, c, r)) differ.insert({c, r});
  EXPECT_EQ(differ, (SquareSet{{8, 8}, {6, 8}, {6, 6}, {4, 6}, {4, 4}, {2, 4}, {2, 2}}));
}
