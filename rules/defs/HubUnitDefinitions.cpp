/*
 * Forwards each lookup to the matching manager of the hub and caches nothing, so answers follow
 * the hub's current definitions.
 */
#include "rules/defs/HubUnitDefinitions.h"

#include "rules/defs/QdControlDefMgr.h"

const CMonsterDef* HubUnitDefinitions::FindMonsterDef(int32_t monsterNo) const {
  return m_kHub.GetMonsterDefMgr().GetDef(monsterNo);
}

const QdObjectUnitDef* HubUnitDefinitions::GetObjectUnitDef(int32_t objectNo) const {
  return m_kHub.GetObjectUnitDefMgr().GetDef(objectNo);
}

const CAbilObject* HubUnitDefinitions::GetDynamicDef(int32_t rateNo) const {
  return m_kHub.GetDynamicDefMgr().GetDef(rateNo);
}

bool HubUnitDefinitions::GetClassDef(int32_t classNo, int16_t level, SClassDefView& out) const {
  const CLASS_DEF_BUILT* def = m_kHub.GetClassDefMgr().GetDef(tagTypeValue{classNo, level});
  if (def == nullptr) return false;
  // The view borrows the definition's ability object, so it must not be used after the class
  // definitions are cleared or rebuilt. On a false return out is untouched.
  out.pkAbil = &def->kAbil;
  out.wMaxHP = def->BaseValue(0);
  out.wHPRegen = def->BaseValue(1);
  out.wAbil7191 = def->BaseValue(2);
  out.wMaxMP = def->BaseValue(3);
  out.wMPRegen = def->BaseValue(4);
  out.wAbil7201 = def->BaseValue(5);
  out.wAbil7081 = def->BaseValue(10);
  return true;
}
