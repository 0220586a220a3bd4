#pragma once
// The functions of a table type, made in the unit of the table's group (only
// the units that fill TableOpsOf include this).
#include <array>

#include "rules/tables/DefTables.h"
#include "rules/tables/TableIo.h"

using TableOpsArray = std::array<TableOps, kSlotCount>;

template <typename Table>
TableOps MakeTableOps() {
  TableOps ops;
  ops.make = []() -> void* { return new Table(); };
  ops.destroy = [](void* table) { delete static_cast<Table*>(table); };
  ops.clear = [](void* table) { static_cast<Table*>(table)->clear(); };
  ops.pop = [](void* table, Kt::Stream& stream) { return PopTable(stream, *static_cast<Table*>(table)); };
  ops.push = [](const void* table, Kt::Stream& stream) { PushTable(stream, *static_cast<const Table*>(table)); };
  return ops;
}

// Fills the functions of the slots First to Last.
template <int First, int Last>
void AddTableOps(TableOpsArray& ops) {
  ForEachSlot<First, Last>([&ops](auto slot) {
    using Entry = SlotEntry<decltype(slot)::value>;
    if constexpr (Entry::kSameTableAs == 0) ops[slot] = MakeTableOps<typename Entry::Type>();
  });
}

// One per group unit.
void AddTableOps001To035(TableOpsArray& ops);
void AddTableOps036To070(TableOpsArray& ops);
void AddTableOps071To105(TableOpsArray& ops);
void AddTableOps106To140(TableOpsArray& ops);
void AddTableOps141To175(TableOpsArray& ops);
void AddTableOps176To210(TableOpsArray& ops);
