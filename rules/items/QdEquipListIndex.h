#pragma once
// The equipment-list table grouped by group number, so that the lookups by
// value range and by member item walk only one group's rows. The index
// points into the table, which must outlive it.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// A row of the equipment-list table: the items of a group for a range of
// values (the class as group and the level as value).
struct tagTblDefEquipList {
  int32_t iGroupNo = 0;
  int32_t iMinValue = 0;
  int32_t iMaxValue = 0;
  std::set<int32_t> kItems;
};
using CONT_DEF_EQUIP_LIST = std::map<int32_t, tagTblDefEquipList>;

class QdEquipListIndex {
 public:
  using CONT_ITEMS = std::set<int32_t>;

  bool Build(const CONT_DEF_EQUIP_LIST& table);
  // The first row of the group, in table key order, that fits; the output
  // is left alone when none does.
  bool FindByRange(int32_t groupNo, int32_t value, CONT_ITEMS& out) const;
  bool FindByMember(int32_t groupNo, int32_t itemNo, CONT_ITEMS& out) const;

 private:
  std::map<int32_t, std::vector<const tagTblDefEquipList*>> m_kGroups;
};
