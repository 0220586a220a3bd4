#pragma once
// Where the unit kinds find the definitions they derive from: monsters,
// object units, classes and ability-rate definitions. The definition managers
// install theirs at start-up; until then every look-up finds nothing.
#include <cstdint>

class CAbilObject;
class CMonsterDef;
class QdObjectUnitDef;

// A class definition as the units read it: its abilities and its base values.
struct SClassDefView {
  const CAbilObject* pkAbil = nullptr;
  uint16_t wMaxHP = 0;     // 7001
  uint16_t wHPRegen = 0;   // 7011
  uint16_t wAbil7191 = 0;  // 7191
  uint16_t wMaxMP = 0;     // 7021
  uint16_t wMPRegen = 0;   // 7031
  uint16_t wAbil7201 = 0;  // 7201
  uint16_t wAbil7081 = 0;  // 7081
};

class IUnitDefinitions {
 public:
  virtual ~IUnitDefinitions() = default;
  virtual const CMonsterDef* FindMonsterDef(int32_t monsterNo) const = 0;
  virtual const QdObjectUnitDef* GetObjectUnitDef(int32_t objectNo) const = 0;
  // An ability-rate definition (stored values by type), or null.
  virtual const CAbilObject* GetDynamicDef(int32_t rateNo) const = 0;
  // False when the class has no definition at that level.
  virtual bool GetClassDef(int32_t classNo, int16_t level, SClassDefView& out) const = 0;
};

const IUnitDefinitions& UnitDefinitions();
// Installs the source (null: back to the empty one); the caller keeps it alive.
void SetUnitDefinitions(const IUnitDefinitions* definitions);
