#include "client/actor/QdActor.h"

void QdActor::SetCurrentTrigger(QdTrigger* pkTrigger) {
  m_pkCurrentTrigger = pkTrigger;
  m_bTriggerProcessed = false;
}
