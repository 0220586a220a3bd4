#include "rules/tables/CTableDataManager.h"

#include "base/memory/CAutoLock.h"
#include "rules/tables/TablePositions.h"

void CTableDataManager::Clear(bool) {
  Kt::CAutoLock lock(m_kLock, true);
  m_bFilledFromPacket = false;
  std::apply(
      [](auto&... slots) {
        auto clear = [](auto& slot) {
          using Entry = typename std::remove_reference_t<decltype(slot)>::Entry;
          if (!tablepos::Contains(tablepos::kKeptByClear, Entry::kPos)) slot.table.clear();
        };
        (clear(slots), ...);
      },
      m_tables);
}

void CTableDataManager::Swap(CTableDataManager& other) {
  Kt::CAutoLock lock(m_kLock, true);
  std::apply(
      [&other](auto&... slots) {
        auto swap = [&other](auto& slot) {
          using Slot = std::remove_reference_t<decltype(slot)>;
          using Entry = typename Slot::Entry;
          if (Entry::kPos == 0 || tablepos::Contains(tablepos::kKeptBySwap, Entry::kPos)) return;
          slot.table.swap(std::get<Slot>(other.m_tables).table);
        };
        (swap(slots), ...);
      },
      m_tables);
}

bool CTableDataManager::GetDefString(int number, std::wstring& out) const {
  const auto& strings = Table<tablepos::kDefStrings>();
  const auto found = strings.find(tagTBL_KEY<int>(number));
  if (found == strings.end()) return false;
  out = found->second.text;
  return true;
}
