#include "rules/units/QdObjectUnitDef.h"

#include "rules/units/CMonsterDef.h"

int32_t QdObjectUnitDef::GetAbil(uint16_t type) const {
  return DefinitionAbil(*this, m_iNo, type, "QdObjectUnitDef::GetAbil", 47);
}
