#include "rules/tables/DumpOrder.h"

#include "rules/tables/TableIo.h"

namespace {

template <typename Entry>
bool PopSlot(DefTableSlots& tables, Kt::Stream& stream) {
  return PopTable(stream, std::get<TableSlot<Entry>>(tables).table);
}

template <typename Entry>
void PushSlot(const DefTableSlots& tables, Kt::Stream& stream) {
  PushTable(stream, std::get<TableSlot<Entry>>(tables).table);
}

struct DumpOrder {
  std::array<DumpTable, kMainDumpTableCount> main;
  DumpTable second;

  DumpOrder() {
    Place(PacketTables{});
    Place(DumpOnlyTables{});
  }

  template <typename... Entries>
  void Place(TableList<Entries...>) {
    (Place<Entries>(), ...);
  }

  template <typename Entry>
  void Place() {
    if constexpr (Entry::kSameTableAs == 0 && Entry::kDumpPos != kNotInDump) {
      const DumpTable table{&PopSlot<Entry>, &PushSlot<Entry>};
      if constexpr (Entry::kDumpPos == kInTb2) {
        second = table;
      } else {
        static_assert(Entry::kDumpPos >= 1 && Entry::kDumpPos <= kMainDumpTableCount);
        main[Entry::kDumpPos - 1] = table;
      }
    }
  }
};

const DumpOrder& Order() {
  static const DumpOrder order;
  return order;
}

}  // namespace

const std::array<DumpTable, kMainDumpTableCount>& MainDumpTables() { return Order().main; }

const DumpTable& SecondDumpTable() { return Order().second; }
