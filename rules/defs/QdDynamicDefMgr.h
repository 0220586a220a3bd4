#pragma once
// The dynamic ability-rate definitions by bag number: each bag's rates
// summed over the ability rows it names.
#include "rules/defs/QdAddAbilRateDef.h"
#include "rules/defs/TDefMgr.h"
#include "rules/tables/TableNames.h"

class QdDynamicDefMgr : public TDefMgr<tagTblDefDynamicAbilRateBag, tagTblDefDynamicAbilRateAbil, QdAddAbilRateDef,
                                       tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  ~QdDynamicDefMgr() override { Clear(); }

  bool Build(const CONT_ROW& bags, const CONT_ABIL_ROW& abils) override { return Build(&bags, &abils); }
  // Without either table: true and nothing changed. Missing ability rows
  // and repeated bag numbers (the first row wins) are silent; false only
  // when no definition could be had.
  virtual bool Build(const CONT_ROW* bags, const CONT_ABIL_ROW* abils);

  const QdAddAbilRateDef* GetDef(int32_t bagNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(bagNo)); }
};
