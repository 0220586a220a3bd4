#include "client/app/QdClientTriggerRules.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/CUnit.h"

bool QdClientTriggerRules::IsRidingPet(const IActionActor& kActor) const {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->IsRidingPet();
}

bool QdClientTriggerRules::IsQuestCompleted(int32_t iQuestNo) const {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(iQuestNo) : nullptr;
  return pkState != nullptr && pkState->byQuestState == 3;
}

bool QdClientTriggerRules::TakeOverTrigger(IActionActor& kActor, QdTrigger& kTrigger) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->HoldTriggerAction(&kTrigger);
}

QdClientTriggerRules& QdClientTriggerRules::Instance() {
  static QdClientTriggerRules s_kRules;
  return s_kRules;
}
