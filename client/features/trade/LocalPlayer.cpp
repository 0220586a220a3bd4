#include "client/features/trade/LocalPlayer.h"

#include "client/world/actions/IPilotRegistry.h"

CUnit* LocalPlayerUnit() {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  return pkPilots != nullptr ? pkPilots->GetPlayerUnit() : nullptr;
}
