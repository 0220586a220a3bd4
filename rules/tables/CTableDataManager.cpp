/*
 * Empties and exchanges the definition tables slot by slot, and looks up definition strings by
 * number. Clear goes through all the slots and Swap stops before the dump-only ones; each skips
 * its own list of kept positions.
 */
#include "rules/tables/CTableDataManager.h"

#include <utility>

#include "base/memory/CAutoLock.h"
#include "rules/tables/TablePositions.h"

void CTableDataManager::Clear(bool) {
  Kt::CAutoLock lock(m_kLock, true);
  m_bFilledFromPacket = false;
  m_bLoaded = false;
  // Slot 0 is the mark for a type without a single table of its own, so the tables start at 1.
  for (int slot = 1; slot < kSlotCount; ++slot) {
    const TableOps& ops = TableOpsOf(slot);
    // The kept list counts only below the dump-only slots.
    const bool kept = slot < kFirstDumpOnlySlot && tablepos::Contains(tablepos::kKeptByClear, slot);
    if (ops.clear != nullptr && !kept) ops.clear(m_tables.Slot(slot));
  }
}

void CTableDataManager::Swap(CTableDataManager& other) {
  Kt::CAutoLock lock(m_kLock, true);
  for (int slot = 1; slot < kFirstDumpOnlySlot; ++slot) {
    if (!tablepos::Contains(tablepos::kKeptBySwap, slot)) m_tables.SwapSlot(slot, other.m_tables);
  }
  std::swap(m_bLoaded, other.m_bLoaded);
}

bool CTableDataManager::GetDefString(int number, std::wstring& out) const {
  const auto& strings = Table<tablepos::kDefStrings>();
  const auto found = strings.find(tagTBL_KEY<int>(number));
  if (found == strings.end()) return false;
  out = found->second.text;
  return true;
}
