/*
 * Inverts the slot entries at compile time: each slot writes its number at the dump position its
 * entry names, and the two getters return the finished result.
 */
#include "rules/tables/DumpOrder.h"

#include <utility>

namespace {

struct DumpSlots {
  std::array<int, kMainDumpTableCount> main{};
  int second = 0;
};

template <int Slot>
constexpr void Place(DumpSlots& slots) {
  using Entry = SlotEntry<Slot>;
  if constexpr (Entry::kSameTableAs == 0 && Entry::kDumpPos != kNotInDump) {
    if constexpr (Entry::kDumpPos == kInTb2) {
      slots.second = Slot;
    } else {
      static_assert(Entry::kDumpPos >= 1 && Entry::kDumpPos <= kMainDumpTableCount);
      // Dump positions count from 1: position 1 goes to main[0], position 145 to main[144].
      slots.main[Entry::kDumpPos - 1] = Slot;
    }
  }
}

template <int... Offsets>
constexpr DumpSlots MakeDumpSlots(std::integer_sequence<int, Offsets...>) {
  DumpSlots slots;
  (Place<Offsets + 1>(slots), ...);
  return slots;
}

constexpr DumpSlots kDumpSlots = MakeDumpSlots(std::make_integer_sequence<int, kSlotCount - 1>{});

// Slot 0 holds no table, so a 0 left here means that no slot claimed the position.
constexpr bool EveryDumpPositionHeld() {
  for (int slot : kDumpSlots.main) {
    if (slot == 0) return false;
  }
  return kDumpSlots.second != 0;
}
static_assert(EveryDumpPositionHeld(), "a position of a dump file holds no table");

}  // namespace

const std::array<int, kMainDumpTableCount>& MainDumpSlots() { return kDumpSlots.main; }

int SecondDumpSlot() { return kDumpSlots.second; }
