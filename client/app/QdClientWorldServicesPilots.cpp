#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"

namespace {

QdPilotMan& Registry() { return Kt::TSingleton<QdPilotMan>::Instance(); }

}  // namespace

bool QdClientWorldServices::IsReservedPilot(const Kt::GUID& kGuid) { return Registry().IsReservedPilot(kGuid); }

void QdClientWorldServices::FlushReservedPilotPacket(const Kt::GUID& kGuid) {
  Registry().FlushReservedPilotPacket(kGuid);
}

void QdClientWorldServices::BufferReservedPacket(const Kt::GUID& kGuid, const Kt::Stream& kPacket) {
  Registry().BufferReservedPilotPacket(kGuid, &kPacket, 0);
}

bool QdClientWorldServices::RemoveReservedPilot(const Kt::GUID& kGuid) { return Registry().RemoveReservedPilot(kGuid); }
