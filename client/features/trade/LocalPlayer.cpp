#include "client/features/trade/LocalPlayer.h"

#include "client/world/actions/IPilotRegistry.h"

CUnit* LocalPlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}
