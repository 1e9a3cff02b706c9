// The move list beside the board: the game's moves in the record's
// notation, the position on the board highlighted; choosing one shows it.
#include "GameFlow.h"
#include "GameRecord.h"
#include "Settings.h"
#include "Unit1.h"
#include "WindowLayout.h"

namespace {
// How the list names a move: "12. 43-44" for White's, "12... 57-55" for Black's.
QString MoveEntry(std::size_t ply, const TPlayedMove& move, bool localIsWhite) {
  TRecordMove written;
  for (const TSquare& square : move.Path)
    written.Squares.push_back(localIsWhite ? square : TSquare{Byte(9 - square.Column), Byte(9 - square.Row)});
  return QStringLiteral("%1%2 %3")
      .arg(ply / 2 + 1)
      .arg(ply % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."))
      .arg(QString::fromStdString(SquaresText(written.Squares)));
}
}  // namespace

// Unchecked, the window is exactly as it always was; checked, it grows to
// the right for the list, which runs the board's height.
void TForm1::PlaceMoveList() {
  const bool shown = ShowMoveList1->Checked();
  const int width = ClientWidth + (shown ? MoveListWidth + 4 : 0);
  MoveList1->setGeometry(ClientWidth, StripTop, MoveListWidth, StripBottom - StripTop);
  MoveList1->setVisible(shown);
  centralWidget()->setFixedSize(width, ClientHeight - StatusBarHeight);
  setFixedSize(width, ClientHeight + MainMenu1->sizeHint().height());
}

void TForm1::ShowMoveList1Click(QObject*) {
  ShowMoveList1->SetChecked(!ShowMoveList1->Checked());
  SetSettingOn(SettingKey::ShowMoveList, ShowMoveList1->Checked());
  PlaceMoveList();
  FillMoveList();
}

// The line's moves, the start first; the position on the board is the current row.
void TForm1::FillMoveList() {
  if (!ShowMoveList1->Checked()) return;
  const TGame& line = Flow->Line();
  const bool localIsWhite = line.FirstMover == line.MySide;
  const QSignalBlocker quiet(MoveList1);
  MoveList1->clear();
  //: The move list's first row: the position before any move
  MoveList1->addItem(tr("Start"));
  for (std::size_t ply = 0; ply < line.Moves.size(); ++ply)
    MoveList1->addItem(MoveEntry(ply, line.Moves[ply], localIsWhite));
  MoveList1->setCurrentRow(int(Flow->ShownPly()));
  MoveList1->scrollToItem(MoveList1->currentItem());
}

