/*
 * Works out the display state that decides how the quest windows draw a quest, and puts quest
 * numbers in list order. The two state lookups draw on the same player quest data but rank it
 * differently: one lets completion win over an entry in progress, the other lets the entry win. No
 * result is kept here, so a caller that stores a state has to ask again after the data changes.
 */
#include "client/features/contentquest/QdContentQuestState.h"

#include <algorithm>

#include "client/features/quest/QdQuestMan.h"
#include "client/world/QdWorld.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/units/CUnit.h"

bool QdContentQuestState::IsShownQuestState(int32_t iState) {
  return iState == kAcceptable || iState == kInProgress || iState == kFailed || iState == kReady ||
         iState == kCompleted;
}

bool QdContentQuestState::IsOnGround(int32_t iAttr) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(iAttr);
}

int32_t QdContentQuestState::GetQuestDisplayState(const CUnit* pkPlayer, int32_t iQuestNo) {
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkQuests == nullptr) return kNone;
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkQuest == nullptr) return kNone;
  // Tested before the entry in progress, so a quest found in both reads 255 here.
  if (pkQuests->IsEndQuest(iQuestNo)) return kCompleted;
  if (const tagUserQuestState* pkIng = pkQuests->GetIngQuest(iQuestNo)) return pkIng->byQuestState;
  if (QdQuestInfoUtil::CheckAcceptQuest(pkPlayer, iQuestNo, pkQuest) != QdQuestInfoUtil::AQ_OK) return kRefused;
  return kAcceptable;
}

int32_t QdContentQuestState::GetDailyQuestState(int32_t iQuestNo, const std::map<int32_t, uint8_t>& kNpcStates,
                                                const QdMyQuest* pkQuests) {
  if (pkQuests == nullptr) return kNone;
  if (const tagUserQuestState* pkIng = pkQuests->GetIngQuest(iQuestNo)) return pkIng->byQuestState;
  const auto kReported = kNpcStates.find(iQuestNo);
  // A reported 0 is returned as it is; completion is consulted just for quests the map doesn't
  // hold.
  if (kReported != kNpcStates.end()) return kReported->second;
  return pkQuests->IsEndQuest(iQuestNo) ? kCompleted : kNone;
}

bool QdContentQuestState::CompareQuestOrder(int32_t iLeft, int32_t iRight) {
  QdQuestMan& kQuests = QdQuestMan::Instance();
  const QdQuestInfo* pkLeft = kQuests.GetQuest(iLeft);
  const QdQuestInfo* pkRight = kQuests.GetQuest(iRight);
  if (pkLeft == nullptr || pkRight == nullptr) return iLeft < iRight;
  return pkLeft->m_kBasic.iListOrder < pkRight->m_kBasic.iListOrder;
}

void QdContentQuestState::SortQuestList(std::vector<int32_t>& kQuests) {
  // Stable, so quests with equal iListOrder keep the order in which they arrived.
  std::stable_sort(kQuests.begin(), kQuests.end(), &CompareQuestOrder);
}
