/*
 * Routes the actors' event service to the script system, looked up at each call; negative numbers
 * and a missing system do nothing.
 */
#include "client/script/feature/ActorEventServices.h"

#include "client/actor/ActorServices.h"
#include "client/script/feature/QdIEventScriptSystem.h"

void InstallActorEventServices() {
  ActorServices::Get().activateEvent = [](int32_t iEventNo) {
    QdIEventScriptSystem* pkSystem = QdIEventScriptSystem::Get();
    if (iEventNo >= 0 && pkSystem != nullptr) pkSystem->ActivateEvent(iEventNo);
  };
}
