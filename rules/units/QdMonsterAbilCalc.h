#pragma once
// Answers a monster's base abilities while they are derived: the bag row's
// ability rows first, then the definition; a rate definition adds the rated
// total of a grouped type to the monster on the way.
#include <cstdint>

#include "rules/units/SDefAbilRows.h"

class CAbilObject;
class CMonsterDef;
class CUnit;

class QdMonsterAbilCalc {
 public:
  QdMonsterAbilCalc(CUnit& monster, const CMonsterDef* def, const int32_t* bagRowNos, int32_t multiplier,
                    int32_t rateIndex, const CAbilObject* rateDef);
  int32_t GetAbil(uint16_t type);

 private:
  CUnit& m_kMonster;
  const CMonsterDef* m_pkDef;
  SDefAbilRows m_kRows;
  int32_t m_iMultiplier;
  int32_t m_iRateIndex;
  const CAbilObject* m_pkRateDef;
};
