/*
 * Reports the first GUID the aggro meter returns; without a meter or entries it yields false,
 * leaving out untouched.
 */
#include "rules/units/CUnit.h"
#include "rules/units/QdAggroMeter.h"

namespace {

constexpr uint32_t kAggroTargetCount = 3;

}  // namespace

bool CUnit::GetAggroTarget(Kt::GUID& out) const {
  if (m_pkAggroMeter == nullptr) return false;
  QdAggroMeter::CONT_GUID targets;
  if (m_pkAggroMeter->GetFirstByAggro(targets, kAggroTargetCount) == 0) return false;
  out = targets.front();
  return true;
}
