/*
 * Passes object states to the world loaded at that moment and event states to a program-wide
 * manager, which takes them even without a world.
 */
#include "client/features/dispatch/DispatchWorldEvents.h"

#include "client/world/QdWEClientObjectClientMgr.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldEventClientMgr.h"

void DispatchWorldEvents::ApplyObjectState(const QdWEClientObjectState& state) {
  if (QdWorld* world = QdWorld::GetWorld()) world->GetWEClientObjects().ApplyReceivedState(state);
}

void DispatchWorldEvents::ApplyEventState(const SWorldEventState& state) {
  QdWorldEventClientMgr::Get().UpdateWorldEventState(state);
}
