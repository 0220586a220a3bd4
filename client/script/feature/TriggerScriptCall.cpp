#include "client/script/feature/TriggerScriptCall.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/lwTrigger.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

bool CallTriggerFunction(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject* pkActor,
                         const QdWorldServices::STriggerCall& kCall) {
  const char* pcName = kFunction.c_str();
  const lwTrigger kThis(&kTrigger);
  const lwActor kActor(dynamic_cast<IActionActor*>(pkActor));
  if (kCall.bWithNext) {
    const lwTrigger kNext = kCall.pkNext != nullptr ? lwTrigger(kCall.pkNext) : lwTrigger();
    return CallScriptBool(pcName, kThis, kActor, kNext);
  }
  if (kCall.bWithParam2) return CallScriptBool(pcName, kThis, kActor, kTrigger.GetParam2());
  return CallScriptBool(pcName, kThis, kActor);
}

// The actor keeps its trigger by address: only a trigger of the world in
// place fires. The script class switches on the trigger it wraps, so a
// switched-off one is not wrapped.
bool FireTriggerAction(QdTrigger* pkTrigger, QdActor* pkActor, const std::string& kActionId) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || pkActor == nullptr || !pkWorld->IsTrigger(pkTrigger)) return false;
  if (pkTrigger->GetTriggerType() == QdTrigger::TRIGGER_JOB_SKILL ||
      pkTrigger->GetConditionType() != QdTrigger::CONDITION_ACTION || pkTrigger->GetConditionAction() != kActionId) {
    return false;
  }
  // A switched-off trigger refuses the action: it has had its turn.
  if (pkTrigger->IsEnable()) pkTrigger->OnAction(pkActor);
  return true;
}

}  // namespace

void ConfirmHeldTrigger(QdActor& kActor) {
  kActor.SetReserveOk(true);
  QdTrigger* pkTrigger = kActor.GetCurrentTrigger();
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkTrigger == nullptr || pkWorld == nullptr || !pkWorld->IsTrigger(pkTrigger) || !pkTrigger->IsEnable()) return;
  lwTrigger(pkTrigger).OnAction(lwActor(&kActor));
}

void InstallTriggerScriptCall() {
  QdClientWorldServices::InstallTriggerScriptCall(&CallTriggerFunction);
  ActorServices::Get().fireTriggerAction = &FireTriggerAction;
}
