// What the quest manager tells name plates, the minimap, map objects and
// item icons: whether a monster or object is wanted by a quest in progress,
// and whether an item still serves a quest.
#include "client/features/quest/QdQuestMan.h"

#include <list>

#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/QuestStates.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"

namespace {

// Stands for a count not yet taken. A real count starts at 0 and only grows, so -1 can't be
// mistaken for one.
constexpr int32_t kUncounted = -1;

// The integer division drops the last two digits of the target, so the whole block of one hundred
// matches: a target of 1234 gives a first class of 1200 and accepts 1200 to 1299.
bool IsHundredMatch(int32_t iClass, int32_t iTarget) {
  const int32_t iFirst = iTarget / 100 * 100;
  return iFirst <= iClass && iClass < iFirst + 100;
}

// The player still needs the objective; an index outside the five needs
// nothing.
bool IsObjectiveOpen(const QdQuestInfo& kQuest, const tagUserQuestState& kState, int32_t iObjectNo) {
  // This check has to come before the next line, which uses the number as an index into byParam.
  if (!QdQuestInfo::IsValidObjectIndex(iObjectNo)) return false;
  return kState.byParam[iObjectNo] < kQuest.GetObjectCount(iObjectNo);
}

// The event's level and stage are one lower than the mission values they are compared with: an
// event level of 0 matches difficulty 1. The stage is compared only with bStage set; otherwise any
// stage will do.
bool MatchesMission(const tagQuestMonster& kEvent, const QuestSeams::SMissionValues& kMission, bool bStage) {
  return kEvent.iMissionKey == kMission.iMissionNo && kEvent.iMissionLevel + 1 == kMission.iDifficultyLevel &&
         (!bStage || kEvent.iStageCount + 1 == kMission.iStageCount);
}

// Kinds 4 and those of a ground also need the objective open.
bool MatchesKill(const QdQuestInfo& kQuest, const tagUserQuestState& kState, const tagQuestMonster& kEvent,
                 int32_t iClass, int32_t iGround, const QuestSeams::SMissionValues& kMission) {
  // The types handled here return without looking at the ground. Types 11, 12, 15 and 16 depend on
  // the mission instead and do not ask whether the objective is open; 15 and 16 add the stage to
  // what 11 and 12 compare.
  switch (kEvent.iType) {
    case 4:
      return IsHundredMatch(iClass, kEvent.iMonsterNo) && IsObjectiveOpen(kQuest, kState, kEvent.iObjectNo);
    case 11:
    case 15:
      return iClass == kEvent.iMonsterNo && MatchesMission(kEvent, kMission, kEvent.iType == 15);
    case 12:
    case 16:
      return IsHundredMatch(iClass, kEvent.iMonsterNo) && MatchesMission(kEvent, kMission, kEvent.iType == 16);
    default:
      break;
  }
  // What is left of types 1 to 16 is bound to a ground, so the same monster class elsewhere does
  // not match. Types outside that range never match as kills.
  if (kEvent.iType < 1 || kEvent.iType > 16 || iGround != kEvent.iTargetGroundNo) return false;
  const bool bHundred = kEvent.iType == 6 || kEvent.iType == 8;
  const bool bClass = bHundred ? IsHundredMatch(iClass, kEvent.iMonsterNo) : iClass == kEvent.iMonsterNo;
  return bClass && IsObjectiveOpen(kQuest, kState, kEvent.iObjectNo);
}

// A drop the player holds enough of is no reason to hunt.
bool NeedsDrop(const QdQuestInfo& kQuest, const QdInventory& kInventory, int32_t iItemNo) {
  // An event whose item number is 0 names no drop, so the inventory has no say and the kill match
  // alone decides.
  if (iItemNo == 0) return true;
  SItemPos kPos;
  // An item that isn't found in the inventory is still needed, whatever the quest lists.
  if (kInventory.GetFirstItem(iItemNo, kPos, false, false) != Kt::S_OK) return true;
  QdBase_Item kStack;
  kInventory.GetItem(kPos, kStack);
  // The amount needed is the one the quest removes on completion. With 10 listed, a stack of 9
  // still needs the drop and a stack of 10 does not. An item missing from that list has no limit
  // here and stays needed.
  const auto kListed = kQuest.m_kCompleteRemoveItem.find(iItemNo);
  return kListed == kQuest.m_kCompleteRemoveItem.end() || kListed->second.iCount > kStack.Count();
}

// One matching event is enough. A kill event must pass both the match and the drop check. The
// ground events of types 52 and 53 don't look at iClass, so while their objective is open every
// class asked about on that ground counts as a target.
bool IsQuestOfTarget(const QdQuestInfo& kQuest, const tagUserQuestState& kState, const QdInventory& kInventory,
                     int32_t iClass, int32_t iGround, const QuestSeams::SMissionValues& kMission) {
  for (const auto& [iKey, kEvent] : kQuest.m_kMonsterEvent) {
    if (MatchesKill(kQuest, kState, kEvent, iClass, iGround, kMission) && NeedsDrop(kQuest, kInventory, kEvent.iValue5))
      return true;
  }
  for (const auto& [iKey, kEvent] : kQuest.m_kGroundEvent) {
    if ((kEvent.iType == 52 || kEvent.iType == 53) && kEvent.iGroundNo == iGround &&
        IsObjectiveOpen(kQuest, kState, kEvent.iObjectNo))
      return true;
  }
  return false;
}

// Types whose completion does not count for an item.
bool IsUncountedType(int32_t iType) {
  return iType == 4 || iType == 5 || iType == 7 || iType == 10 || iType == 11 || iType == 14 || iType == 24;
}

}  // namespace

// Walks the player's running quests and stops at the first whose events want this class on this
// ground. The inventory and mission values are fetched once before the loop, so all quests are
// judged against the same values.
bool QdQuestMan::IsQuestTarget(int32_t iClass, int32_t iGround) {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  std::list<const tagUserQuestState*> kInProgress;
  if (pkQuests == nullptr || !pkQuests->GetIngQuestList(kInProgress)) return false;
  // The player can be dereferenced here: pkQuests is non-null only if pkPlayer was, and a null
  // pkQuests has already returned.
  const QdInventory& kInventory = *pkPlayer->GetInven();
  const QuestSeams& kSeams = QuestSeams::Get();
  // With no missionValues function set, default-constructed values stand in, and the mission kill
  // types are compared with those.
  const QuestSeams::SMissionValues kMission = kSeams.missionValues ? kSeams.missionValues() : QuestSeams::SMissionValues();
  for (const tagUserQuestState* pkState : kInProgress) {
    // The state is checked for each entry, so an entry in another state never makes a target.
    if (pkState->byQuestState != QuestStates::kInProgress) continue;
    const QdQuestInfo* pkQuest = GetQuest(pkState->iQuestID);
    if (pkQuest != nullptr && IsQuestOfTarget(*pkQuest, *pkState, kInventory, iClass, iGround, kMission)) return true;
  }
  return false;
}

// Builds the index from item to quests that IsQuestItemUnfinished reads. The quests form a set, so
// adding the same quest again does not raise the total the completed count is compared with.
void QdQuestMan::AddQuestItemUsers(const QdQuestInfo& kQuest) {
  for (const auto& [iItemNo, kItem] : kQuest.m_kCompleteRemoveItem) {
    tagQuestItemUsers& kUsers = m_kQuestItemUsers[iItemNo];
    kUsers.kQuests.insert(kQuest.GetQuestID());
    // A stored count may no longer fit the enlarged set, so it is dropped and the next query
    // counts again.
    kUsers.iCompleted = kUncounted;
  }
}

// Compares the number of quests using the item with the number completed, counting only when no
// count is stored. With three quests and two completed, 3 differs from 2 and the item is
// unfinished; an item no quest uses gives false.
bool QdQuestMan::IsQuestItemUnfinished(int32_t iItemNo) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  // Held until the return, because kUsers refers into the map and CountCompleted writes to that
  // entry.
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kQuestItemUsers.find(iItemNo);
  if (pkQuests == nullptr || kFound == m_kQuestItemUsers.end() || kFound->second.kQuests.empty()) return false;
  tagQuestItemUsers& kUsers = kFound->second;
  if (kUsers.iCompleted == kUncounted) CountCompleted(kUsers, *pkQuests);
  return static_cast<int32_t>(kUsers.kQuests.size()) != kUsers.iCompleted;
}

// Starts from 0, so a repeated count replaces the old one. Both callers here hold m_kLock while it
// runs.
void QdQuestMan::CountCompleted(tagQuestItemUsers& kUsers, const QdMyQuest& kQuests) {
  kUsers.iCompleted = 0;
  for (const int32_t iQuestNo : kUsers.kQuests) {
    const QdQuestInfo* pkQuest = GetQuest(iQuestNo);
    // A quest that doesn't load or has an uncounted type still adds to the set's size but never to
    // this count. One such quest therefore keeps its item unfinished, even after the player has
    // completed it.
    if (pkQuest != nullptr && !IsUncountedType(pkQuest->GetType()) && kQuests.IsEndQuest(iQuestNo)) ++kUsers.iCompleted;
  }
}

// Completions change the answer but not the stored counts, so these must be dropped here. With
// bRecount false each item is counted at its next query; with true all are counted now. Without a
// player's quests the old counts stay.
void QdQuestMan::ResetQuestItemCounts(bool bRecount) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests == nullptr) return;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (auto& [iItemNo, kUsers] : m_kQuestItemUsers) {
    kUsers.iCompleted = kUncounted;
    if (bRecount) CountCompleted(kUsers, *pkQuests);
  }
}

// Looks the item up among those each quest in the list removes on completion. Neither the amount
// the player holds nor the quest's open objectives matter, so an item already collected in full
// still gives true.
bool QdQuestMan::HasIngQuestForItem(int32_t iItemNo) {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  std::list<const tagUserQuestState*> kInProgress;
  if (pkQuests == nullptr || !pkQuests->GetIngQuestList(kInProgress)) return false;
  for (const tagUserQuestState* pkState : kInProgress) {
    const QdQuestInfo* pkQuest = GetQuest(pkState->iQuestID);
    if (pkQuest != nullptr && pkQuest->m_kCompleteRemoveItem.count(iItemNo) != 0) return true;
  }
  return false;
}
