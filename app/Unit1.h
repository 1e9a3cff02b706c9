#pragma once
// The main window. Its handlers are defined in the folder that owns their
// behaviour: app/ (start-up, shut-down, help, About), view/-backed painting in
// app/, game/ (commands, local input, the computer's turn), net/ (moves over
// the network and the connection events).
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "Board.h"
#include "ClientSocket.h"
#include "ComputerTurn.h"
#include "Master.h"
#include "MenuItem.h"
#include "PaintBox.h"
#include "ServerSocket.h"
#include "StatusBar.h"

class TMasterThinker;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  TPaintBox* PaintBox1;
  QMenuBar* MainMenu1;
  QMenu* Game1;
  QMenu* Help1;
  TMenuItem* Server1;
  TMenuItem* Hostu1;
  TMenuItem* Compom1;
  TMenuItem* Exit1;
  TMenuItem* TheRulezzofThisGames1;
  TMenuItem* About1;
  TStatusBar* StatusBar1;
  TClientSocket* ClientSocket1;
  TServerSocket* ServerSocket1;
  TClientSocket* ClientSocket2;
  TServerSocket* ServerSocket2;
  QMenu* Difficult1;
  TMenuItem* Beginner1;
  TMenuItem* Advanse1;
  TMenuItem* Profession1;
  QLabel* NoteLabel1;  // beside the board: what the keyboard said last
  QMenu* Move1;         // taking moves back against the computer
  TMenuItem* Undo1;
  TMenuItem* Redo1;
  TMenuItem* Hint1;
  QMenu* Settings1;     // the player's choices, remembered between runs
  TMenuItem* ShowLastMove1;
  TMenuItem* AnimateMoves1;
  TMenuItem* HomeCornerRule1;
  TMenuItem* Master1;
  QLabel* MoveCountLabel1;  // beside the board, under the notes: moves and the home-corner warning

  // app/
  void FormCreate(QObject* Sender);
  void FormClose(QObject* Sender);
  void DeactivateSockets();
  void Exit1Click(QObject* Sender);
  void TheRulezzofThisGames1Click(QObject* Sender);
  void About1Click(QObject* Sender);
  void PaintBox1Paint(QObject* Sender);

  // game/
  void Server1Click(QObject* Sender);
  void Hostu1Click(QObject* Sender);
  void Compom1Click(QObject* Sender);
  void Beginner1Click(QObject* Sender);
  void Advanse1Click(QObject* Sender);
  void Profession1Click(QObject* Sender);
  void Master1Click(QObject* Sender);
  void HomeCornerRule1Click(QObject* Sender);
  void PaintBox1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
  void PaintBox1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  bool PaintBox1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift, const QString& Text);
  void PaintBox1Enter(QObject* Sender);
  void PlaySquare(TSquare square);  // the steps of a click on `square`
  void ComputerMove();
  void ApplyComputerReply(const TComputerReply& reply);
  void StartNetworkGame(Byte& role, Byte myTurn);
  // After a move of `side`: whether it lost by the home-corner rule, told.
  bool JudgeHomeCornerRule(ShortInt side);
  void StartMoveCount();
  void ShowMoveCount();
  void StartMasterTurn();
  void CancelMasterTurn();  // a search still running is stopped and its answer dropped
  void ApplyMasterReply(const TMasterReply& reply);
  // game/MoveHistory.cpp
  void Undo1Click(QObject* Sender);
  void Redo1Click(QObject* Sender);
  // game/Hint.cpp
  void Hint1Click(QObject* Sender);
  bool HintMayAct() const;
  void ShowHint(const TMasterReply& reply);
  void ForgetHint();  // a hint being searched is dropped, a hint shown is taken away
  void UpdateMoveMenu();  // Undo and Redo enabled exactly when they can act
  void StartGameHistory();  // a game against the computer starts
  void RecordGamePosition(bool replied);  // the player may move again, or the game ended
  // game/MoveDisplay.cpp
  void ShowLastMove1Click(QObject* Sender);
  void AnimateMoves1Click(QObject* Sender);
  // The computer's or the partner's move, already on the Board, drawn on the
  // window: at once or sliding, then marked.
  void ShowOpponentMove(TSquare from, TSquare to);

  // net/
  void SendMove(int fromColumn, int fromRow, int toColumn, int toRow);
  void ClientSocket1Read(QObject* Sender, TCustomWinSocket* Socket);
  void ClientSocket2Read(QObject* Sender, TCustomWinSocket* Socket);
  void ClientSocket1Connecting(QObject* Sender, TCustomWinSocket* Socket);
  void ClientSocket1Connect(QObject* Sender, TCustomWinSocket* Socket);
  void ClientSocket1Disconnect(QObject* Sender, TCustomWinSocket* Socket);
  void ServerSocket1Listen(QObject* Sender);
  void ServerSocket1ClientConnect(QObject* Sender, TCustomWinSocket* Socket);
  void ServerSocket1ClientDisconnect(QObject* Sender, TCustomWinSocket* Socket);
  void ServerSocket1ClientWrite(QObject* Sender, TCustomWinSocket* Socket);
  void ServerSocket1ClientError(QObject* Sender, TCustomWinSocket* Socket, TErrorEvent ErrorEvent,
                                int& ErrorCode);

  // The note beside the board, a square's two numbers kept on one line.
  void ShowNote(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void HelpKeyPressed();  // F1: the help topic of context 1
  void LeaveKeyboardPlay();  // a click on the board: the keyboard's marks go
  void Say(const QString& text);  // shown beside the board and announced
  void PlayKeySquare(TSquare square);  // a click by key, its outcome told
  void CancelKeyboardMove();           // Escape
  void CreateComponents();
  void ConnectEvents();
  void PlaceStripLabels();

  std::unique_ptr<TMasterThinker> masterThinker_;
  std::unique_ptr<TMasterThinker> hintThinker_;
  bool gameStarted_ = false;  // a game command ran: the move count has a meaning
  int warnedAtMove_ = -1;     // the local move count the warning was last announced at

  // app/DisplayScale.cpp
  void PlaceOnScreen();
  void FitFrameOnScreen();
  void ScreenChanged();
  QPoint placedAt_;
  bool frameFitted_ = false;
};

extern TForm1* Form1;
