/*
 * Asks the pilot registry for both answers; without a current registry the caller's GUID stays
 * untouched.
 */
#include "client/features/trade/LocalPlayer.h"

#include "client/world/actions/IPilotRegistry.h"

CUnit* LocalPlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}

bool LocalPlayerPilotGuid(Kt::GUID& kGuid) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  return pkPilots != nullptr && pkPilots->GetPlayerPilotGuid(kGuid);
}
