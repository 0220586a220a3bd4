/*
 * Fills the book's quest page and switches between its two lists. SetQuestPage builds the quest
 * list by mode, either the scenario quests of the player's class or what is open to the player,
 * and then the groups of important quests. The content is worked out anew from the quest tables
 * and the player's quest record at each call; nothing is kept here between calls. Rows of the
 * quest list carry their quest number as custom data on the button.
 */
#include "client/features/book/QdBookQuestPage.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/features/book/QdBookQuestKinds.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/QuestTable.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_Tree.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookQuestPage {
namespace {

constexpr int32_t kScenarioType = 2;
constexpr int32_t kHiddenTitleText = 3066;
constexpr uint16_t kClassAbil = 2;

// The kind comes from the quest type for a quest that can be started and from the state byte for a
// running one. SortGroup and MarkCell take both alike.
struct SOpenQuest {
  int32_t iQuestNo;
  uint8_t byKind;
};

// Without a registry or a pilot the class is 0, and the class check of the scenario list then runs
// with that value.
int32_t PlayerClass() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? pkPilot->GetAbil(kClassAbil) : 0;
}

// Fills those of the two controls the row has. Quest number 0 marks a row that names no quest.
void FillQuestRow(XUI::CXUI_Wnd* pkRow, const std::wstring& kTitle, int32_t iQuestNo, int32_t iMarkCell) {
  if (pkRow == nullptr) return;
  if (XUI::CXUI_Wnd* pkButton = pkRow->GetControl(L"BTN_QUEST")) {
    pkButton->VSetText(kTitle);
    pkButton->SetCustomData(&iQuestNo, sizeof(iQuestNo));
  }
  if (XUI::CXUI_Wnd* pkMark = pkRow->GetControl(L"IMG_MARK")) pkMark->SetUVIndex(iMarkCell);
}

// The player's class quests with a reward row, by the row's sorting value.
void FillScenarioList(XUI::CXUI_List& kList) {
  std::map<int32_t, const QdQuestInfo*> kQuests;
  QdQuestMan::Instance().GetQuestsByType(kQuests, kScenarioType);
  kList.ClearList();
  const int32_t iClass = PlayerClass();
  const CONT_DEF_QUEST_REWARD& kRewards = questtable::QuestRewardTable();
  std::vector<std::pair<int32_t, const QdQuestInfo*>> kShown;
  for (const auto& [iQuestNo, pkQuest] : kQuests) {
    const auto kRow = kRewards.find(tagTBL_KEY<int>(iQuestNo));
    // The reward row must be known to exist before its sorting value is read on the next line.
    if (pkQuest == nullptr || !pkQuest->m_kLimit.CheckClass(iClass) || kRow == kRewards.end()) continue;
    kShown.emplace_back(kRow->second.f2, pkQuest);
  }
  // The quests arrive by ascending number, and the stable sort keeps that order for equal values:
  // quests 5, 7 and 9 with the values 20, 10 and 20 come out as 7, 5, 9.
  std::stable_sort(kShown.begin(), kShown.end(),
                   [](const auto& kLeft, const auto& kRight) { return kLeft.first < kRight.first; });
  const QdMyQuest* pkMine = QdQuestManUtil::PlayerQuests();
  for (const auto& [iOrder, pkQuest] : kShown) {
    const int32_t iQuestNo = pkQuest->GetQuestID();
    // Without a quest record nothing counts as ended, so every title is replaced.
    const bool bDone = pkMine != nullptr && pkMine->IsEndQuest(iQuestNo);
    XUI::tagListItem* pkItem = kList.AddItem(L"", 0);
    if (pkItem == nullptr) continue;
    FillQuestRow(pkItem->pWnd, bDone ? QdQuestManUtil::ShownTitle(*pkQuest) : TTW(kHiddenTitleText),
                 bDone ? iQuestNo : 0, bDone ? 2 : 1);
  }
}

// What the player can start now, then what runs, each once: a quest in
// progress is refused by the start check.
std::vector<SOpenQuest> OpenQuests(const CUnit& kPlayer, const QdMyQuest& kMine,
                                   const std::map<int32_t, const QdQuestInfo*>& kAll) {
  std::vector<SOpenQuest> kOpen;
  for (const auto& [iQuestNo, pkQuest] : kAll) {
    if (pkQuest == nullptr) continue;
    if (QdQuestInfoUtil::CheckAcceptQuest(&kPlayer, iQuestNo, pkQuest) == QdQuestInfoUtil::AQ_OK)
      kOpen.push_back({iQuestNo, QdBookQuestKinds::OpenQuestKind(pkQuest->GetType())});
  }
  std::list<const tagUserQuestState*> kRunning;
  kMine.GetIngQuestList(kRunning);
  // The state byte is used directly as the kind.
  for (const tagUserQuestState* pkState : kRunning) kOpen.push_back({pkState->iQuestID, pkState->byQuestState});
  // Sorts by group, then by quest number, with startable and running quests mixed. Startable
  // quests 12 of type 8, 40 of type 5 and 90 of type 2 have the groups 4, 3 and 1 and come out as
  // 90, 40, 12.
  std::stable_sort(kOpen.begin(), kOpen.end(), [](const SOpenQuest& kLeft, const SOpenQuest& kRight) {
    const int32_t iLeft = QdBookQuestKinds::SortGroup(kLeft.byKind);
    const int32_t iRight = QdBookQuestKinds::SortGroup(kRight.byKind);
    return iLeft != iRight ? iLeft < iRight : kLeft.iQuestNo < kRight.iQuestNo;
  });
  return kOpen;
}

void FillOpenList(XUI::CXUI_List& kList) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  std::map<int32_t, const QdQuestInfo*> kAll;
  kQuestMan.GetQuestsByType(kAll, 0);
  // Emptied before the player is looked up, so the list is blank and not outdated when there is no
  // player or quest record.
  kList.ClearList();
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkMine = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkMine == nullptr) return;
  for (const SOpenQuest& kOpen : OpenQuests(*pkPlayer, *pkMine, kAll)) {
    const QdQuestInfo* pkQuest = kQuestMan.GetQuest(kOpen.iQuestNo);
    // A running quest comes from the player's record, so its definition is looked up and tested
    // before the title is taken from it.
    if (pkQuest == nullptr) continue;
    tagCustomQuestMarker kMarker;
    // A marker of the quest's own takes precedence over the cell of its kind.
    const int32_t iCell = kQuestMan.GetCustomQuestMarker(kOpen.iQuestNo, kMarker)
                              ? kMarker.iBookIconIdx
                              : QdBookQuestKinds::MarkCell(kOpen.byKind);
    XUI::tagListItem* pkItem = kList.AddItem(L"", 0);
    if (pkItem != nullptr) FillQuestRow(pkItem->pWnd, QdQuestManUtil::ShownTitle(*pkQuest), kOpen.iQuestNo, iCell);
  }
}

struct SGroupCount {
  int32_t iQuests = 0;
  int32_t iDone = 0;
  int32_t iRunning = 0;
};

// Rebuilds the tree's items and counts along the way; the result feeds the group's header.
SGroupCount FillGroupQuests(XUI::CXUI_Tree& kTree, const tagQuestGroup& kGroup, const QdMyQuest& kMine) {
  kTree.ClearItems();
  // The set puts the quests in ascending order and counts a number listed twice in the group once.
  const std::set<int32_t> kQuestNos(kGroup.kQuests.begin(), kGroup.kQuests.end());
  SGroupCount kCount;
  kCount.iQuests = static_cast<int32_t>(kQuestNos.size());
  for (const int32_t iQuestNo : kQuestNos) {
    const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
    if (pkQuest == nullptr) continue;
    const bool bDone = kMine.IsEndQuest(iQuestNo);
    const bool bRunning = kMine.IsIngQuest(iQuestNo);
    // Counted before the item is added, so the header's numbers do not depend on whether a row
    // could be made.
    kCount.iDone += bDone ? 1 : 0;
    kCount.iRunning += bRunning ? 1 : 0;
    XUI::tagListItem* pkItem = kTree.AddItem(L"", iQuestNo);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    std::wstring kText = QdQuestManUtil::ShownTitle(*pkQuest);
    // Ended is tested first and decides the text if a quest should be both ended and running.
    if (bDone) {
      kText += TTW(40073) + TTW(401029);
    } else if (bRunning) {
      kText += TTW(40072) + TTW(20008);
    }
    pkItem->pWnd->VSetText(kText);
    // Quests neither ended nor running are drawn gray and in the idle color.
    pkItem->pWnd->SetGrayScale(!bDone && !bRunning);
    pkItem->pWnd->SetFontColor(bDone || bRunning ? kActiveColor : kIdleColor);
  }
  return kCount;
}

void FillGroupHeader(XUI::CXUI_Wnd& kTree, const tagQuestGroup& kGroup, const SGroupCount& kCount) {
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kTree.GetControl(L"ANB_PERCENT"))) {
    pkBar->SetMax(kCount.iQuests);
    // With 2 of 5 quests done the bar stands at 2 of 5, and the text is the 2, the color mark, a
    // slash and the 5. A group without quests shows 0/0.
    pkBar->SetNow(kCount.iQuests > 0 ? kCount.iDone : 0);
    pkBar->VSetText(kCount.iQuests > 0 ? std::to_wstring(kCount.iDone) + L"{C=0xFFFFFFFF/}/" +
                                             std::to_wstring(kCount.iQuests)
                                       : L"0/0");
  }
  if (XUI::CXUI_Wnd* pkTitle = kTree.GetControl(L"IMG_SELECT")) {
    std::wstring kText = TTW(kGroup.iTextNo);
    // The test for more than 0 keeps an empty group from counting as finished, since 0 done would
    // equal 0 quests.
    if (kCount.iQuests > 0 && kCount.iDone == kCount.iQuests) {
      kText += TTW(40073) + TTW(401031);
    } else if (kCount.iRunning > 0) {
      kText += TTW(40072) + TTW(20008);
    }
    pkTitle->SetUVIndex(1);
    pkTitle->VSetText(kText);
  }
  if (XUI::CXUI_Wnd* pkEx = kTree.GetControl(L"IMG_EX")) pkEx->SetUVIndex(1);
}

// One row a group; rows beyond them go from the front.
void FillImportantList(XUI::CXUI_Wnd& kPage) {
  const QdMyQuest* pkMine = QdQuestManUtil::PlayerQuests();
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kPage.GetControl(L"LST_IMPORTANCE_QUEST"));
  if (pkMine == nullptr || pkList == nullptr) return;
  const std::map<int32_t, tagQuestGroup> kGroups = QdQuestMan::Instance().GetQuestGroups();
  if (kGroups.empty()) {
    pkList->ClearList();
    return;
  }
  const int32_t iRows = static_cast<int32_t>(kGroups.size());
  // Existing rows are used again and only the difference is made up: with 5 groups, 3 rows get two
  // more and 7 rows lose two.
  while (pkList->VGetItemCount() < iRows) {
    // A failed add leaves the count as it was, so without the break this loop would not end.
    if (pkList->AddItem(L"", 0) == nullptr) break;
  }
  while (pkList->VGetItemCount() > iRows) pkList->DeleteItem(pkList->FirstItem());
  XUI::tagListItem* pkRow = pkList->FirstItem();
  for (const auto& [iKey, kGroup] : kGroups) {
    XUI::CXUI_Tree* pkTree = nullptr;
    // Passes over rows whose window is not a tree. The tree pointer starts as null for each group,
    // so null afterwards means that the rows have run out, and the remaining groups are not shown.
    while (pkRow != nullptr && (pkTree = dynamic_cast<XUI::CXUI_Tree*>(pkRow->pWnd)) == nullptr)
      pkRow = pkList->NextItem(pkRow);
    if (pkTree == nullptr) return;
    // The quests are filled while the arguments are evaluated, so the counts are ready before the
    // header is written.
    FillGroupHeader(*pkTree, kGroup, FillGroupQuests(*pkTree, kGroup, *pkMine));
    // Moves past the row just filled; otherwise the next group would overwrite the same tree.
    pkRow = pkList->NextItem(pkRow);
  }
}

}  // namespace

void SetQuestPage(XUI::CXUI_Wnd* pkPage, int32_t iMode) {
  // A negative mode leaves the whole page alone.
  if (pkPage == nullptr || iMode < 0) return;
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkPage->GetControl(L"LST_QUEST"))) {
    // Any other mode leaves the quest list as it is, while the steps below still run.
    if (iMode == kScenarioMode) {
      FillScenarioList(*pkList);
    } else if (iMode == kOpenMode) {
      FillOpenList(*pkList);
    }
  }
  FillImportantList(*pkPage);
  // Portrait and start NPC line belong to a quest clicked earlier, so both are taken away when the
  // lists are filled anew.
  if (XUI::CXUI_Wnd* pkNpc = pkPage->GetControl(L"ICN_NPC")) pkNpc->VVisible(false);
  XUI::CXUI_Wnd* pkRight = pkPage->GetControl(L"IMG_RIGHT_PAGE");
  if (XUI::CXUI_Wnd* pkStartNpc = pkRight != nullptr ? pkRight->GetControl(L"FRM_START_NPC") : nullptr)
    pkStartNpc->VSetText(L"");
}

void OnClickQuestListTypeChange(XUI::CXUI_Wnd* pkPage) {
  XUI::CXUI_Wnd* pkQuests = pkPage != nullptr ? pkPage->GetControl(L"LST_QUEST") : nullptr;
  XUI::CXUI_Wnd* pkImportant = pkPage != nullptr ? pkPage->GetControl(L"LST_IMPORTANCE_QUEST") : nullptr;
  // Both lists must exist before either is switched, so the page is not left with its one list
  // hidden.
  if (pkQuests == nullptr || pkImportant == nullptr) return;
  // A list always answers that it is visible: its own flag tells.
  pkQuests->VVisible(!pkQuests->VVisibleFlag());
  // Reads the flag after the switch above, so exactly one list is shown afterwards, whatever the
  // two flags were before: if the quest list was visible, it is now hidden and this one appears.
  pkImportant->VVisible(!pkQuests->VVisibleFlag());
}

}  // namespace QdBookQuestPage
