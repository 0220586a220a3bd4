#pragma once
// Owns every effect definition, built from the effect table and the effect
// ability table.
#include <cstdint>

#include "rules/defs/TDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"

class CEffectDefMgr
    : public TDefMgr<tagTBL_DEF_EFFECT, tagTBL_DEF_EFFECTABIL, CEffectDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  bool Build(const CONT_ROW& effects, const CONT_ABIL_ROW& effectAbils) override;

  const CEffectDef* GetDef(int32_t effectNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(effectNo)); }
  int32_t GetAbil(int32_t effectNo, uint16_t type) const;
  // Ability 557, else 540, else level 1 of the number's line.
  int32_t GetFamilyEffectNo(int32_t effectNo) const;

 protected:
  void ApplyAbil(CEffectDef& def, uint16_t type, int32_t value) override;

 private:
  bool m_bAbilFault = false;
};
