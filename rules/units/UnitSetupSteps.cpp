/*
 * Copies ability values while a unit is being built, either into its attack record or from a class
 * definition into the unit.
 */
#include "rules/units/UnitSetupSteps.h"

#include <algorithm>
#include <cstdint>

#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "rules/units/UnitDefinitions.h"

void FillAttackEntries(CUnit& unit) {
  SUnitStateRecord& attack = unit.GetStateRecord();
  attack.wEntryCount = static_cast<uint16_t>(std::max(unit.GetAbil(507), 1));
  for (int i = 1; i <= 17; ++i) {
    const int32_t skillNo = unit.GetAbil(static_cast<uint16_t>(10001 + i));
    // A zero ability leaves the entry as it was; nothing is cleared here.
    if (skillNo != 0) attack.kEntries[i] = skillNo;
  }
}

void ApplyClassDefAbils(CUnit& unit, const SClassDefView& def) {
  if (def.pkAbil != nullptr) {
    SAbilIterator it;
    def.pkAbil->FirstAbil(&it);
    while (def.pkAbil->NextAbil(&it)) unit.SetAbil(it.wType, it.iValue, false, false);
  }
  // This must precede the next step, which copies 7001 into 101: with both at 0, a wMaxHP of 500
  // makes both 500.
  if (unit.GetAbil(7001) == 0) unit.SetAbil(7001, def.wMaxHP, false, false);
  if (unit.GetAbil(101) == 0) unit.SetAbil(101, unit.GetAbil(7001), false, false);
}
