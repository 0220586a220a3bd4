/*
 * Builds one shared array of table functions on first use and lets DefTables make and destroy its
 * untyped tables through it, while a compile-time array maps packet positions to slots.
 */
#include "rules/tables/DefTables.h"

#include <utility>

#include "rules/tables/TableOpsFor.h"

namespace {

template <int... Offsets>
constexpr std::array<int, kPacketTableCount + 1> SlotsOfPositions(std::integer_sequence<int, Offsets...>) {
  // The leading 0 fills index 0, so positions from 1 up index the array directly.
  return {0, kSlotOf<Offsets + 1>...};
}

constexpr std::array<int, kPacketTableCount + 1> kSlotsOfPositions =
    SlotsOfPositions(std::make_integer_sequence<int, kPacketTableCount>{});

TableOpsArray MakeAllTableOps() {
  TableOpsArray ops;
  AddTableOps001To035(ops);
  AddTableOps036To070(ops);
  AddTableOps071To105(ops);
  AddTableOps106To140(ops);
  AddTableOps141To175(ops);
  AddTableOps176To210(ops);
  return ops;
}

}  // namespace

const TableOps& TableOpsOf(int slot) {
  static const TableOpsArray ops = MakeAllTableOps();
  return ops.at(slot);
}

int SlotOfPosition(int pos) { return kSlotsOfPositions.at(pos); }

DefTables::DefTables() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (const TableOps& ops = TableOpsOf(slot); ops.make != nullptr) m_tables[slot] = ops.make();
  }
}

DefTables::~DefTables() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A set that was moved from holds only nulls, so its destructor frees nothing and each table
    // is destroyed once.
    if (m_tables[slot] != nullptr) TableOpsOf(slot).destroy(m_tables[slot]);
  }
}

DefTables::DefTables(DefTables&& other) noexcept : m_tables(std::exchange(other.m_tables, {})) {}
