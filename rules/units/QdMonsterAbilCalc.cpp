/*
 * Looks a type up in the bag rows, then the definition, or the monster itself when there is no
 * definition, and returns that value unscaled. For types 7000 to 9999 with a multiplier and a rate
 * definition, it also stores a rate and a rated total on the monster, so a lookup changes the
 * unit.
 */
#include "rules/units/QdMonsterAbilCalc.h"

#include "base/util/Saturate.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/CUnit.h"

QdMonsterAbilCalc::QdMonsterAbilCalc(CUnit& monster, const CMonsterDef* def, const int32_t* bagRowNos,
                                     int32_t multiplier, int32_t rateIndex, const CAbilObject* rateDef)
    : m_kMonster(monster),
      m_pkDef(def),
      m_kRows(bagRowNos),
      m_iMultiplier(multiplier),
      m_iRateIndex(rateIndex),
      m_pkRateDef(rateDef) {}

int32_t QdMonsterAbilCalc::GetAbil(uint16_t type) {
  int32_t value = 0;
  if (!m_kRows.Find(type, value)) value = m_pkDef != nullptr ? m_pkDef->GetAbil(type) : m_kMonster.GetAbil(type);
  if (m_iMultiplier == 0 || m_pkRateDef == nullptr || type < 7000 || type > 9999) return value;
  // Any type of a ten shares one group. Type 7001 with value 200, a rate sum of 2500 and
  // multiplier 2 stores rate 5000 in 7002 and 200 + 100 = 300 in 7003.
  const uint16_t tens = static_cast<uint16_t>(type / 10 * 10);
  // Rates and values from the tables: sums, products and conversions saturate.
  const int64_t sum = int64_t{m_pkRateDef->CAbilObject::GetAbil(tens)} +
                      m_pkRateDef->CAbilObject::GetAbil(static_cast<uint16_t>(tens + m_iRateIndex));
  if (sum == 0) return value;
  const int32_t rate = Kt::SaturateToInt32(Kt::SaturateToInt32(sum) * int64_t{m_iMultiplier});
  m_kMonster.SetAbil(static_cast<uint16_t>(tens + 2), rate, false, false);
  const float rated = static_cast<float>(value) * (static_cast<float>(rate) / 10000.0f);
  m_kMonster.SetAbil(static_cast<uint16_t>(tens + 3), Kt::SaturateToInt32(value + int64_t{Kt::SaturateToInt32(rated)}),
                     false, false);
  return value;
}
