#include "Unit1.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>

#include "Artwork.h"
#include "BoardAccessible.h"
#include "BoardView.h"
#include "DesignFont.h"
#include "GameFlow.h"
#include "Guard.h"
#include "KeyboardCues.h"
#include "LocalInput.h"
#include "NetworkPartner.h"
#include "Screen.h"
#include "Settings.h"
#include "WindowLayout.h"

TForm1* Form1 = nullptr;


TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  Form1 = this;
  CreateComponents();
  CreateParts();
  ConnectEvents();
  Screen.SetDevicePixelRatio(devicePixelRatioF());
  RunGuarded([this] { FormCreate(this); });
  // Beyond the pictures the board has always been drawn from: their absence
  // changes nothing but that no marks are drawn.
  View->LoadMarkPictures();
  View->ForgetMarks();
  View->ShowLastMoveMarks(PaintBox1->Canvas(), ShowLastMove1->Checked());
  Flow->UpdateMoveMenu();
  FillMoveList();
  // A game against the computer that the last run left unfinished goes on,
  // once the window is up: its box and its announcement need a shown window.
  QTimer::singleShot(0, this, [this] { RunGuarded([this] { Flow->ResumeKeptGame(); }); });
}

TForm1::~TForm1() {
  Flow->CancelComputer();  // no search outlives the window
  Partner.reset();
  Input.reset();
  Flow.reset();
  View.reset();
  if (Form1 == this) Form1 = nullptr;
}

TGame& TForm1::Game() const { return Flow->Game; }

void TForm1::CreateParts() {
  View = std::make_unique<TBoardView>(PaintBox1);
  DescribeBoard(*View);
  TGameWindow window;
  window.View = View.get();
  window.Board = PaintBox1;
  window.Status = StatusBar1;
  window.Note = NoteLabel1;
  window.MoveCount = MoveCountLabel1;
  window.Undo = Undo1;
  window.Redo = Redo1;
  window.Hint = Hint1;
  window.AnimateMoves = AnimateMoves1;
  window.PlaceStrip = [this] { PlaceStripLabels(); };
  Flow = std::make_unique<TGameFlow>(this, std::move(window));
  Flow->GameChanged = [this] {
    ShowGameChoices();
    FillMoveList();
  };
  Flow->Game.HomeCornerRule = HomeCornerRule1->Checked();
  Input = std::make_unique<TLocalInput>(*Flow);
  Partner = std::make_unique<TNetworkPartner>(*Flow, TNetworkSockets{ClientSocket1, ServerSocket1, ClientSocket2,
                                                                      ServerSocket2});
}

void TForm1::CreateComponents() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Vantrel   "));
  setWindowIcon(QIcon(QPixmap::fromImage(WindowIconImage())));
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);

  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ClientHeight - StatusBarHeight);
  PaintBox1 = new TPaintBox(client);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(0, 0, 330, ClientHeight - StatusBarHeight);
  // The board is where the keys play: it has the focus from the start.
  PaintBox1->setFocusPolicy(Qt::StrongFocus);
  PaintBox1->setFocus();
  NoteLabel1 = new QLabel(client);
  NoteLabel1->setObjectName(QStringLiteral("NoteLabel1"));
  NoteLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  NoteLabel1->setWordWrap(true);
  NoteLabel1->setTextFormat(Qt::PlainText);
  NoteLabel1->hide();
  MoveCountLabel1 = new QLabel(client);
  MoveCountLabel1->setObjectName(QStringLiteral("MoveCountLabel1"));
  MoveCountLabel1->setGeometry(StripLeft, StripBottom - MoveCountHeight, StripWidth, MoveCountHeight);
  MoveCountLabel1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  MoveCountLabel1->setWordWrap(true);
  MoveCountLabel1->setTextFormat(Qt::PlainText);
  MoveCountLabel1->hide();
  MoveList1 = new QListWidget(client);
  MoveList1->setObjectName(QStringLiteral("MoveList1"));
  //: Screen-reader name of the list of the game's moves beside the board
  MoveList1->setAccessibleName(tr("Moves"));
  MoveList1->setSelectionMode(QAbstractItemView::SingleSelection);
  MoveList1->hide();
  setCentralWidget(client);

  MainMenu1 = menuBar();
  // Captions carry their own mnemonic (&), which each language chooses anew;
  // nothing finds an item by its caption.
  Game1 = MainMenu1->addMenu(tr("&Game"));
  Server1 = new TMenuItem(tr("Start as &Server"), this);
  Hostu1 = new TMenuItem(tr("&Connect to Host"), this);
  Compom1 = new TMenuItem(tr("&Play with Computer"), this);
  Game1->addAction(Server1);
  Game1->addAction(Hostu1);
  Game1->addAction(Compom1);
  Difficult1 = Game1->addMenu(tr("&level"));
  Beginner1 = new TMenuItem(tr("&beginner "), this);
  Advanse1 = new TMenuItem(tr("&advanced"), this);
  Profession1 = new TMenuItem(tr("&professional"), this);
  Difficult1->addAction(Beginner1);
  Difficult1->addAction(Advanse1);
  Difficult1->addAction(Profession1);
  Master1 = new TMenuItem(tr("&master"), this);
  Difficult1->addAction(Master1);
  Beginner1->SetChecked(true);
  // The game records after the game commands, as desktop games have them.
  Game1->addSeparator();
  OpenGame1 = new TMenuItem(tr("&Open Game..."), this);
  OpenRecent1 = new QMenu(tr("Open &Recent"), this);
  SaveGame1 = new TMenuItem(tr("Sa&ve Game..."), this);
  CopyGame1 = new TMenuItem(tr("Cop&y Game"), this);
  PasteGame1 = new TMenuItem(tr("Pas&te Game"), this);
  OpenGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Game1->addAction(OpenGame1);
  Game1->addMenu(OpenRecent1);
  Game1->addAction(SaveGame1);
  Game1->addAction(CopyGame1);
  Game1->addAction(PasteGame1);
  Exit1 = new TMenuItem(tr("E&xit"), this);
  Game1->addSeparator();
  Game1->addAction(Exit1);
  // The keys desktops use for a new game and for quitting.
  Compom1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Move1 = MainMenu1->addMenu(tr("&Move"));
  Undo1 = new TMenuItem(tr("&Undo"), this);
  Redo1 = new TMenuItem(tr("&Redo"), this);
  Hint1 = new TMenuItem(tr("&Hint"), this);
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  Move1->addAction(Undo1);
  Move1->addAction(Redo1);
  Move1->addAction(Hint1);
  Settings1 = MainMenu1->addMenu(tr("&Settings"));
  ShowLastMove1 = new TMenuItem(tr("Show &Last Move"), this);
  AnimateMoves1 = new TMenuItem(tr("&Animate Moves"), this);
  ShowLastMove1->SetChecked(SettingOn(SettingKey::ShowLastMove, true));
  AnimateMoves1->SetChecked(SettingOn(SettingKey::AnimateMoves, true));
  Settings1->addAction(ShowLastMove1);
  Settings1->addAction(AnimateMoves1);
  HomeCornerRule1 = new TMenuItem(tr("&Home Corner Rule"), this);
  Settings1->addAction(HomeCornerRule1);
  ShowMoveList1 = new TMenuItem(tr("Show &Move List"), this);
  ShowMoveList1->SetChecked(SettingOn(SettingKey::ShowMoveList, false));
  Settings1->addAction(ShowMoveList1);
  HomeCornerRule1->SetChecked(SettingOn(SettingKey::HomeCornerRule, true));
  Help1 = MainMenu1->addMenu(tr("&Help"));
  //: Help menu: opens the help with the rules of the game
  TheRulezzofThisGames1 = new TMenuItem(tr("&Rulezz of this Game"), this);
  About1 = new TMenuItem(tr("&About "), this);
  Help1->addAction(TheRulezzofThisGames1);
  Help1->addAction(About1);
  for (QWidget* menu : {static_cast<QWidget*>(MainMenu1), static_cast<QWidget*>(Game1), static_cast<QWidget*>(OpenRecent1),
                        static_cast<QWidget*>(Difficult1), static_cast<QWidget*>(Move1),
                        static_cast<QWidget*>(Settings1), static_cast<QWidget*>(Help1)})
    UnderlineMnemonicsOnlyAfterAlt(menu);

  StatusBar1 = new TStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(StatusBarHeight);
  setStatusBar(StatusBar1);

  // Their ports are the network partner's to set.
  ClientSocket1 = new TClientSocket(this);
  ServerSocket1 = new TServerSocket(this);
  ClientSocket2 = new TClientSocket(this);
  ServerSocket2 = new TServerSocket(this);

  PlaceStripLabels();
  PlaceMoveList();
  PlaceOnScreen();
}

void TForm1::ConnectEvents() {
  Server1->OnClick = [this] { Server1Click(Server1); };
  Hostu1->OnClick = [this] { Hostu1Click(Hostu1); };
  Compom1->OnClick = [this] { Compom1Click(Compom1); };
  Beginner1->OnClick = [this] { Beginner1Click(Beginner1); };
  Advanse1->OnClick = [this] { Advanse1Click(Advanse1); };
  Profession1->OnClick = [this] { Profession1Click(Profession1); };
  Master1->OnClick = [this] { Master1Click(Master1); };
  HomeCornerRule1->OnClick = [this] { HomeCornerRule1Click(HomeCornerRule1); };
  Exit1->OnClick = [this] { Exit1Click(Exit1); };
  TheRulezzofThisGames1->OnClick = [this] { TheRulezzofThisGames1Click(TheRulezzofThisGames1); };
  About1->OnClick = [this] { About1Click(About1); };
  Undo1->OnClick = [this] { Undo1Click(Undo1); };
  Redo1->OnClick = [this] { Redo1Click(Redo1); };
  Hint1->OnClick = [this] { Hint1Click(Hint1); };
  ShowLastMove1->OnClick = [this] { ShowLastMove1Click(ShowLastMove1); };
  AnimateMoves1->OnClick = [this] { AnimateMoves1Click(AnimateMoves1); };
  SaveGame1->OnClick = [this] { SaveGame1Click(SaveGame1); };
  OpenGame1->OnClick = [this] { OpenGame1Click(OpenGame1); };
  CopyGame1->OnClick = [this] { CopyGame1Click(CopyGame1); };
  PasteGame1->OnClick = [this] { PasteGame1Click(PasteGame1); };
  ShowMoveList1->OnClick = [this] { ShowMoveList1Click(ShowMoveList1); };
  connect(OpenRecent1, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { FillRecentMenu(); }); });
  // Choosing a move, by click or keys, shows its position.
  connect(MoveList1, &QListWidget::currentRowChanged, this, [this](int row) {
    RunGuarded([this, row] {
      if (row >= 0 && std::size_t(row) != Flow->ShownPly()) Flow->ShowPly(std::size_t(row));
    });
  });
  // A command never meets a half-drawn move: a slide still under way ends first.
  for (TMenuItem* item : findChildren<TMenuItem*>())
    item->OnClick = [this, click = item->OnClick] {
      View->FinishMoveAnimation();
      click();
    };
  connect(Move1, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { Flow->UpdateMoveMenu(); }); });

  // The help key belongs to the main window only: the About box and the help
  // window have no help context.
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  helpKey->setContext(Qt::WindowShortcut);
  connect(helpKey, &QShortcut::activated, this, [this] { RunGuarded([this] { HelpKeyPressed(); }); });

  PaintBox1->OnPaint = [this] { PaintBox1Paint(PaintBox1); };
  PaintBox1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    PaintBox1MouseUp(PaintBox1, button, shift, x, y);
  };
  PaintBox1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
    PaintBox1MouseMove(PaintBox1, shift, x, y);
  };
  PaintBox1->OnKeyDown = [this](int key, Qt::KeyboardModifiers shift, const QString& text) {
    return PaintBox1KeyDown(PaintBox1, key, shift, text);
  };
  PaintBox1->OnEnter = [this] { PaintBox1Enter(PaintBox1); };

  ClientSocket1->OnConnecting = [this](QObject* s, TCustomWinSocket* c) { ClientSocket1Connecting(s, c); };
  ClientSocket1->OnConnect = [this](QObject* s, TCustomWinSocket* c) { ClientSocket1Connect(s, c); };
  ClientSocket1->OnDisconnect = [this](QObject* s, TCustomWinSocket* c) { ClientSocket1Disconnect(s, c); };
  ClientSocket1->OnRead = [this](QObject* s, TCustomWinSocket* c) { ClientSocket1Read(s, c); };
  ServerSocket1->OnListen = [this](QObject* s) { ServerSocket1Listen(s); };
  ServerSocket1->OnClientConnect = [this](QObject* s, TCustomWinSocket* c) { ServerSocket1ClientConnect(s, c); };
  ServerSocket1->OnClientDisconnect = [this](QObject* s, TCustomWinSocket* c) {
    ServerSocket1ClientDisconnect(s, c);
  };
  ServerSocket1->OnClientWrite = [this](QObject* s, TCustomWinSocket* c) { ServerSocket1ClientWrite(s, c); };
  ServerSocket1->OnClientError = [this](QObject* s, TCustomWinSocket* c, TErrorEvent e, int& code) {
    ServerSocket1ClientError(s, c, e, code);
  };
  ClientSocket2->OnRead = [this](QObject* s, TCustomWinSocket* c) { ClientSocket2Read(s, c); };
}

// With the rule off the notes have the whole strip, as they always had.
void TForm1::PlaceStripLabels() {
  const int noteBottom = HomeCornerRule1->Checked() ? StripBottom - MoveCountHeight - 4 : StripBottom;
  NoteLabel1->setGeometry(StripLeft, StripTop, StripWidth, noteBottom - StripTop);
}

void TForm1::closeEvent(QCloseEvent* event) {
  RunGuarded([this] { FormClose(this); });
  event->accept();
}
