/*
 * Builds the effect definitions from the two tables and answers lookups by effect number. A fault
 * in a row is logged and makes Build return false, but the remaining rows are still read.
 */
#include "rules/skills/CEffectDefMgr.h"

#include <string>

#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

bool CEffectDefMgr::Build(const CONT_ROW& effects, const CONT_ABIL_ROW& effectAbils) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : effects) {
    CEffectDef* def = NewDef();
    def->m_iEffectNo = row.f1[0];
    def->m_iParam = row.f1[1];
    def->m_kText = row.f3;
    def->m_sType = row.f4[0];
    def->m_sInterval = row.f4[1];
    def->m_iDurationTime = row.f6;
    def->m_byFlag = row.f7;
    // ApplyAbil returns nothing, so it reports a 64-bit ability through this flag, which is reset
    // for each effect.
    m_bAbilFault = false;
    for (int32_t abilNo : row.abilRows) {
      // Abilities are applied one at a time so that the message can name the number that was not
      // found.
      const int32_t one[1] = {abilNo};
      if (ApplyAbilRows(*def, one, effectAbils) == 0) continue;
      rulelog::VerifyInfo(1, "CEffectDefMgr::Build", 850,
                          L"Can't Find Abil List Effect[" + std::to_wstring(def->m_iEffectNo) + L"], Abil[" +
                              std::to_wstring(abilNo) + L"]");
      result = false;
    }
    if (m_bAbilFault) result = false;
    // Copied before InsertDef takes the pointer, so the message does not read def afterwards.
    const int32_t effectNo = def->m_iEffectNo;
    if (!InsertDef(tagTBL_KEY<int>(effectNo), def)) {
      rulelog::VerifyInfo(1, "CEffectDefMgr::Build", 860, L"Duplicater EffectID[" + std::to_wstring(effectNo) + L"]");
      result = false;
    }
  }
  return result;
}

void CEffectDefMgr::ApplyAbil(CEffectDef& def, uint16_t type, int32_t value) {
  if (CEffectDef::Is64BitAbil(type)) {
    rulelog::VerifyInfo(1, "CEffectDefMgr::Build", 826, L"Error!!");
    m_bAbilFault = true;
    def.SetAbil64(type, value);
  } else if (type >= 2511 && type <= 2520) {
    // These types fill the allowed list instead of being stored; 0 is left out because
    // IsAllowedValue passes it anyway.
    if (value != 0) def.AddAllowedValue(value);
  } else {
    def.SetAbil(type, value);
  }
}

int32_t CEffectDefMgr::GetAbil(int32_t effectNo, uint16_t type) const {
  const CEffectDef* def = GetDef(effectNo);
  if (def == nullptr) return 0;
  if (CEffectDef::Is64BitAbil(type)) {
    tablelog::Post(tablelog::kInfoLog, 5, "CEffectDefMgr::GetAbil", 886, L"int64" + std::to_wstring(type) + L"]");
  }
  return def->GetAbil(type);
}

int32_t CEffectDefMgr::GetFamilyEffectNo(int32_t effectNo) const {
  const int32_t base = GetAbil(effectNo, 557);
  if (base != 0) return base;
  const int32_t parent = GetAbil(effectNo, 540);
  if (parent != 0) return parent;
  // Without either ability, 1234 gives 1201.
  return effectNo / 100 * 100 + 1;
}
