/*
 * Tests an event as an "or" of "ands"; with no groups at all it never holds.
 */
#include "rules/npc/SNpcEvent.h"

bool SNpcEvent::Holds(CUnit* unit) const {
  for (const CONT_CONDITION& group : kGroups) {
    bool all = true;
    for (const auto& condition : group) {
      if (!condition->Check(unit)) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}
