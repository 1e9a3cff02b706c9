// Mouse events on the board: the local player's moves.
#include "GameState.h"
#include "Unit1.h"

void TForm1::PaintBox1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::PaintBox1MouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
