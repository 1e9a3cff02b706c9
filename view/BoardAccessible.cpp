/*
 * Gives the board's paint box an accessible interface made of one table and 64 square cells, and
 * sends events when focus or names change. DescribeBoard stores the view on the box and installs
 * the factory; when Qt later asks for the box's interface, the factory reads the view back and
 * builds the table. Cells are created on first request and read the view and its game live, so no
 * position is copied into them. The table does keep the last known square names, and each drawing
 * step compares against these to find what to announce.
 */
#include "BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>

#include "BoardView.h"
#include "Game.h"
#include "SquareWords.h"

namespace {

constexpr int Size = 8;

// The paint box names the view it shows, so the factory finds it.
constexpr char ViewProperty[] = "vantrelBoardView";

TBoardView* ViewOf(const QObject* box) {
  return box ? static_cast<TBoardView*>(box->property(ViewProperty).value<void*>()) : nullptr;
}

// Table row and column are board row and column less one.
int IndexOf(TSquare square) { return (square.Row - 1) * Size + (square.Column - 1); }
// Inverse of IndexOf for 0 to 63, with the column first in TSquare. Index 10 gives column 10 % 8 +
// 1 = 3 and row 10 / 8 + 1 = 2, and IndexOf turns that back into 1 * 8 + 2 = 10.
TSquare SquareAt(int index) { return {Byte(index % Size + 1), Byte(index / Size + 1)}; }

class TBoardTable;

// One square, known by its index alone. It has no QObject of its own, so events about it are sent
// on the paint box with a child index. The QPointer turns null when the box is destroyed, and the
// methods test it before they touch the raw view pointer.
class TSquareCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TSquareCell(TPaintBox* board, TBoardView* view, int index) : board_(board), view_(view), index_(index) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && board_ ? SquareName(*view_, SquareAt(index_)) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  // Screen coordinates, as Qt expects. Column 3, row 2 starts at (89, 241) inside the box; mapping
  // moves that corner and the size stays 38 x 38.
  QRect rect() const override {
    if (!board_) return {};
    const QRect square = SquareRect(SquareAt(index_));
    return QRect(board_->mapToGlobal(square.topLeft()), square.size());
  }

  QAccessible::Role role() const override { return QAccessible::Cell; }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.selected = isSelected();
    if (!board_ || !board_->isVisible()) s.invisible = true;
    s.focused = board_ && board_->hasFocus() && IndexOf(view_->KeyCursor) == index_;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // With two base classes the table-cell part lies at its own address, so the cast must come
    // before the pointer becomes void*.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override {
    return board_ && view_->Game() && view_->Game()->IsSelectedPiece(SquareAt(index_));
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % Size; }
  int rowIndex() const override { return index_ / Size; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  int Index() const { return index_; }

 private:
  QPointer<TPaintBox> board_;
  TBoardView* view_;  // lives as long as the board
  int index_;
};

class TBoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TBoardTable(TPaintBox* board, TBoardView* view) : QAccessibleWidget(board, QAccessible::Table), view_(view) {
    // The starting names are the baseline for ChangedNames: a table just created reports no
    // changes until a square reads differently.
    for (int i = 0; i < Size * Size; ++i) names_[i] = SquareName(*view_, SquareAt(i));
  }

  ~TBoardTable() override {
    // Registering a cell hands it to Qt's accessibility cache, so it is released through its id.
    // Zero marks a square that was never asked for.
    for (QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    // A text set on the widget itself wins over the built-in name and description.
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) return own;
    //: Screen-reader name of the game board
    if (t == QAccessible::Name) return QCoreApplication::translate("SquareWords", "Board");
    if (t == QAccessible::Description)
      return QCoreApplication::translate("SquareWords",
                                         "8 by 8 squares: columns 1 to 8 from the left, rows 1 to 8 from the bottom");
    return own;
  }

  int childCount() const override { return Size * Size; }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Size * Size) return nullptr;
    // Later calls find the stored id, so a square keeps the same interface for the life of the
    // table. The array is mutable because this const method fills it.
    if (ids_[index] == 0)
      ids_[index] = QAccessible::registerAccessibleInterface(
          new TSquareCell(static_cast<TPaintBox*>(widget()), view_, index));
    return QAccessible::accessibleInterface(ids_[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || child->role() != QAccessible::Cell) return -1;
    const auto* cell = dynamic_cast<const TSquareCell*>(child);
    // A cell of another board has a different parent and gives -1.
    return cell && cell->parent() == this ? cell->Index() : -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    // Local pixel (100, 250) gives column 3, row 2, so child 10. A point on the margin gives 0 or
    // 9 and must be rejected before IndexOf.
    const TSquare square = PixelToSquare(at.x(), at.y());
    return OnBoard(square) ? child(IndexOf(square)) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() ? child(IndexOf(view_->KeyCursor)) : nullptr;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The table
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Checking the combined index would not be enough: row 0, column 8 would pass as 8, the first
    // square of the next row.
    if (row < 0 || row >= Size || column < 0 || column >= Size) return nullptr;
    return child(row * Size + column);
  }
  int selectedCellCount() const override { return int(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    const TGame* game = view_->Game();
    // The board test comes first, since column 0, row 0 would yield index -9.
    if (!game || !OnBoard(game->Selected) || !game->IsSelectedPiece(game->Selected)) return {};
    return {child(IndexOf(game->Selected))};
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Size; }
  int rowCount() const override { return Size; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Picking up a piece is a move of the game, not a selection a screen reader
  // may make.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The squares whose names changed since the last call.
  QList<int> ChangedNames() {
    QList<int> changed;
    for (int i = 0; i < Size * Size; ++i) {
      QString name = SquareName(*view_, SquareAt(i));
      if (name != names_[i]) {
        // Storing the new name here means a change is reported once; a second call without a
        // change returns an empty list.
        names_[i] = std::move(name);
        changed << i;
      }
    }
    return changed;
  }

 private:
  TBoardView* view_;
  mutable std::array<QAccessible::Id, Size * Size> ids_{};
  std::array<QString, Size * Size> names_;
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  TBoardView* view = ViewOf(object);
  // Returning null leaves other widgets to Qt's remaining factories.
  if (!view || object != &view->Box()) return nullptr;
  return new TBoardTable(&view->Box(), view);
}

}  // namespace

void DescribeBoard(TBoardView& view) {
  // The static initialiser runs once however many boards are described; the factory tells them
  // apart by their property.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
  TPaintBox& board = view.Box();
  // Stored as void* because ViewOf reads exactly that type back.
  board.setProperty(ViewProperty, QVariant::fromValue(static_cast<void*>(&view)));
  board.OnChange = [&board] { BoardContentChanged(board); };
}

void BoardFocusMoved(TBoardView& view) {
  QAccessibleEvent event(&view.Box(), QAccessible::Focus);
  // The cursor must already stand on its new square when this runs. The child index matches the
  // table's child numbering, so (1, 1) is 0.
  event.setChild(IndexOf(view.KeyCursor));
  QAccessible::updateAccessibility(&event);
}

void BoardContentChanged(TPaintBox& board) {
  // Without an active screen reader the 64 names are not rebuilt at each drawing step. An existing
  // table keeps its old names, so skipped changes show up in the next comparison.
  if (!ViewOf(&board) || !QAccessible::isActive()) return;
  auto* table = dynamic_cast<TBoardTable*>(QAccessible::queryAccessibleInterface(&board));
  if (!table) return;
  for (int index : table->ChangedNames()) {
    QAccessibleEvent event(&board, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
  }
}
