// Start-up and shut-down of the main window.
#include "BoardView.h"
#include "BuildFacts.h"
#include "GameFlow.h"
#include "NetworkPartner.h"
#include "Screen.h"
#include "Unit1.h"

void TForm1::FormCreate(QObject*) {
  Screen.SetCursorFromFile(crPlayArrow, QString::fromLatin1(ArtworkFile::ArrowCursor));
  Screen.SetCursorFromFile(crPlayBusy, QString::fromLatin1(ArtworkFile::BusyCursor));
  Screen.SetCursorFromFile(crPlayNo, QString::fromLatin1(ArtworkFile::NoEntryCursor));
  setCursor(Screen.CursorFor(crPlayArrow));
  TGame& game = Game();
  game.IsClient = 0;
  game.IsServer = 0;
  View->LoadPictures();
  PaintBox1->SetPicturesAt2x(View->PicturesAt2x());
  SetupBoard(game.Board);
  game.MySide = 1;
  game.NetworkGame = 0;
}

void TForm1::DeactivateSockets() { Partner->Close(); }

// The computer's search stops and every socket is deactivated before anything
// is freed, so no answer and no socket event can reach a handler that would
// use a freed picture or socket.
void TForm1::FormClose(QObject*) {
  Flow->CancelComputer();
  DeactivateSockets();
  View->FinishMoveAnimation();
  View->FreePictures();
}

void TForm1::Exit1Click(QObject*) {
  DeactivateSockets();
  close();
}

void TForm1::PaintBox1Paint(QObject*) { View->PaintBoard(PaintBox1->Canvas()); }
