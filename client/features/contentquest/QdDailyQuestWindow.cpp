/*
 * Fills an NPC's daily quest window and acts on the quest selected in it. The selection lives in a
 * record on the window, and each list item carries a record of its own. Selecting an item copies
 * its record to the window and redraws everything; sending reads the window's record, so it relies
 * on the state stored by the last redraw. The title is remembered separately, as it is passed in
 * by the caller and a redraw after a selection needs it again.
 */
#include "client/features/contentquest/QdDailyQuestWindow.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/contentquest/QdContentQuestView.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr const wchar_t* kDailyWindowID = L"FRM_ONEDAY_QUEST";

// Reuses the items in order, appends what is missing and deletes the rest;
// the number of completed quests.
int32_t FillList(XUI::CXUI_List* pkList, const Kt::GUID& kNpc, const std::vector<int32_t>& kQuests,
                 const std::map<int32_t, uint8_t>& kStates, const QdMyQuest* pkQuests, int32_t iSelected) {
  int32_t iCompleted = 0;
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->FirstItem() : nullptr;
  for (const int32_t iQuestNo : kQuests) {
    const int32_t iState = QdContentQuestState::GetDailyQuestState(iQuestNo, kStates, pkQuests);
    // Counted before the list checks, so the number is right even when the list control or an item
    // is missing.
    if (QdContentQuestState::IsCompletedQuestState(iState)) ++iCompleted;
    if (pkList == nullptr) continue;
    // Null once the old items are used up. With three old items and five quests, three are reused
    // and two appended; with five old items and three quests, the loop at the end deletes two.
    if (pkItem == nullptr) pkItem = pkList->AddItem(L"", 0);
    if (pkItem == nullptr) continue;
    QdContentQuestView::SetQuestListItem(pkItem->pWnd, iQuestNo, iState, iQuestNo == iSelected,
                                         QdContentQuestState::IsShownQuestState(iState));
    // SelectDailyQuest later reads this record to learn which quest and NPC the item stands for.
    ContentQuestRecords::WriteDailyQuestRecord(pkItem->pWnd, {kNpc, iState, iQuestNo});
    pkItem = pkList->NextItem(pkItem);
  }
  while (pkList != nullptr && pkItem != nullptr) pkItem = pkList->DeleteItem(pkItem);
  return iCompleted;
}

}  // namespace

int32_t QdDailyQuestWindow::s_iTitleTextNo = 0;

void QdDailyQuestWindow::CallDailyQuestUI(lwGUID kNpcGuid, int32_t iTitleTextNo) {
  const Kt::GUID& kNpc = kNpcGuid.GetGUID();
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  std::map<int32_t, uint8_t> kStates;
  kQuestMan.GetNpcDailyStates(kNpc, kStates);
  std::vector<int32_t> kQuests;
  // Returns before any window is opened. The front() call below relies on the list not being
  // empty.
  if (kQuestMan.GetNpcQuestList(kNpc, kQuests) == 0) return;
  QdContentQuestState::SortQuestList(kQuests);
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests == nullptr) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // An open window is reused, which keeps its record and with it the player's selection.
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kDailyWindowID);
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kDailyWindowID, false, L"");
  if (pkWindow == nullptr) return;

  SDailyQuestRecord kSelection = ContentQuestRecords::ReadDailyQuestRecord(pkWindow);
  // A selection survives a redraw while its quest is still listed: with 7 selected, the list 5, 7,
  // 9 keeps 7, but 5, 9 falls back to 5, the first in sorted order.
  if (std::find(kQuests.begin(), kQuests.end(), kSelection.iQuestNo) == kQuests.end()) kSelection.iQuestNo = 0;
  if (kSelection.iQuestNo == 0) kSelection.iQuestNo = kQuests.front();
  // Worked out afresh, since the state in the record dates from an earlier draw.
  kSelection.iState = QdContentQuestState::GetDailyQuestState(kSelection.iQuestNo, kStates, pkQuests);

  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_ONEDAY_QUEST"));
  const int32_t iCompleted = FillList(pkList, kNpc, kQuests, kStates, pkQuests, kSelection.iQuestNo);
  QdContentQuestView::SetControlText(*pkWindow, L"FRM_TITLE", TTW(iTitleTextNo));
  QdContentQuestView::SetControlText(*pkWindow, L"FRM_COUNT",
                 TTW(401017) + std::to_wstring(iCompleted) + TTW(401016) + L"/" + std::to_wstring(kQuests.size()));
  const bool bShown = QdContentQuestState::IsShownQuestState(kSelection.iState);
  // The same flag serves both parameters, so a quest whose texts are hidden hides its rewards too.
  QdContentQuestView::SetQuestInfoPanel(pkPlayer, pkWindow, kSelection.iQuestNo, kSelection.iState, bShown, bShown);
  // Written with the fresh state, because SendDailyQuestPacket decides by it whether to accept or
  // report.
  ContentQuestRecords::WriteDailyQuestRecord(pkWindow, {kNpc, kSelection.iState, kSelection.iQuestNo});
  // Reached just when the window was drawn; the early returns keep the earlier title.
  s_iTitleTextNo = iTitleTextNo;
}

void QdDailyQuestWindow::SelectDailyQuest(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kDailyWindowID);
  if (pkWindow == nullptr || kItem.GetWnd() == nullptr) return;
  // A local copy, needed because the redraw below rewrites the items' records.
  const SDailyQuestRecord kRecord = ContentQuestRecords::ReadDailyQuestRecord(kItem.GetWnd());
  ContentQuestRecords::WriteDailyQuestRecord(pkWindow, kRecord);
  CallDailyQuestUI(lwGUID(kRecord.kNpc), s_iTitleTextNo);
}

void QdDailyQuestWindow::SendDailyQuestPacket() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kDailyWindowID);
  if (pkWindow == nullptr) return;
  const SDailyQuestRecord kRecord = ContentQuestRecords::ReadDailyQuestRecord(pkWindow);
  if (kRecord.iQuestNo == 0) return;
  // Just the acceptable and ready states lead to an action; in the others the window stays open
  // and nothing is sent.
  if (kRecord.iState == QdContentQuestState::kAcceptable) {
    kManager.Close(kDailyWindowID);
    // Accepting is handed on to the quest list code instead of being sent from here. The record
    // was copied earlier, so closing the window doesn't affect it.
    QuestListGlobals::OnQuestItemSelected_From_SelectiveQuestList(kRecord.iQuestNo, lwGUID(kRecord.kNpc), false);
  } else if (kRecord.iState == QdContentQuestState::kReady) {
    kManager.Close(kDailyWindowID);
    Kt::Stream kPacket(PT_C_M_REQ_DAILY_QUEST_REPORT);
    // The NPC comes before the quest number; the order is part of the packet's layout.
    kPacket.Push(kRecord.kNpc);
    kPacket.Push(kRecord.iQuestNo);
    g_kNetwork.SendPacket(kPacket);
  }
}
