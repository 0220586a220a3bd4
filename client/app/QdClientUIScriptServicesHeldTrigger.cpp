#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"

void QdClientUIScriptServices::ConfirmHeldTrigger() {
  if (auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor())) pkActor->SetReserveOk(true);
}
