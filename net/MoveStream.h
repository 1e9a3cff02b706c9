#pragma once
// TCP delivers a byte stream, not messages: what one read returns may hold
// part of a move message, or several. The stream keeps the bytes of one
// connection and hands out whole four-character messages, oldest first.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t MoveMessageSize = 4;

class TMoveStream {
 public:
  void Append(std::string_view bytes);

  // Takes the oldest whole message out of the stream; false while fewer than
  // four bytes wait, which then stay for the rest to arrive.
  bool Next(std::string& message);

  void Clear();
  std::size_t Pending() const { return bytes_.size() - taken_; }

 private:
  std::string bytes_;
  std::size_t taken_ = 0;  // bytes at the front already handed out
};
