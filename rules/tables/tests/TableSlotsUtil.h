#pragma once
// Building table contents for the manager tests: tables held outside a
// manager, handed to one through a packet or a dump file.
#include <tuple>

#include "base/text/Stream.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DumpOrder.h"
#include "rules/tables/PacketOrder.h"
#include "testing/Fixture.h"

namespace tabletest {

template <int Pos>
auto& At(DefTableSlots& slots) {
  return std::get<TableSlot<OwnerEntry<Pos>>>(slots).table;
}
template <int Pos>
const auto& At(const DefTableSlots& slots) {
  return std::get<TableSlot<OwnerEntry<Pos>>>(slots).table;
}

inline vtest::Bytes Payload(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

inline vtest::Bytes PacketOf(const DefTableSlots& slots) {
  Kt::Stream stream;
  PushPacketTables(slots, stream);
  return Payload(stream);
}

inline vtest::Bytes MainDumpOf(const DefTableSlots& slots) {
  Kt::Stream stream;
  for (const DumpTable& table : MainDumpTables()) table.push(slots, stream);
  return Payload(stream);
}

inline vtest::Bytes SecondDumpOf(const DefTableSlots& slots) {
  Kt::Stream stream;
  SecondDumpTable().push(slots, stream);
  return Payload(stream);
}

// Replaces the manager's tables with the slots' through a packet.
inline bool Fill(CTableDataManager& manager, const DefTableSlots& slots) {
  Kt::Stream stream;
  PushPacketTables(slots, stream);
  return manager.DataFromPacket(stream);
}

// Calls f with a default entry of every table the packet carries, once each.
template <typename F, typename... Entries>
void ForEachPacketTable(F&& f, TableList<Entries...>) {
  (
      [&] {
        if constexpr (Entries::kSameTableAs == 0) f(Entries{});
      }(),
      ...);
}

template <typename F>
void ForEachPacketTable(F&& f) {
  ForEachPacketTable(f, PacketTables{});
}

}  // namespace tabletest
