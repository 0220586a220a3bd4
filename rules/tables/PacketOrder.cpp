#include "rules/tables/PacketOrder.h"

#include "rules/tables/TableIo.h"

namespace {

template <typename Entry>
auto& SlotOf(DefTableSlots& tables) {
  return std::get<TableSlot<OwnerEntry<Entry::kPos>>>(tables).table;
}

template <typename Entry>
const auto& SlotOf(const DefTableSlots& tables) {
  return std::get<TableSlot<OwnerEntry<Entry::kPos>>>(tables).table;
}

template <typename... Entries>
void PushAll(const DefTableSlots& tables, Kt::Stream& stream, TableList<Entries...>) {
  (PushTable(stream, SlotOf<Entries>(tables)), ...);
}

template <typename... Entries>
bool PopAll(DefTableSlots& tables, Kt::Stream& stream, TableList<Entries...>) {
  return (PopTable(stream, SlotOf<Entries>(tables)) && ...);
}

}  // namespace

void PushPacketTables(const DefTableSlots& tables, Kt::Stream& stream) { PushAll(tables, stream, PacketTables{}); }

bool PopPacketTables(DefTableSlots& tables, Kt::Stream& stream) { return PopAll(tables, stream, PacketTables{}); }
