/*
 * Looks the GUID up in the pilot registry at each call; a GUID without a pilot answers false.
 */
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientOverlayServices.h"

bool QdClientOverlayServices::CanShowBossWarning(const Kt::GUID& kGuid) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  return pkPilot != nullptr && pkPilot->GetActorStateFlag();
}
