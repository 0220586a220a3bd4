/*
 * Walks positions 1 to 208 and calls the untyped push or pop of each position's slot.
 */
#include "rules/tables/PacketOrder.h"

void PushPacketTables(const DefTables& tables, Kt::Stream& stream) {
  for (int pos = 1; pos <= kPacketTableCount; ++pos) {
    const int slot = SlotOfPosition(pos);
    TableOpsOf(slot).push(tables.Slot(slot), stream);
  }
}

bool PopPacketTables(DefTables& tables, Kt::Stream& stream) {
  bool whole = true;
  for (int pos = 1; pos <= kPacketTableCount; ++pos) {
    const int slot = SlotOfPosition(pos);
    // pop stands left of && so that it still runs after an earlier failure.
    whole = TableOpsOf(slot).pop(tables.Slot(slot), stream) && whole;
  }
  return whole;
}
