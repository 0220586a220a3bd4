#pragma once
// The monster definitions: number, name text number and abilities of every
// row of the monster table, by monster number.
#include "rules/defs/TDefMgr.h"
#include "rules/tables/TableNames.h"
#include "rules/units/CMonsterDef.h"

class CMonsterDefMgr
    : public TDefMgr<tagTblDefMonster, tagTblDefMonsterAbil, CMonsterDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  ~CMonsterDefMgr() override { Clear(); }

  // With the table manager's definition strings.
  bool Build(const CONT_ROW& monsters, const CONT_ABIL_ROW& abils) override;
  // A row whose name text is missing is dropped; a missing ability row or a
  // repeated number is logged; each makes the result false and the other
  // rows are still built.
  virtual bool Build(const CONT_ROW& monsters, const CONT_ABIL_ROW& abils, const CONT_DEFSTRINGS& strings);
  using TDefMgr::Swap;
  void Swap(CMonsterDefMgr& other) { TDefMgr::Swap(other); }

  const CMonsterDef* GetDef(int32_t monsterNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(monsterNo)); }
};
