/*
 * Answers 32-bit ability reads for definitions, with the name number and the 64-bit types treated
 * apart, and turns the name number into text.
 */
#include "rules/units/CMonsterDef.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

int32_t DefinitionAbil(const CAbilObject& def, int32_t nameNo, uint16_t type, const char* function, int line) {
  if (type == 2030) return nameNo;
  if (type == 512 || type == 513 || type == 2024 || type == 3033) {
    rulelog::VerifyInfo(0, function, line, L" Use GetAbil64(), AbilType[" + std::to_wstring(type) + L"]");
    return 0;
  }
  // The qualified name bypasses virtual dispatch: CMonsterDef::GetAbil calls this function, so a
  // virtual call would recurse.
  return def.CAbilObject::GetAbil(type);
}

int32_t CMonsterDef::GetAbil(uint16_t type) const {
  return DefinitionAbil(*this, m_iNameNo, type, "CMonsterDef::GetAbil", 16);
}

bool MonsterDefName(const CMonsterDef* def, std::wstring& name) {
  return def != nullptr && Kt::TSingleton<CTableDataManager>::Instance().GetDefString(def->GetNameNo(), name);
}
