#include "MoveStream.h"

void TMoveStream::Append(std::string_view bytes) {
  // Drop what was handed out before growing, so a long burst costs linear time.
  bytes_.erase(0, taken_);
  taken_ = 0;
  bytes_.append(bytes);
}

bool TMoveStream::Next(std::string& message) {
  if (Pending() < MoveMessageSize) return false;
  message.assign(bytes_, taken_, MoveMessageSize);
  taken_ += MoveMessageSize;
  return true;
}

void TMoveStream::Clear() {
  bytes_.clear();
  taken_ = 0;
}
