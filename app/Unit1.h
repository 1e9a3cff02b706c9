#pragma once
// The main window: the widgets and the handlers of their events. It only
// shows the game: the game session and its flow (game/), the board view
// (view/), local input (game/) and the network partner (net/) do the work,
// and each handler whose behaviour lives there is a one-line forward.
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "Board.h"
#include "ClientSocket.h"
#include "MenuItem.h"
#include "PaintBox.h"
#include "ServerSocket.h"
#include "StatusBar.h"

class TBoardView;
class TGameFlow;
class TLocalInput;
class TNetworkPartner;
struct TGame;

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
  // Game records: saved, opened, copied and pasted as text.
  TMenuItem* SaveGame1;
  TMenuItem* OpenGame1;
  QMenu* OpenRecent1;
  TMenuItem* CopyGame1;
  TMenuItem* PasteGame1;
  TMenuItem* ShowMoveList1;
  QListWidget* MoveList1;  // right of the board while Settings > Show Move List is checked

  // The parts that do the work, made with the window.
  std::unique_ptr<TBoardView> View;
  std::unique_ptr<TGameFlow> Flow;
  std::unique_ptr<TLocalInput> Input;
  std::unique_ptr<TNetworkPartner> Partner;
  TGame& Game() const;  // the game the window shows

  void FormCreate(QObject* Sender);
  void FormClose(QObject* Sender);
  void DeactivateSockets();
  void Exit1Click(QObject* Sender);
  void TheRulezzofThisGames1Click(QObject* Sender);
  void About1Click(QObject* Sender);
  void PaintBox1Paint(QObject* Sender);
  void Server1Click(QObject* Sender);
  void Hostu1Click(QObject* Sender);
  void Compom1Click(QObject* Sender);
  void Beginner1Click(QObject* Sender);
  void Advanse1Click(QObject* Sender);
  void Profession1Click(QObject* Sender);
  void Master1Click(QObject* Sender);
  void HomeCornerRule1Click(QObject* Sender);
  void Undo1Click(QObject* Sender);
  void Redo1Click(QObject* Sender);
  void Hint1Click(QObject* Sender);
  void ShowLastMove1Click(QObject* Sender);
  void SaveGame1Click(QObject* Sender);
  void OpenGame1Click(QObject* Sender);
  void CopyGame1Click(QObject* Sender);
  void PasteGame1Click(QObject* Sender);
  void ShowMoveList1Click(QObject* Sender);
  // A record file from the command line, the recent files or a dialog.
  bool OpenGameFile(const QString& path);
  void AnimateMoves1Click(QObject* Sender);
  void PaintBox1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
  void PaintBox1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  bool PaintBox1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift, const QString& Text);
  void PaintBox1Enter(QObject* Sender);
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

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void HelpKeyPressed();  // F1: the help topic of context 1
  void CreateComponents();
  void CreateParts();
  void ConnectEvents();
  void PlaceStripLabels();
  void CheckLevel(TMenuItem* item);  // the level items' one check mark
  void ShowGameChoices();            // the level and rule of the game shown
  void FillRecentMenu();
  void RememberRecent(const QString& path);
  void FillMoveList();
  void PlaceMoveList();  // the window grows right of the board for the list

  // app/DisplayScale.cpp
  void PlaceOnScreen();
  void FitFrameOnScreen();
  void ScreenChanged();
  QPoint placedAt_;
  bool frameFitted_ = false;
};

extern TForm1* Form1;
