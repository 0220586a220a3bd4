/*
 * Sorts the equipment-list rows into per-group vectors in one pass; both lookups then walk a
 * single vector and hand out a copy of the matching row's items. Build has to run before a lookup
 * can find anything.
 */
#include "rules/items/QdEquipListIndex.h"

bool QdEquipListIndex::Build(const CONT_DEF_EQUIP_LIST& table) {
  m_kGroups.clear();
  for (const auto& [key, row] : table) {
    m_kGroups[row.f1[1]].push_back(SRow{row.f1[2], row.f1[3], CONT_ITEMS(row.f5.begin(), row.f5.end())});
  }
  return true;
}

bool QdEquipListIndex::FindByRange(int32_t groupNo, int32_t value, CONT_ITEMS& out) const {
  const auto group = m_kGroups.find(groupNo);
  if (group == m_kGroups.end()) return false;
  for (const SRow& row : group->second) {
    // Both ends count: a row of 10 to 20 takes 10 and 20.
    if (row.iMinValue <= value && value <= row.iMaxValue) {
      out = row.kItems;
      return true;
    }
  }
  return false;
}

bool QdEquipListIndex::FindByMember(int32_t groupNo, int32_t itemNo, CONT_ITEMS& out) const {
  const auto group = m_kGroups.find(groupNo);
  if (group == m_kGroups.end()) return false;
  for (const SRow& row : group->second) {
    if (row.kItems.count(itemNo) != 0) {
      out = row.kItems;
      return true;
    }
  }
  return false;
}
