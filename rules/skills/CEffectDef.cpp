/*
 * Answers ability lookups for one effect definition: some types come from its own fields or from
 * another ability, and 64-bit types are logged and give 0.
 */
#include "rules/skills/CEffectDef.h"

#include "rules/units/RuleLog.h"

int32_t CEffectDef::GetAbil(uint16_t type) const {
  switch (type) {
    case 2030: return m_iParam;
    case 2022: return m_sType;
    case 7283: return CAbilObject::GetAbil(7281);
    case 7293: return CAbilObject::GetAbil(7231);
    default: break;
  }
  if (Is64BitAbil(type)) {
    rulelog::VerifyInfo(0, "CEffectDef::GetAbil", 740, L"int64");
    return 0;
  }
  return CAbilObject::GetAbil(type);
}

bool CEffectDef::IsAllowedValue(int32_t value) const {
  return value == 0 || m_kAllowedValues.empty() || m_kAllowedValues.count(value) != 0;
}
