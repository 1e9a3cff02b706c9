#include "GameHistory.h"

void TGameHistory::Start(THistoryEntry start) {
  entries_.assign(1, std::move(start));
  current_ = 0;
}

void TGameHistory::Clear() {
  entries_.clear();
  current_ = 0;
}

void TGameHistory::Record(THistoryEntry entry) {
  if (entries_.empty()) return;
  entries_.resize(current_ + 1);
  entries_.push_back(std::move(entry));
  current_ = entries_.size() - 1;
}

// At either end the entry stays where it is: a caller that did not ask
// CanUndo or CanRedo first gets the current entry back, never one outside.
const THistoryEntry& TGameHistory::Undo() {
  if (CanUndo()) --current_;
  return entries_.at(current_);
}

const THistoryEntry& TGameHistory::Redo() {
  if (CanRedo()) ++current_;
  return entries_.at(current_);
}

const THistoryEntry& TGameHistory::GoTo(std::size_t index) {
  if (!entries_.empty()) current_ = index < entries_.size() ? index : entries_.size() - 1;
  return entries_.at(current_);
}
