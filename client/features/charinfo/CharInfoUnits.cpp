/*
 * Finds units and the local player through the current pilot registry; without a registry FindUnit
 * gives null and IsMyPlayer gives false, so callers check only the result and not the registry
 * itself.
 */
#include "client/features/charinfo/CharInfoUnits.h"

#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"

namespace charinfo {

CUnit* FindUnit(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

CUnit* PlayerUnit() { return IPilotRegistry::CurrentPlayerUnit(); }

bool IsMyPlayer(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr && registry->IsMyPlayer(guid);
}

}  // namespace charinfo
