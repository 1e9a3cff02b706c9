// The menu commands that start a game or choose the computer's strength.
#include "GameState.h"
#include "Unit1.h"

void TForm1::Server1Click(QObject*) {
  IsServer = 1;
  NetworkGame = 1;
  MyTurn = 1;
  MySide = 1;
  Selected = {0, 0};
  SetupBoard();
  // The Board now holds the starting position; show it rather than the
  // previous game's picture.
  PaintBox1->Repaint();
}

void TForm1::Hostu1Click(QObject*) {
  IsClient = 1;
  NetworkGame = 1;
  MyTurn = 0;
  MySide = 1;
  Selected = {0, 0};
  SetupBoard();
  PaintBox1->Repaint();
}

void TForm1::Compom1Click(QObject*) {
  SetupBoard();
  MyTurn = 1;
  MySide = 1;
  NetworkGame = 0;
  Selected = {0, 0};
  PaintBox1->Repaint();
}

void TForm1::Beginner1Click(QObject*) {
  Beginner1->SetChecked(true);
  Advanse1->SetChecked(false);
  Profession1->SetChecked(false);
}

void TForm1::Advanse1Click(QObject*) {
  Beginner1->SetChecked(false);
  Advanse1->SetChecked(true);
  Profession1->SetChecked(false);
}

void TForm1::Profession1Click(QObject*) {
  Beginner1->SetChecked(false);
  Advanse1->SetChecked(false);
  Profession1->SetChecked(true);
}
