/*
 * Each call walks the registry port again and keeps no result, so callers get the pilot, records
 * or world as they stand now.
 */
#include "client/net/state/LocalPlayer.h"

#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

IDispatchPilot* LocalPlayerPilot() {
  IDispatchRegistry* registry = Ports().registry;
  return registry != nullptr ? registry->GetPlayerPilot() : nullptr;
}

IDispatchPlayer* LocalPlayerRecord() {
  IDispatchPilot* pilot = LocalPlayerPilot();
  // A pilot without a unit yields null here, and GetPlayer is not called.
  return pilot != nullptr && pilot->GetUnit() != nullptr ? pilot->GetPlayer() : nullptr;
}

IDispatchWorld* CurrentWorld() {
  IDispatchRegistry* registry = Ports().registry;
  return registry != nullptr ? registry->GetWorld() : nullptr;
}

Kt::GUID ActivePetGuid(CUnit& unit) {
  Kt::GUID pet;
  unit.GetInven()->GetPetSlotGuid(pet);
  return pet;
}
