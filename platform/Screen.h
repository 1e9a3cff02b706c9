#pragma once
// The application's cursor table and its screen cursor, which overrides the
// cursor of every window of the program while set.
#include <QCursor>
#include <QString>
#include <map>

#include "CursorFile.h"

// Screen cursor meaning "no override": every window shows its own cursor.
constexpr int crDefault = 0;
// The program's own cursors, by their index in the table.
constexpr int crPlayArrow = 5;
constexpr int crPlayBusy = 6;
constexpr int crPlayNo = 7;

class TScreen {
 public:
  // A missing or unreadable file removes index from the table; nothing is
  // reported.
  void SetCursorFromFile(int index, const QString& fileName);
  bool HasCursor(int index) const { return table_.count(index) != 0; }

  // The table's cursor, or the standard arrow when index is not in it.
  QCursor CursorFor(int index) const;

  // Sets the application-wide override cursor; crDefault removes it.
  void SetScreenCursor(int index);
  int ScreenCursor() const { return screenCursor_; }

 private:
  // Images, not QCursors: the table is a static that outlives the application.
  std::map<int, TCursorImage> table_;
  int screenCursor_ = crDefault;
};

extern TScreen Screen;
