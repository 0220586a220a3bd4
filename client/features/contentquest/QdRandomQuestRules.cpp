/*
 * Answers yes-or-no questions about the player's two random quest lists, reading the quest data
 * anew on each call. Building needs a list that isn't built yet and running needs one that is, so
 * for the same list the two are never true together. Running also depends on the ground of the
 * current world.
 */
#include "client/features/contentquest/QdRandomQuestRules.h"

#include <list>

#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kNoRandomQuestGround = 0x80;

// Without a world IsOnGround is false, so the negation counts that as ground where random quests
// are allowed.
bool IsRandomQuestGround() { return !QdContentQuestState::IsOnGround(kNoRandomQuestGround); }

}  // namespace

bool QdRandomQuestRules::IsCanBuildRandomQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && !pkQuests->IsRandomQuestBuilt();
}

bool QdRandomQuestRules::IsCanBuildTacticsRandomQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && !pkQuests->IsTacticsRandomQuestBuilt();
}

bool QdRandomQuestRules::IsCanRunRandomQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  // The null test has to come first, as the later terms use the pointer. A clear count of 9 still
  // passes, 10 doesn't.
  return pkQuests != nullptr && IsRandomQuestGround() && pkQuests->IsRandomQuestBuilt() &&
         pkQuests->GetRandomQuestClearCount() < 10;
}

bool QdRandomQuestRules::IsCanRunTacticsRandomQuest() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  return pkQuests != nullptr && IsRandomQuestGround() && pkQuests->IsTacticsRandomQuestBuilt() &&
         pkQuests->GetTacticsRandomQuestClearCount() < 10 && pkPlayer->GetGuildGuid().IsNotNull();
}

bool QdRandomQuestRules::HasIngQuestOfType(int32_t iType) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  std::list<const tagUserQuestState*> kIng;
  if (pkQuests == nullptr || !pkQuests->GetIngQuestList(kIng)) return false;
  for (const tagUserQuestState* pkState : kIng) {
    const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(pkState->iQuestID);
    // A failed quest still counts, a ready one doesn't. Quests without a definition are skipped.
    if (pkQuest != nullptr && pkQuest->GetType() == iType && pkState->byQuestState != QdContentQuestState::kReady)
      return true;
  }
  return false;
}
