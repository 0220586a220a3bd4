#pragma once
// One item set: its member item numbers and every ability the set grants.
// The abilities of a step (a number of members worn) are snapshots kept by
// the set manager.
#include <cstdint>
#include <map>
#include <set>

#include "rules/items/QdItemWrapper.h"
#include "rules/units/CAbilObject.h"

class CUnit;

// Worn items by item number, one per number.
using CONT_EQUIP_ITEM = std::map<int32_t, QdItemWrapper>;

class CItemSetDef : public CAbilObject {
 public:
  int32_t GetSetNo() const { return m_iSetNo; }
  void SetSetNo(int32_t setNo) { m_iSetNo = setNo; }
  int32_t GetNameNo() const { return m_iNameNo; }
  void SetNameNo(int32_t nameNo) { m_iNameNo = nameNo; }
  const std::set<int32_t>& GetMembers() const { return m_kMembers; }
  void AddMember(int32_t itemNo) { m_kMembers.insert(itemNo); }

  // The members worn and usable by the unit; complete when all of them are.
  int32_t CountEquipped(const CONT_EQUIP_ITEM& equipped, const CUnit* unit, bool& complete) const;

 private:
  int32_t m_iSetNo = 0;
  int32_t m_iNameNo = 0;
  std::set<int32_t> m_kMembers;
};
