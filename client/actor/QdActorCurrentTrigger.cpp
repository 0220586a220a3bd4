/*
 * Remembers one trigger for the actor, marks it unprocessed whenever it is set, and reads its type
 * and ID through a service callback.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"

void QdActor::SetCurrentTrigger(QdTrigger* pkTrigger) {
  m_pkCurrentTrigger = pkTrigger;
  m_bTriggerProcessed = false;
}

bool QdActor::GetCurrentTrigger(int32_t& iType, std::string& kID) const {
  const auto& kRead = ActorServices::Get().triggerTypeAndID;
  if (m_pkCurrentTrigger == nullptr || !kRead) return false;
  kRead(m_pkCurrentTrigger, iType, kID);
  return true;
}
