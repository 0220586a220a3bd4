/*
 * Forwards the bookkeeping of reserved pilots and their packets to the pilot manager, which holds
 * the state, and answers whether units are added on a thread and whether an object may be put in
 * place by force.
 */
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"

// Only the value 1 turns the thread on; any other non-zero value counts as off.
bool QdClientWorldServices::UseAddUnitThread() { return g_iUseAddUnitThread == 1; }

bool QdClientWorldServices::IsReservedPilot(const Kt::GUID& kGuid) { return QdPilotMan::Get().IsReservedPilot(kGuid); }

void QdClientWorldServices::FlushReservedPilotPacket(const Kt::GUID& kGuid) {
  QdPilotMan::Get().FlushReservedPilotPacket(kGuid);
}

void QdClientWorldServices::BufferReservedPacket(const Kt::GUID& kGuid, const Kt::Stream& kPacket) {
  QdPilotMan::Get().BufferReservedPilotPacket(kGuid, &kPacket, 0);
}

bool QdClientWorldServices::RemoveReservedPilot(const Kt::GUID& kGuid) {
  return QdPilotMan::Get().RemoveReservedPilot(kGuid);
}

// An actor's own flag, which its script switches; other objects may be put
// in place.
bool QdClientWorldServices::IsForcePosition(QdIWorldObject& kActor) {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  // An object that is no actor gives true, so only an actor can refuse.
  return pkActor == nullptr || pkActor->GetForcePos();
}
