/*
 * Sets an attacker's counter to 3; an empty GUID only replaces m_kLastAttacker.
 */
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kShownHitAttacker = 3;

}  // namespace

void CUnit::SetLastAttacker(const Kt::GUID& caster) {
  if (caster != Kt::GUID()) m_kAttackers[caster] = kShownHitAttacker;
  m_kLastAttacker = caster;
}
