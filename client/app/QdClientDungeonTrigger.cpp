/*
 * Turns a portal trigger's access report into the entry data of the dungeon window.
 * EntryConditions does the work: it checks that unit, map row and report exist, copies the level
 * limits, then converts quests and items group by group. Quests are filtered by the actor's class
 * on the way, while items are all passed on.
 */
#include "client/app/QdClientDungeonTrigger.h"

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/InterfaceText.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/IActionActor.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "rules/world/QdPortalAccess.h"

namespace {

bool HasMapRow(int32_t iMapNo) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  return kMaps.find(tagTBL_KEY<int>(iMapNo)) != kMaps.end();
}

// A quest the window lists: one the client knows that the actor's class
// may take.
bool DungeonQuestOf(const SPortalQuestResult& kResult, int32_t iClassNo, UIDungeonQuest& kOut) {
  // The result is written only after both checks pass, so a false return leaves kOut as it was.
  IQuestPort* pkQuests = Ports().quest;
  const QdQuestInfo* pkQuest = pkQuests != nullptr ? pkQuests->GetQuest(kResult.kCond.sQuestNo) : nullptr;
  if (pkQuest == nullptr || !kResult.kCond.AllowsClass(iClassNo)) return false;
  kOut.met = kResult.bMet;
  kOut.questNo = kResult.kCond.sQuestNo;
  kOut.kinds = kResult.kCond.byCheck;
  kOut.level = pkQuest->m_kLimit.iMinLevel;
  kOut.title = TTW(pkQuest->GetTitleTextNo());
  return true;
}

// The item's inventory kind is the kind of its condition, consumed or not.
UIDungeonItem DungeonItemOf(const SPortalItemResult& kResult) {
  UIDungeonItem kItem;
  kItem.met = kResult.bMet;
  kItem.itemNo = kResult.kCond.iItemNo;
  kItem.count = kResult.kCond.iCount;
  kItem.kind = kResult.kCond.iInvType;
  kItem.kindFlag = kResult.kCond.bConsume;
  return kItem;
}

}  // namespace

std::string QdClientDungeonTrigger::Param(const std::string& kName) const {
  const char* pcValue = m_kTrigger.GetParam(kName.c_str());
  // A std::string must not be built from a null pointer, so an absent parameter becomes an empty
  // string here.
  return pcValue != nullptr ? pcValue : std::string();
}

int32_t QdClientDungeonTrigger::MapNo() const { return m_kTrigger.GetParamInt(); }

std::wstring QdClientDungeonTrigger::ID() const { return UNI(m_kTrigger.GetID()); }

bool QdClientDungeonTrigger::EntryConditions(IActionActor* pkActor, UIDungeonEntry& kEntry) const {
  const CUnit* pkUnit = pkActor != nullptr ? pkActor->GetUnit() : nullptr;
  SPortalAccessReport kReport;
  // The tests run left to right and stop at the first failure, so the report is asked for only
  // with a unit and a known map. Nothing has been written to kEntry by then, so a false return
  // leaves it unchanged.
  if (pkUnit == nullptr || !HasMapRow(MapNo()) ||
      !m_kTrigger.GetPortalAccessInfo(0, kReport)) {
    return false;
  }
  kEntry.levelMet = kReport.bLevelOk;
  kEntry.minLevel = kReport.iLevelMin;
  kEntry.maxLevel = kReport.iLevelMax;
  // Ability 2 of the unit serves as the class number that the quest conditions are tested against.
  const int32_t iClassNo = pkUnit->GetAbil(2);
  for (const auto& kGroup : kReport.kQuests) {
    std::vector<UIDungeonQuest> kQuests;
    for (const SPortalQuestResult& kResult : kGroup.second) {
      UIDungeonQuest kQuest;
      if (DungeonQuestOf(kResult, iClassNo, kQuest)) kQuests.push_back(kQuest);
    }
    // A group whose quests were all filtered out is dropped: of two groups, one with two quests
    // barred to the class and one with a single allowed quest, only the second reaches the window.
    // Groups are appended, so the caller passes an entry whose group lists are empty.
    if (!kQuests.empty()) kEntry.questGroups.push_back(kQuests);
  }
  for (const auto& kGroup : kReport.kItems) {
    std::vector<UIDungeonItem> kItems;
    for (const SPortalItemResult& kResult : kGroup.second) kItems.push_back(DungeonItemOf(kResult));
    // Items have no filter, so each item group of the report gives exactly one group here.
    kEntry.itemGroups.push_back(kItems);
  }
  return true;
}
