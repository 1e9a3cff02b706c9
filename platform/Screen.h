#pragma once
// The application's cursor table and its screen cursor, which overrides the
// cursor of every window of the program while set.
#include <QCursor>
#include <QString>
#include <map>
#include <optional>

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
  // reported. A readable "X@2x.cur" beside "X.cur" serves screens of more
  // than one device pixel per logical pixel.
  void SetCursorFromFile(int index, const QString& fileName);
  bool HasCursor(int index) const { return table_.count(index) != 0; }

  // The table's cursor, or the standard arrow when index is not in it, at
  // the size the screen needs and with its hot spot on the same place.
  QCursor CursorFor(int index) const;

  // The device pixel ratio of the program's screen, which the cursors are
  // made for; a screen cursor already set is made again.
  void SetDevicePixelRatio(qreal ratio);
  qreal DevicePixelRatio() const { return ratio_; }

  // Sets the application-wide override cursor; crDefault removes it.
  void SetScreenCursor(int index);
  int ScreenCursor() const { return screenCursor_; }

 private:
  struct Entry {
    TCursorImage at1x;
    std::optional<TCursorImage> at2x;
  };
  // Images, not QCursors: the table is a static that outlives the application.
  std::map<int, Entry> table_;
  int screenCursor_ = crDefault;
  qreal ratio_ = 1;
};

extern TScreen Screen;
