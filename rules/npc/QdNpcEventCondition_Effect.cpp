#include "rules/npc/QdNpcEventCondition_Effect.h"

#include <cstring>

#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"

bool QdNpcEventCondition_Effect::ParseXml(const TiXmlElement* element) {
  return ParseAttributes(element, [this](const char* name, const char* value) {
    if (std::strcmp(name, "EFFECT_NO") == 0) {
      m_iEffectNo = SafeAtoi(value);
    } else if (std::strcmp(name, "IS_HAVE") == 0) {
      m_bIsHave = std::strcmp(value, "FALSE") != 0;
    } else {
      return false;
    }
    return true;
  });
}

bool QdNpcEventCondition_Effect::Check(CUnit* unit) const {
  if (unit == nullptr) return false;
  return unit->GetEffect(m_iEffectNo, false) != nullptr ? IsHave() : !IsHave();
}
