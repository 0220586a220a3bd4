#pragma once
// The equipment-list table grouped by group number, so that the lookups by
// value range and by member item walk only one group's rows. A row holds its
// key, group number, lowest and highest value in its four numbers and the
// items of the set after them (the class as group and the level as value).
// The index keeps copies of the rows, so a refilled table cannot leave it
// pointing at rows that are gone.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "rules/tables/TableNames.h"

class QdEquipListIndex {
 public:
  using CONT_ITEMS = std::set<int32_t>;

  bool Build(const CONT_DEF_EQUIP_LIST& table);
  // The first row of the group, in table key order, that fits; the output
  // is left alone when none does.
  bool FindByRange(int32_t groupNo, int32_t value, CONT_ITEMS& out) const;
  bool FindByMember(int32_t groupNo, int32_t itemNo, CONT_ITEMS& out) const;

 private:
  struct SRow {
    int32_t iMinValue = 0;
    int32_t iMaxValue = 0;
    CONT_ITEMS kItems;
  };

  std::map<int32_t, std::vector<SRow>> m_kGroups;
};
