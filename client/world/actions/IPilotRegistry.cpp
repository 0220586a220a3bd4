/*
 * Holds the process-wide pointer to the current pilot registry and resolves the local player
 * through it. The static lookups start from that pointer and the member ones from the player's
 * pilot, and a missing link ends the chain with null or false.
 */
#include "client/world/actions/IPilotRegistry.h"

#include <atomic>

#include "client/world/actions/IActionPilot.h"

namespace {

std::atomic<IPilotRegistry*> g_pkCurrentPilotRegistry{nullptr};

}  // namespace

IPilotRegistry* IPilotRegistry::GetCurrent() { return g_pkCurrentPilotRegistry.load(); }

void IPilotRegistry::SetCurrent(IPilotRegistry* registry) { g_pkCurrentPilotRegistry.store(registry); }

CUnit* IPilotRegistry::CurrentPlayerUnit() {
  // Loaded once, so the null test and the call use the same pointer even if SetCurrent runs in
  // between.
  const IPilotRegistry* registry = GetCurrent();
  return registry != nullptr ? registry->GetPlayerUnit() : nullptr;
}

bool IPilotRegistry::CurrentPlayerGuid(Kt::GUID& guid) {
  const IPilotRegistry* registry = GetCurrent();
  return registry != nullptr && registry->GetPlayerPilotGuid(guid);
}

CUnit* IPilotRegistry::GetPlayerUnit() const {
  const IActionPilot* pilot = GetPlayerPilot();
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

IActionActor* IPilotRegistry::GetPlayerActor() const {
  const IActionPilot* pilot = GetPlayerPilot();
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}
