/*
 * Builds the list of quests a player could take up and shows it in a notice and a list window,
 * both called from Lua. One filter routine serves the notice, the window and the yes-or-no
 * queries; it runs afresh on each call, so the answers follow the player's present state. The
 * windows carry the state between calls in custom data: mode, value, quest number and the time of
 * the last text change. The click, hover and tick handlers read that data and the items' check
 * cells instead of keeping variables of their own.
 */
#include "client/features/quest/NewQuestNoticeGlobals.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdOption.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/maps/SetIconFromNpcIcon.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

using QuestList = std::map<int32_t, const QdQuestInfo*>;

constexpr int32_t kScenarioType = 2;
constexpr int32_t kLevelAbil = 1;
constexpr int32_t kOwnLevelMode = 0;
constexpr int32_t kFollowingMode = 1;
constexpr int32_t kFirstHiddenQuest = 901;
constexpr int32_t kLastHiddenQuest = 903;

// These types are left out in the default mode only; the own-level and following modes keep them.
bool IsLoopOrTimedType(int32_t iType) { return iType == 10 || iType == 11 || iType == 13; }

// Removes the entries the test is true for. erase returns the iterator after the removed entry, so
// the walk goes on without touching an invalid one.
template <class Drop>
void DropIf(QuestList& kList, Drop fnDrop) {
  for (auto it = kList.begin(); it != kList.end();) it = fnDrop(*it->second) ? kList.erase(it) : std::next(it);
}

// Every quest named in the all-of list meets the test, and one of the any-of
// list when it names any.
template <class Test>
bool MeetsPrerequisites(const QdQuestInfo& kQuest, Test fnDone) {
  const auto& kAll = kQuest.m_kLimitEndQuestAnd;
  const auto& kAny = kQuest.m_kLimitEndQuestOr;
  // An empty all-of list passes by itself, but any_of over an empty list is false, so the any-of
  // list needs its own empty check. With all-of {5, 6} and any-of {7, 8}, having 5, 6 and 8 is
  // enough; 5, 7 and 8 is not, and a quest naming none passes.
  return std::all_of(kAll.begin(), kAll.end(), fnDone) && (kAny.empty() || std::any_of(kAny.begin(), kAny.end(), fnDone));
}

constexpr int32_t kUnmarkedCell = 1;
constexpr int32_t kHoveredCell = 2;
constexpr int32_t kChosenCell = 3;

// An item's selection mark: its cell, and the check icon shown with the
// chosen cell alone.
void MarkItem(XUI::CXUI_Wnd* pkItem, int32_t iCell) {
  XUI::CXUI_Wnd* pkCheck = pkItem != nullptr ? pkItem->GetControl(L"FRM_CHECK") : nullptr;
  if (pkCheck == nullptr) return;
  pkCheck->SetUVIndex(iCell);
  if (XUI::CXUI_Wnd* pkIcon = pkCheck->GetControl(L"FRM_CHECK_ICON")) pkIcon->VVisible(iCell == kChosenCell);
}

// The check frame's cell is the sole record of the choice, so an item without that frame is never
// chosen.
bool IsChosen(XUI::CXUI_Wnd* pkItem) {
  const XUI::CXUI_Wnd* pkCheck = pkItem != nullptr ? pkItem->GetControl(L"FRM_CHECK") : nullptr;
  return pkCheck != nullptr && pkCheck->UVInfo().Index == kChosenCell;
}

// The next item is looked up after the visit, so the visitor must not remove the item it is given.
// It also gets pWnd unchecked; MarkItem and IsChosen both accept null.
template <class Visit>
void ForEachItem(const XUI::CXUI_List& kList, Visit fnVisit) {
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem))
    fnVisit(pkItem->pWnd);
}

constexpr int32_t kNothingToTakeText = 401061;
constexpr int32_t kTitleWidth = 140;
constexpr const wchar_t* kCutSuffix = L"...";

// The first group, in number order, that holds the quest; null for none.
const tagQuestGroup* GroupOf(const std::map<int32_t, tagQuestGroup>& kGroups, int32_t iQuestNo) {
  for (const auto& [iGroupNo, kGroup] : kGroups) {
    if (std::find(kGroup.kQuests.begin(), kGroup.kQuests.end(), iQuestNo) != kGroup.kQuests.end()) return &kGroup;
  }
  return nullptr;
}

// The title shown, the group's name waiting for its turn.
void FillNames(XUI::CXUI_Wnd& kItem, const QdQuestInfo& kQuest, const tagQuestGroup* pkGroup) {
  XUI::CXUI_Wnd* pkName = kItem.GetControl(L"FRM_NAME");
  XUI::CXUI_Wnd* pkGroupName = kItem.GetControl(L"FRM_GROUP_NAME");
  if (pkName == nullptr || pkGroupName == nullptr) return;
  pkName->VVisible(true);
  SetFitTextToWnd(pkName, TTW(kQuest.GetTitleTextNo()), kCutSuffix, kTitleWidth);
  const float fNow = RuntimeGlobals::GetAccumTime();
  // Starts the item's clock: the tick handler measures from this time before it first swaps title
  // and group name.
  pkName->SetCustomData(&fNow, sizeof(fNow));
  pkGroupName->VVisible(false);
  pkGroupName->VSetText(L"");
  // An item may have shown another quest before. Clearing the number keeps an old group from
  // coming back when the new quest has none.
  pkGroupName->ClearCustomData();
  if (pkGroup == nullptr) return;
  SetFitTextToWnd(pkGroupName, TTW(pkGroup->iTextNo), kCutSuffix, 0);
  // This number also tells the tick handler that there is a group name to swap to; it does nothing
  // while the number reads 0.
  pkGroupName->SetCustomData(&pkGroup->iTextNo, sizeof(pkGroup->iTextNo));
}

// The icon of the quest's first client NPC as the world map draws it;
// hidden when the NPC or its picture is not known.
void FillNpcIcon(XUI::CXUI_Wnd& kItem, const QdQuestInfo& kQuest) {
  XUI::CXUI_Wnd* pkIcon = kItem.GetControl(L"ICON_NPC");
  if (pkIcon == nullptr) return;
  // Hidden before the lookups, so each early return leaves no picture of an earlier quest.
  pkIcon->VVisible(false);
  Kt::GUID kNpc;
  SNpcCreateInfo kInfo;
  QdResourceIcon::Icon kIcon;
  QdResourceIcon::IconImage kImage;
  // Each lookup feeds the next: the quest gives the NPC, the NPC its creation data, and that
  // data's ACTOR the icon and image.
  if (!kQuest.GetFirstClient(kNpc) || !Kt::TSingleton<QdWorldMapUI>::Instance().GetNpcInfo(kNpc, kInfo) ||
      !GetIconInfoByActorID(kIcon, kImage, kInfo.ACTOR))
    return;
  const XUI::SUVInfo kCells(static_cast<int32_t>(kImage.uiMaxX), static_cast<int32_t>(kImage.uiMaxY), kIcon.iIndex);
  if (!SetIconFromNpcIcon(*pkIcon, kInfo.KID, kCells, kImage.kPath)) pkIcon->VVisible(false);
}

// Coloured with the present map's number when the quest's place lies in the
// present map's group; else grey, with the first map of the quest's group
// for the tooltip.
void FillNearIcon(XUI::CXUI_Wnd& kItem, const QdQuestInfo& kQuest, const CONT_DEFMAP& kMaps) {
  XUI::CXUI_Wnd* pkNear = kItem.GetControl(L"ICON_NEAR_QUEST");
  if (pkNear == nullptr) return;
  // Grey is the starting state, so it also holds when there is no world or the present map has no
  // definition.
  pkNear->SetGrayScale(true);
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const tagTblDefMap* pkHere = pkWorld != nullptr ? QdWorld::GetMapDef(pkWorld->GetMapNo()) : nullptr;
  if (pkHere == nullptr) return;
  const int32_t iGroup = kQuest.m_iPlaceGroundNo;
  if (pkHere->TowerGroup() == iGroup) {
    // The present map's own number is stored here, not the first of its group as in the loop
    // below.
    const int32_t iMapNo = pkWorld->GetMapNo();
    pkNear->SetGrayScale(false);
    pkNear->SetCustomData(&iMapNo, sizeof(iMapNo));
    return;
  }
  for (const auto& [kKey, kMap] : kMaps) {
    if (kMap.TowerGroup() != iGroup) continue;
    const int32_t iMapNo = kKey.key;
    pkNear->SetCustomData(&iMapNo, sizeof(iMapNo));
    return;
  }
}

void FillItem(XUI::CXUI_Wnd& kItem, const QdQuestInfo& kQuest, const tagQuestGroup* pkGroup, const CONT_DEFMAP& kMaps) {
  FillNames(kItem, kQuest, pkGroup);
  const int32_t iQuestNo = kQuest.GetQuestID();
  // OnClickQuestNfyListItem reads this number back to tell the detail button which quest was
  // chosen.
  kItem.SetCustomData(&iQuestNo, sizeof(iQuestNo));
  // Clears a mark left from earlier use of the item, so a freshly filled list starts with nothing
  // chosen.
  MarkItem(&kItem, kUnmarkedCell);
  FillNpcIcon(kItem, kQuest);
  if (XUI::CXUI_Wnd* pkRemote = kItem.GetControl(L"BTN_REMOTE_ACCEPT")) pkRemote->SetGrayScale(kQuest.m_bRemoteAccept == 0);
  FillNearIcon(kItem, kQuest, kMaps);
}

}  // namespace

namespace NewQuestNoticeGlobals {

void Register(lua_State* L) {
  lua_tinker::def(L, "CheckNewQuestNfy", &CheckNewQuestNfy);
  lua_tinker::def(L, "CallQuestNfyUI", &CallQuestNfyUI);
  lua_tinker::def(L, "OnTickCheckQuestModify", &OnTickCheckQuestModify);
  lua_tinker::def(L, "CheckRemoteAcceptQuest", &CheckRemoteAcceptQuest);
  lua_tinker::def(L, "OnClickQuestNfyListItem", &OnClickQuestNfyListItem);
  lua_tinker::def(L, "OnOverQuestNfyListItem", &OnOverQuestNfyListItem);
  lua_tinker::def(L, "OnTickChangeTextToQuestNameAndQuestGroup", &OnTickChangeTextToQuestNameAndQuestGroup);
  lua_tinker::def(L, "OnClickDetailQuestView", &OnClickDetailQuestView);
  lua_tinker::def(L, "CallToolTip_NearQuestIcon", &CallToolTip_NearQuestIcon);
}

// Starts from the quests of the asked kind and narrows them by mode: 0 for the player's own level,
// 1 for quests that follow iValue, and any other number for the general list. iValue matters in
// mode 1 alone. Each mode also drops what CheckAcceptQuest does not allow. Without a player or
// their quest record the list is empty, which callers treat as nothing to offer.
QuestList BuildNewQuestList(int32_t iMode, int32_t iValue, bool bScenario) {
  QuestList kList;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkQuests == nullptr) return kList;
  // Asking with 0 does not settle the scenario question: CheckNewQuestNfy still looks for that
  // type in the result, and CallQuestNfyUI removes it.
  QdQuestMan::Instance().GetQuestsByType(kList, bScenario ? kScenarioType : 0);
  // These numbers, both ends included, are never offered in any mode. Erasing one that is not in
  // the list does nothing.
  for (int32_t iQuestNo = kFirstHiddenQuest; iQuestNo <= kLastHiddenQuest; ++iQuestNo) kList.erase(iQuestNo);
  const int32_t iLevel = pkPlayer->GetAbil(kLevelAbil);
  const auto fnCannotBegin = [pkPlayer](const QdQuestInfo& kQuest) {
    return QdQuestInfoUtil::CheckAcceptQuest(pkPlayer, kQuest.GetQuestID(), &kQuest) != QdQuestInfoUtil::AQ_OK;
  };
  if (iMode == kOwnLevelMode) {
    DropIf(kList, fnCannotBegin);
    // Quests with a minimum below the player's level go: at level 20 a minimum of 19 is dropped
    // and 20 stays.
    DropIf(kList, [iLevel](const QdQuestInfo& kQuest) { return kQuest.m_kLimit.iMinLevel < iLevel; });
  } else if (iMode == kFollowingMode) {
    // Only iValue counts as done here. After quest 100, a quest needing {100} stays and one
    // needing {100, 101} goes, even if 101 was finished long ago. A quest with no prerequisites
    // passes this step as well.
    DropIf(kList, [iValue](const QdQuestInfo& kQuest) {
      return !MeetsPrerequisites(kQuest, [iValue](int32_t iQuestNo) { return iQuestNo == iValue; });
    });
    DropIf(kList, fnCannotBegin);
  } else {
    // A prerequisite still in progress counts here like a finished one; the acceptance check below
    // then has its own say.
    DropIf(kList, [pkQuests](const QdQuestInfo& kQuest) {
      return !MeetsPrerequisites(kQuest, [pkQuests](int32_t iQuestNo) {
        return pkQuests->IsEndQuest(iQuestNo) || pkQuests->IsIngQuest(iQuestNo);
      });
    });
    const bool bShowAll = QdOption::Instance().GetValue("ETC", "SHOW_ALL_QUEST") != 0;
    DropIf(kList, fnCannotBegin);
    // With the option off, a limit of 30 keeps the quest for a level 30 player and drops it at 31.
    // With the option on this step is skipped, but the acceptance and type filters still apply.
    if (!bShowAll) DropIf(kList, [iLevel](const QdQuestInfo& kQuest) { return kQuest.m_kLimit.iLimitValue1 < iLevel; });
    DropIf(kList, [](const QdQuestInfo& kQuest) { return IsLoopOrTimedType(kQuest.GetType()); });
  }
  return kList;
}

// Opens the notice only when the list has something in it. The mode is kept on the window and the
// value on each button, so both are at hand when a button is used.
void CheckNewQuestNfy(int32_t iMode, int32_t iValue) {
  const QuestList kList = BuildNewQuestList(iMode, iValue, false);
  if (kList.empty()) return;
  const auto fnScenario = [](const auto& kEntry) { return kEntry.second->GetType() == kScenarioType; };
  const bool bScenario = std::any_of(kList.begin(), kList.end(), fnScenario);
  // Not the opposite of bScenario: a mixed list sets both. Types {2, 5} show both buttons, {2}
  // alone shows the first, {5} alone the second.
  const bool bOther = !std::all_of(kList.begin(), kList.end(), fnScenario);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->Call(L"FRM_NEW_QUEST_NOTICE", false, L"") : nullptr;
  if (pkWnd == nullptr) return;
  pkWnd->SetCustomData(&iMode, sizeof(iMode));
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(pkWnd->GetControl(L"BLD_BTN"));
  if (pkBuilder == nullptr) return;
  for (int32_t i = 0; i < pkBuilder->CopyCount(); ++i) {
    XUI::CXUI_Wnd* pkButton = pkWnd->GetControl(L"FRM_ITEM" + std::to_wstring(i));
    if (pkButton == nullptr) continue;
    pkButton->SetCustomData(&iValue, sizeof(iValue));
    // Button 0 stands for scenario quests and button 1 for the others; further copies made by the
    // builder stay hidden.
    pkButton->VVisible((i == 0 && bScenario) || (i == 1 && bOther));
  }
}

void CallQuestNfyUI(int32_t iMode, int32_t iValue, bool bScenario) {
  QuestList kList = BuildNewQuestList(iMode, iValue, bScenario);
  if (kList.empty()) {
    CallScript("CommonMsgBoxByTextTable", kNothingToTakeText, 1);
    return;
  }
  if (!bScenario) DropIf(kList, [](const QdQuestInfo& kQuest) { return kQuest.GetType() == kScenarioType; });
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->Activate(L"SFRM_NEW_QUEST", false, L"") : nullptr;
  if (pkWnd == nullptr) return;
  const uint8_t byScenario = bScenario ? 1 : 0;
  pkWnd->SetCustomData(&byScenario, sizeof(byScenario));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"QUEST_LIST"));
  if (pkList == nullptr) return;
  const CONT_DEFMAP& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  // The item count is set before the fill and from the list as it stands after the scenario quests
  // were dropped, so items and quests can be walked in step.
  lwUIWnd(pkList).SetListItemCount(static_cast<int32_t>(kList.size()));
  // Fetched once for the whole fill. GroupOf returns pointers into this map, so it has to outlive
  // the loop.
  const std::map<int32_t, tagQuestGroup> kGroups = QdQuestMan::Instance().GetQuestGroups();
  XUI::tagListItem* pkItem = pkList->FirstItem();
  // Quests and items advance together, in quest number order, and the fill stops at whichever runs
  // out first or at an item without a window.
  for (auto it = kList.begin(); it != kList.end() && pkItem != nullptr && pkItem->pWnd != nullptr;
       ++it, pkItem = pkList->NextItem(pkItem)) {
    FillItem(*pkItem->pWnd, *it->second, GroupOf(kGroups, it->first), kMaps);
  }
}

// Builds the whole list again for a yes or no, so a call costs as much as filling the window's
// list.
bool OnTickCheckQuestModify(int32_t iMode, int32_t iValue, bool bScenario) {
  return !BuildNewQuestList(iMode, iValue, bScenario).empty();
}

bool CheckRemoteAcceptQuest(int32_t iMode, int32_t iValue, bool bScenario) {
  const QuestList kList = BuildNewQuestList(iMode, iValue, bScenario);
  // One quest that can be accepted remotely is enough; an empty list gives false.
  return std::any_of(kList.begin(), kList.end(), [](const auto& kEntry) { return kEntry.second->m_bRemoteAccept != 0; });
}

}  // namespace NewQuestNoticeGlobals

namespace NewQuestNoticeGlobals {

void OnClickQuestNfyListItem(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkItem = kItem.GetWnd();
  if (pkItem == nullptr) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkItem->Parent());
  // The old mark has to go before the new one is set. The clicked item is among those cleared, so
  // the other order would wipe out the choice just made.
  if (pkList != nullptr) ForEachItem(*pkList, [](XUI::CXUI_Wnd* pkEach) { MarkItem(pkEach, kUnmarkedCell); });
  MarkItem(pkItem, kChosenCell);
  if (pkList == nullptr || pkList->Parent() == nullptr) return;
  if (XUI::CXUI_Wnd* pkDetail = pkList->Parent()->GetControl(L"BTN_DETAIL")) {
    const int32_t iQuestNo = QdQuestManUtil::CustomNumber(pkItem);
    // The button keeps its own copy of the number, so the detail view need not search the list for
    // the chosen item.
    pkDetail->SetCustomData(&iQuestNo, sizeof(iQuestNo));
  }
}

void OnOverQuestNfyListItem(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkItem = kItem.GetWnd();
  if (pkItem == nullptr) return;
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkItem->Parent())) {
    ForEachItem(*pkList, [](XUI::CXUI_Wnd* pkEach) {
      // Takes the hover mark off the item the pointer was on before, while the chosen item keeps
      // its check.
      if (!IsChosen(pkEach)) MarkItem(pkEach, kUnmarkedCell);
    });
  }
  if (!IsChosen(pkItem)) MarkItem(pkItem, kHoveredCell);
}

void OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd kItem, float fInterval) {
  XUI::CXUI_Wnd* pkItem = kItem.GetWnd();
  XUI::CXUI_Wnd* pkGroup = pkItem != nullptr ? pkItem->GetControl(L"FRM_GROUP_NAME") : nullptr;
  XUI::CXUI_Wnd* pkName = pkItem != nullptr ? pkItem->GetControl(L"FRM_NAME") : nullptr;
  // An item without a group keeps showing its title, and an interval of 0 turns the swapping off.
  if (pkGroup == nullptr || QdQuestManUtil::CustomNumber(pkGroup) == 0 || pkName == nullptr || fInterval == 0.0f) return;
  float fLast = 0.0f;
  if (!pkName->CopyCustomDataTo(&fLast, sizeof(fLast))) fLast = 0.0f;
  const float fNow = RuntimeGlobals::GetAccumTime();
  // With an interval of 3 and a last change at 10.0, a tick at 12.5 returns here and one at 13.0
  // swaps. The time is stored only on a swap, so ticks in between do not push it back.
  if (fNow - fLast < fInterval) return;
  pkName->SetCustomData(&fNow, sizeof(fNow));
  pkName->VVisible(!pkName->VIsVisible());
  // Read after the title was flipped, so the group name gets the opposite state and the two are
  // not shown together.
  pkGroup->VVisible(!pkName->VIsVisible());
}

}  // namespace NewQuestNoticeGlobals
