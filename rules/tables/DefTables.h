#pragma once
// The storage of the definition tables: one table per slot, made, emptied,
// read and written through functions that each table defines once, in the
// unit of its group, so that no unit instantiates every table type at once.
// Slots 1 to 208 are the positions of the packet order (a table the packet
// carries twice lives in the slot of its first position); the tables only
// "TB.BIN" holds follow them.
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "rules/tables/TableIndex.h"

namespace Kt {
class Stream;
}

constexpr int kPacketTableCount = 208;
constexpr int kFirstDumpOnlySlot = kPacketTableCount + 1;
constexpr int kSlotCount = kFirstDumpOnlySlot + 2;

// What can be done to the table of a slot without knowing its type.
struct TableOps {
  void* (*make)() = nullptr;
  void (*destroy)(void* table) = nullptr;
  void (*clear)(void* table) = nullptr;
  // Adds a table's rows from the stream; false, with the table and the read
  // position as they were, when the bytes do not hold a whole table.
  bool (*pop)(void* table, Kt::Stream& stream) = nullptr;
  void (*push)(const void* table, Kt::Stream& stream) = nullptr;
};

// The functions of a slot's table; all null for a slot that holds no table of
// its own (slot 0 and the second position of a table carried twice).
const TableOps& TableOpsOf(int slot);
// The slot holding the table at a packet position.
int SlotOfPosition(int pos);

namespace deftables {

template <int DumpPos, typename List>
struct FindDumpOnly;
template <int DumpPos, typename First, typename... Rest>
struct FindDumpOnly<DumpPos, TableList<First, Rest...>>
    : std::conditional_t<First::kDumpPos == DumpPos, TableEntryOf<First>, FindDumpOnly<DumpPos, TableList<Rest...>>> {
};

template <int Slot, typename List, int Index = kFirstDumpOnlySlot>
struct DumpOnlyAtSlot;
template <int Slot, typename First, typename... Rest, int Index>
struct DumpOnlyAtSlot<Slot, TableList<First, Rest...>, Index>
    : std::conditional_t<Slot == Index, TableEntryOf<First>, DumpOnlyAtSlot<Slot, TableList<Rest...>, Index + 1>> {};

template <int Slot, bool DumpOnly = (Slot >= kFirstDumpOnlySlot)>
struct SlotEntry : TableEntryOf<TableAt<Slot>> {};
template <int Slot>
struct SlotEntry<Slot, true> : DumpOnlyAtSlot<Slot, DumpOnlyTables> {};

// The slot of the one table of type T; 0 when no table or several have it.
template <typename T, typename... Entries>
constexpr int SlotOfType(TableList<Entries...>, int firstSlot) {
  int slot = 0, found = 0, index = firstSlot;
  (
      [&] {
        if (Entries::kSameTableAs == 0 && std::is_same_v<typename Entries::Type, T>) {
          slot = index;
          ++found;
        }
        ++index;
      }(),
      ...);
  return found == 1 ? slot : 0;
}

template <int First, typename F, int... Offsets>
void ForEachSlot(F& f, std::integer_sequence<int, Offsets...>) {
  (f(std::integral_constant<int, First + Offsets>{}), ...);
}

}  // namespace deftables

// The entry of the table a slot holds.
template <int Slot>
using SlotEntry = typename deftables::SlotEntry<Slot>::Entry;

template <int DumpPos>
using DumpOnlyEntry = typename deftables::FindDumpOnly<DumpPos, DumpOnlyTables>::Entry;

template <int Pos>
using TableType = typename TableAt<Pos>::Type;

// Calls f with std::integral_constant<int, Slot> for each slot from First to
// Last.
template <int First, int Last, typename F>
void ForEachSlot(F&& f) {
  deftables::ForEachSlot<First>(f, std::make_integer_sequence<int, Last - First + 1>{});
}

template <int Pos>
constexpr int kSlotOf = TableAt<Pos>::kSameTableAs == 0 ? Pos : TableAt<Pos>::kSameTableAs;

// The slot of the one table of type T; 0 when no table or several have it.
template <typename T>
constexpr int kSlotOfType = [] {
  const int packet = deftables::SlotOfType<T>(PacketTables{}, 1);
  const int dumpOnly = deftables::SlotOfType<T>(DumpOnlyTables{}, kFirstDumpOnlySlot);
  return packet != 0 && dumpOnly != 0 ? 0 : packet + dumpOnly;
}();

class DefTables {
 public:
  DefTables();
  ~DefTables();
  DefTables(DefTables&& other) noexcept;
  DefTables(const DefTables&) = delete;
  DefTables& operator=(const DefTables&) = delete;
  DefTables& operator=(DefTables&&) = delete;

  // The table at a packet position.
  template <int Pos>
  TableType<Pos>& At() {
    return *static_cast<TableType<Pos>*>(m_tables[kSlotOf<Pos>]);
  }
  template <int Pos>
  const TableType<Pos>& At() const {
    return *static_cast<const TableType<Pos>*>(m_tables[kSlotOf<Pos>]);
  }
  // The table of a slot.
  template <int Slot>
  const typename SlotEntry<Slot>::Type& AtSlot() const {
    return *static_cast<const typename SlotEntry<Slot>::Type*>(m_tables[Slot]);
  }

  void* Slot(int slot) { return m_tables[slot]; }
  const void* Slot(int slot) const { return m_tables[slot]; }
  // Exchanges the table of one slot with another set's.
  void SwapSlot(int slot, DefTables& other) { std::swap(m_tables[slot], other.m_tables[slot]); }

 private:
  std::array<void*, kSlotCount> m_tables{};
};
