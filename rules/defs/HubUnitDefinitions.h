#pragma once
// The unit kinds' view of the hub: monster, object-unit, dynamic-rate and
// class definitions looked up in the hub's managers.
#include <cstdint>

#include "rules/units/UnitDefinitions.h"

class QdControlDefMgr;

class HubUnitDefinitions : public IUnitDefinitions {
 public:
  explicit HubUnitDefinitions(const QdControlDefMgr& hub) : m_kHub(hub) {}

  const CMonsterDef* FindMonsterDef(int32_t monsterNo) const override;
  const QdObjectUnitDef* GetObjectUnitDef(int32_t objectNo) const override;
  const CAbilObject* GetDynamicDef(int32_t rateNo) const override;
  bool GetClassDef(int32_t classNo, int16_t level, SClassDefView& out) const override;

 private:
  const QdControlDefMgr& m_kHub;
};
