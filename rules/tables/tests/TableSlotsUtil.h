#pragma once
// Building table contents for the manager tests: tables held outside a
// manager, handed to one through a packet or a dump file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "base/text/Stream.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DumpOrder.h"
#include "rules/tables/PacketOrder.h"
#include "testing/Fixture.h"

namespace tabletest {

template <int Pos>
auto& At(DefTables& tables) {
  return tables.At<Pos>();
}
template <int Pos>
const auto& At(const DefTables& tables) {
  return tables.At<Pos>();
}

inline vtest::Bytes Payload(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

inline vtest::Bytes PacketOf(const DefTables& tables) {
  Kt::Stream stream;
  PushPacketTables(tables, stream);
  return Payload(stream);
}

inline vtest::Bytes MainDumpOf(const DefTables& tables) {
  Kt::Stream stream;
  for (int slot : MainDumpSlots()) TableOpsOf(slot).push(tables.Slot(slot), stream);
  return Payload(stream);
}

inline vtest::Bytes SecondDumpOf(const DefTables& tables) {
  Kt::Stream stream;
  TableOpsOf(SecondDumpSlot()).push(tables.Slot(SecondDumpSlot()), stream);
  return Payload(stream);
}

// Replaces the manager's tables with the given ones through a packet.
inline bool Fill(CTableDataManager& manager, const DefTables& tables) {
  Kt::Stream stream;
  PushPacketTables(tables, stream);
  manager.DataFromPacket(stream);
  return stream.RemainSize() == 0;
}

// Replaces one table of the manager, keeping its other tables: all of them
// go out as a packet and come back with that table changed.
template <int Pos>
bool SetTable(CTableDataManager& manager, const TableType<Pos>& table) {
  Kt::Stream current;
  manager.DataToPacket(current);
  DefTables tables;
  if (!PopPacketTables(tables, current)) return false;
  tables.At<Pos>() = table;
  return Fill(manager, tables);
}

// The table of a slot in its stream form.
inline vtest::Bytes Pushed(int slot, const void* table) {
  Kt::Stream stream;
  TableOpsOf(slot).push(table, stream);
  return Payload(stream);
}

// The number of rows of a table: the count its stream form begins with.
inline uint32_t RowCount(const vtest::Bytes& pushed) {
  uint32_t count = 0;
  std::memcpy(&count, pushed.data(), sizeof(count));
  return count;
}

// A table of a slot's type, held alone.
class OwnedTable {
 public:
  explicit OwnedTable(int slot) : slot_(slot), table_(TableOpsOf(slot).make()) {}
  ~OwnedTable() { TableOpsOf(slot_).destroy(table_); }
  OwnedTable(const OwnedTable&) = delete;
  OwnedTable& operator=(const OwnedTable&) = delete;

  void* Get() const { return table_; }

 private:
  int slot_;
  void* table_;
};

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

// A success-rate control row: its draw range and the weights of outcomes 0
// onwards (the rest 0).
inline tagTblDefTable042 SuccessRateRow(int32_t total, std::initializer_list<int16_t> weights) {
  tagTblDefTable042 row;
  row.m0 = total;
  int16_t all[10] = {};
  static_assert(sizeof(all) == sizeof(row.m4));
  std::copy(weights.begin(), weights.end(), all);
  std::memcpy(row.m4, all, sizeof(all));
  return row;
}

}  // namespace tabletest
