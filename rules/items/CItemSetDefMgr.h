#pragma once
// Item sets by set number, built from the item-set table and the option
// abilities each set names, with the snapshot of a set's abilities at every
// step of worn members and the set of each member item.
#include <cstdint>
#include <map>
#include <utility>

#include "rules/defs/TDefMgr.h"
#include "rules/items/CItemSetDef.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/TableKeys.h"

class CItemDefMgr;

class CItemSetDefMgr : public TDefMgr<tagTblDefItemSet, tagTBL_DEF_ITEM_OPTION_ABIL, CItemSetDef, tagTBL_KEY<int>,
                                      tagTBL_KEY<int>> {
 public:
  ~CItemSetDefMgr() override;

  // Sets are built only with the item definitions at hand.
  bool Build(const CONT_ROW& /*sets*/, const CONT_ABIL_ROW& /*optionAbils*/) override { return true; }
  // False when any row was faulty; the good rows are loaded all the same.
  bool Build(const CONT_ROW& sets, const CONT_ABIL_ROW& optionAbils, const CItemDefMgr& items);
  void Clear() override;
  using TDefMgr::Swap;
  // Exchanges the steps and the member index as well.
  void Swap(CItemSetDefMgr& other);

  const CItemSetDef* GetDef(int32_t setNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(setNo)); }
  // 0 for an item of no set.
  int32_t GetItemSetNo(int32_t itemNo) const;
  // The snapshot of the largest step not above the count; null below the
  // first step or for an unknown set.
  const CItemSetDef* GetEquipAbil(int32_t setNo, int32_t count) const;
  // The step the set's worn members that the unit can use reach (see
  // CItemSetDef::CountEquipped); null below the first step.
  const CItemSetDef* GetWornStep(const CItemSetDef& def, const CONT_EQUIP_ITEM& equipped, const CUnit* unit,
                                 bool& complete) const;

 private:
  bool ApplyOptionAbils(CItemSetDef& def, int32_t optionAbilNo, const CONT_ABIL_ROW& optionAbils);
  bool AddMembers(CItemSetDef& def, const int32_t (&itemNos)[10], const CItemDefMgr& items);
  void Snapshot(const CItemSetDef& def, int32_t count);

  std::map<std::pair<int32_t, int32_t>, CItemSetDef*> m_kStepDefs;
  std::map<int32_t, int32_t> m_kItemToSet;
};
