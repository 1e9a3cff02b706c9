#pragma once
// The positions of a game against the computer, for Undo and Redo: copies of
// the game as the player saw it when it was his to move (or when the game
// ended), with what the status bar said then. Going back puts a copy back as
// it was, so no move ever has to be taken back square by square.
#include <cstddef>
#include <string>
#include <vector>

#include "Game.h"

struct THistoryEntry {
  TGame Game;
  std::string Status;  // status panel 0, UTF-8
  std::string Rating;  // status panel 2, UTF-8
};

class TGameHistory {
 public:
  // A new game: its starting position is the only entry.
  void Start(THistoryEntry start);
  // No game to go back in (none yet, or a network game).
  void Clear();
  // The position after the player's move and the computer's reply, or after
  // a move that ended the game. What was undone before can no longer be redone.
  void Record(THistoryEntry entry);

  bool CanUndo() const { return !entries_.empty() && current_ > 0; }
  bool CanRedo() const { return !entries_.empty() && current_ + 1 < entries_.size(); }
  // Steps back or forward and returns the entry now current; on an empty
  // history they raise std::out_of_range.
  const THistoryEntry& Undo();
  const THistoryEntry& Redo();
  // Goes to entry `index` (0 is the start) and returns it.
  const THistoryEntry& GoTo(std::size_t index);

  const std::vector<THistoryEntry>& Entries() const { return entries_; }
  std::size_t Current() const { return current_; }
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<THistoryEntry> entries_;
  std::size_t current_ = 0;  // the entry on the board; meaningless while empty
};
