// The held trigger's question: the trigger's kind and id and the player's
// expedition.
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/world/QdTrigger.h"
#include "rules/units/CUnit.h"

void InstallTriggerActorServices(ActorServices& kServices) {
  kServices.triggerTypeAndID = [](const QdTrigger* pkTrigger, int32_t& iType, std::string& kID) {
    iType = pkTrigger->GetTriggerType();
    kID = pkTrigger->GetID();
  };
  kServices.isInExpedition = [] {
    const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
    return pkPlayer != nullptr && pkPlayer->GetExpeditionGuid().IsNotNull();
  };
}
