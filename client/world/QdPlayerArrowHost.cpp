/*
 * Passes attaching and detaching on to the local player's actor, looked up afresh on each call so
 * that no pointer to it is kept. Without an actor, attaching returns false and detaching does
 * nothing.
 */
#include "client/world/QdPlayerArrowHost.h"

#include "client/actor/QdPilotMan.h"

bool QdPlayerArrowHost::AttachToPlayer(int32_t iSlot, const char* pcNode, NiAVObject* pkObject) {
  QdIWorldObject* pkActor = QdPilotMan::Get().GetPlayerActor();
  return pkActor != nullptr && pkActor->AttachTo(iSlot, pcNode, pkObject);
}

void QdPlayerArrowHost::DetachFromPlayer(int32_t iSlot) {
  if (QdIWorldObject* pkActor = QdPilotMan::Get().GetPlayerActor()) pkActor->DetachFrom(iSlot);
}
