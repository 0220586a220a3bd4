/*
 * Answers yes or no to the scripts behind the mission entry windows; some refusals also tell the
 * player why. The scenario check picks one quest from each of the two hint lists in the shared
 * MissionSelection, which LuaRecvMissionInfo fills from the mission packet, and weighs them
 * against the player's own quest log. The defence check looks through the inventory for a ticket.
 * The functions only answer and print: they send no request and leave the selection as it is.
 */
#include "client/features/mission/MissionQuestChecks.h"

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QuestTable.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kMissionChatMode = 11;
constexpr int32_t kNoScenarioText = 799384;
constexpr int32_t kQuestFirstText = 799383;
constexpr int32_t kNoTicketText = 400976;
constexpr int32_t kArcadeTrigger = 29;
constexpr uint16_t kAbilClassGrade = 4009;
constexpr uint16_t kAbilCustomValue = 5020;
constexpr int32_t kMissionTicketUseType = 114;
constexpr int32_t kAnyMissionTicketUseType = 115;
// The second class group's grades count from 4.
constexpr int32_t kSecondClassGroup = 2;
constexpr int32_t kSecondGroupOffset = 4;

// Text 799383 names a quest the quest table has, by its row's title.
void TellQuestFirst(int32_t iQuestNo) {
  // The title is looked up first because the sentence needs a name in place of #QUEST#. A quest
  // without a row prints nothing, and the caller refuses entry all the same.
  int32_t iTitleNo = 0;
  if (!questtable::FindQuestTitle(questtable::QuestRewardTable(), iQuestNo, iTitleNo)) return;
  Kt::vstring kText(TTW(kQuestFirstText));
  kText.Replace(L"#QUEST#", TTW(iTitleNo));
  AddModeChatLine(kText.str(), kMissionChatMode, true, true);
}

// Gathers the inventory's items of one use type and leaves the comparison of their custom value to
// HasDefenceTicket.
bool TicketOfUseType(QdInventory& kInventory, int32_t iUseType, int32_t iValue) {
  std::map<int32_t, int32_t> kItems;
  kInventory.GetItemsByCategory(iUseType, kItems, false);
  return HasDefenceTicket(kItems, iValue);
}

lwWString MissionClearQuestText(int32_t iLevel) { return lwWString(QdMissionMgr::Instance().MakeClearQuestText(iLevel)); }

}  // namespace

int32_t ChooseHintQuest(const std::vector<int32_t>& kQuests, const CUnit& kPlayer) {
  if (kQuests.size() == 1) return kQuests.front();
  // An empty list also comes this way and ends at 0, since no slot fits its size. Slots count from
  // 1, so grade 3 takes kQuests[2]. In the second class group only the last digit counts: 21 gives
  // 21 % 10 + 4 = 5 and takes kQuests[4].
  int32_t iSlot = kPlayer.GetAbil(kAbilClassGrade);
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(&kPlayer);
  if (pkPlayer != nullptr && pkPlayer->GetClassGroup() == kSecondClassGroup) iSlot = iSlot % 10 + kSecondGroupOffset;
  return iSlot >= 1 && static_cast<size_t>(iSlot) <= kQuests.size() ? kQuests[static_cast<size_t>(iSlot) - 1] : 0;
}

bool CheckScenarioMissionEnter() {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkQuests == nullptr) return false;
  const MissionSelection& kSelection = MissionSelection::Get();
  const int32_t iFirst = ChooseHintQuest(kSelection.kLevel5QuestList, *pkPlayer);
  const int32_t iSecond = ChooseHintQuest(kSelection.kLevel6QuestList, *pkPlayer);
  // A list that yields no hint quest counts as done. This refusal therefore needs both quests out
  // of the way and an empty scenario list.
  const bool bFirstDone = iFirst == 0 || pkQuests->IsEndQuest(iFirst);
  const bool bSecondDone = iSecond == 0 || pkQuests->IsEndQuest(iSecond);
  if (bFirstDone && bSecondDone && kSelection.kScenarioEnterList.empty()) {
    AddModeChatLine(TTW(kNoScenarioText), kMissionChatMode, true, true);
    return false;
  }
  if (pkQuests->IsIngQuest(iFirst)) return true;
  if (iSecond == 0) {
    TellQuestFirst(iFirst);
    return false;
  }
  // From here iSecond is a real quest number and the first quest is not running. Once the first
  // has ended, the second lets the player in whether it is running or ended; if it is neither, it
  // is the one named.
  if (pkQuests->IsEndQuest(iFirst)) {
    if (pkQuests->IsIngQuest(iSecond) || pkQuests->IsEndQuest(iSecond)) return true;
    TellQuestFirst(iSecond);
    return false;
  }
  TellQuestFirst(iFirst);
  return false;
}

bool HasNoArcadeTrigger() {
  const IMissionWorld* pkWorld = QdMissionMgr::World();
  if (pkWorld == nullptr || !pkWorld->HasPlayerActor()) return false;
  int32_t iType = 0;
  // A trigger the player stands in decides alone: type 29 gives false, another type true. Without
  // one the whole map is asked, and a map that is not loaded gives false.
  if (pkWorld->GetPlayerTriggerType(iType)) return iType != kArcadeTrigger;
  return pkWorld->IsLoaded() && !pkWorld->HasTriggerOfType(kArcadeTrigger);
}

bool HasDefenceTicket(const std::map<int32_t, int32_t>& kItems, int32_t iValue) {
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const auto& kItem : kItems) {
    const CItemDef* pkDef = kDefs.GetDef(kItem.first);
    if (pkDef != nullptr && pkDef->GetAbil(kAbilCustomValue) == iValue) return true;
  }
  return false;
}

bool EnterDefenceMission(int32_t iMissionNo) {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkInventory == nullptr) return false;
  // A ticket of use type 114 must carry this mission's number as its custom value, while one of
  // type 115 must carry 0. Either is enough, and the ticket is not used up here.
  if (TicketOfUseType(*pkInventory, kMissionTicketUseType, iMissionNo) ||
      TicketOfUseType(*pkInventory, kAnyMissionTicketUseType, 0)) {
    return true;
  }
  AddWarnDataTT(kNoTicketText, false);
  return false;
}

void RegisterMissionQuestChecks(lua_State* L) {
  using lua_tinker::def;
  def(L, "CheckScenarioMissionEnter", &CheckScenarioMissionEnter);
  def(L, "IsHaveArcadeMode", &HasNoArcadeTrigger);
  def(L, "Enter_DefenceMission", &EnterDefenceMission);
  def(L, "MissionClearQuestText", &MissionClearQuestText);
}
