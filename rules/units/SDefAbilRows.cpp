/*
 * Searches table 21 of the table manager afresh on each call, keeping no result between look-ups.
 */
#include "rules/units/SDefAbilRows.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

SDefAbilRows::SDefAbilRows(const int32_t* rowNos) : m_piRowNo(rowNos) {}

bool SDefAbilRows::Find(uint16_t type, int32_t& value) const {
  if (m_piRowNo == nullptr) return false;
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<21>();
  for (int i = 0; i < 10; ++i) {
    const auto found = rows.find(tagTBL_KEY<int>(m_piRowNo[i]));
    // A number without a row is skipped, not taken as an end mark, so later rows still count.
    if (found == rows.end()) continue;
    for (int place = 0; place < 10; ++place) {
      if (static_cast<uint16_t>(found->second.abilType[place]) != type) continue;
      // Written only on a match; otherwise the caller's value stays.
      value = found->second.abilValue[place];
      return true;
    }
  }
  return false;
}
