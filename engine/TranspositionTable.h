#pragma once
// One slot per key, replaced when the new entry is deeper or from another
// position. The master's threads share one table and write it without locks:
// a slot is two words, the entry and the key mixed with it, so an entry torn
// by two writers at once no longer matches its key and reads as empty.
#include <atomic>
#include <cstdint>
#include <memory>

namespace master {

enum class Bound : std::uint8_t { None, Lower, Upper, Exact };

struct TableEntry {
  std::uint64_t key = 0;
  std::int32_t score = 0;
  std::uint16_t move = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::None;
};

class TranspositionTable {
 public:
  explicit TranspositionTable(int bits)
      : slots_(std::make_unique<Slot[]>(std::size_t{1} << bits)), mask_((std::uint64_t{1} << bits) - 1) {}

  // The entry stored for `key`, if any, into `out`.
  bool Probe(std::uint64_t key, TableEntry& out) const {
    const Slot& slot = slots_[key & mask_];
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.check.load(std::memory_order_relaxed) ^ data) != key) return false;
    out = Unpack(key, data);
    return out.bound != Bound::None;
  }

  void Store(std::uint64_t key, int depth, std::int32_t score, Bound bound, std::uint16_t move) {
    Slot& slot = slots_[key & mask_];
    TableEntry old;
    if (Probe(key, old)) {
      if (old.depth > depth && bound != Bound::Exact) return;
      if (move == 0) move = old.move;
    }
    const std::uint64_t data = Pack({key, score, move, std::int8_t(depth), bound});
    slot.data.store(data, std::memory_order_relaxed);
    slot.check.store(key ^ data, std::memory_order_relaxed);
  }

 private:
  struct Slot {
    std::atomic<std::uint64_t> check{0};  // the key mixed with data; 0 with data 0 is no entry
    std::atomic<std::uint64_t> data{0};
  };

  static std::uint64_t Pack(const TableEntry& e) {
    return std::uint64_t(std::uint32_t(e.score)) | std::uint64_t(e.move) << 32 |
           std::uint64_t(std::uint8_t(e.depth)) << 48 | std::uint64_t(e.bound) << 56;
  }
  static TableEntry Unpack(std::uint64_t key, std::uint64_t data) {
    return {key, std::int32_t(std::uint32_t(data)), std::uint16_t(data >> 32), std::int8_t(std::uint8_t(data >> 48)),
            Bound(std::uint8_t(data >> 56))};
  }

  std::unique_ptr<Slot[]> slots_;  // sized once, before the search starts
  std::uint64_t mask_;
};

}  // namespace master
