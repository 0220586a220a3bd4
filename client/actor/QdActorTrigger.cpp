// The map trigger the actor stands in, fired by the action it waits for.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"

void QdActor::AskTriggerToFire() {
  ActorServices& kServices = ActorServices::Get();
  if (kServices.fireTriggerAction && kServices.fireTriggerAction(m_pkCurrentTrigger, this, m_pkAction->GetID())) {
    m_bTriggerProcessed = true;
  }
}
