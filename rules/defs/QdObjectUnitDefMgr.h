#pragma once
// The object-unit definitions: number, name text number and abilities of
// every row of the object table, by object-unit number.
#include "rules/defs/TDefMgr.h"
#include "rules/tables/TableNames.h"
#include "rules/units/QdObjectUnitDef.h"

class QdObjectUnitDefMgr
    : public TDefMgr<tagTblDefObject, tagTblDefObjectAbil, QdObjectUnitDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  ~QdObjectUnitDefMgr() override { Clear(); }

  // With the table manager's definition strings.
  bool Build(const CONT_ROW& objects, const CONT_ABIL_ROW& abils) override;
  // Names are not checked: the strings are taken and not read. A missing
  // ability row or a repeated number is logged and makes the result false;
  // the other rows are still built.
  virtual bool Build(const CONT_ROW& objects, const CONT_ABIL_ROW& abils, const CONT_DEFSTRINGS& strings);
  using TDefMgr::Swap;
  void Swap(QdObjectUnitDefMgr& other) { TDefMgr::Swap(other); }

  const QdObjectUnitDef* GetDef(int32_t objectNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(objectNo)); }
};
