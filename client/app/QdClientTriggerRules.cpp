/*
 * Answers trigger questions from live client state: the actor handed in is narrowed to the
 * client's own class, while quest and portal questions go to the local player's unit. A missing
 * actor type, player, quest record or rule gives false instead of an error. The object holds no
 * state of its own, so one shared instance serves all callers.
 */
#include "client/app/QdClientTriggerRules.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldServices.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/CUnit.h"
#include "rules/world/QdPortalAccess.h"

bool QdClientTriggerRules::IsRidingPet(const IActionActor& kActor) const {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->IsRidingPet();
}

// Only state 3 counts as completed. A quest without a record here reads as not completed, just
// like one still running.
bool QdClientTriggerRules::IsQuestCompleted(int32_t iQuestNo) const {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(iQuestNo) : nullptr;
  return pkState != nullptr && pkState->byQuestState == 3;
}

bool QdClientTriggerRules::GetPortalAccessInfo(const QdTrigger& kTrigger, int32_t iRule,
                                               SPortalAccessReport& kOut) const {
  // The sign is tested before the cast, because -1 as size_t would become a huge index.
  const QdPortalAccess* pkRule = iRule >= 0 ? kTrigger.GetPortalAccess(static_cast<size_t>(iRule)) : nullptr;
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkRule == nullptr || pkPlayer == nullptr) return false;
  // The player acts for himself alone or as his party's master.
  Kt::GUID kMaster;
  // Without a party GetPartyMaster returns false, so a lone player counts as master; in a party
  // only the member whose GUID matches does.
  const bool bMaster = !QdWorldServices::Get().GetPartyMaster(kMaster) || kMaster == pkPlayer->GetID();
  pkRule->GetDescription(pkPlayer, bMaster, kOut);
  return true;
}

bool QdClientTriggerRules::TakeOverTrigger(IActionActor& kActor, QdTrigger& kTrigger) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->HoldTriggerAction(&kTrigger);
}

QdClientTriggerRules& QdClientTriggerRules::Instance() {
  static QdClientTriggerRules s_kRules;
  return s_kRules;
}
