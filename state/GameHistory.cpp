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

const THistoryEntry& TGameHistory::Undo() { return entries_[--current_]; }
const THistoryEntry& TGameHistory::Redo() { return entries_[++current_]; }

const THistoryEntry& TGameHistory::GoTo(std::size_t index) {
  current_ = index < entries_.size() ? index : entries_.size() - 1;
  return entries_[current_];
}
