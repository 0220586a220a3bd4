/*
 * Runs the window shared by the random and tactics random quest lists, the buttons that announce
 * them, and the requests to build, accept and report. The number of cleared quests drives the
 * display: in the sorted list it is also the position of the current quest, and later quests stay
 * hidden. Window and list items carry records of type, state and quest; a selection copies the
 * item's record to the window and redraws, and accepting or reporting works from the record of the
 * control passed in.
 */
#include "client/features/contentquest/QdRandomQuestWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/contentquest/QdContentQuestView.h"
#include "client/features/contentquest/QdRandomQuestRules.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr const wchar_t* kRandomWindowID = L"FRM_RANDOM_QUEST";
// Item kinds that permit a new build request for a list already built; holding one of them is
// enough.
constexpr int32_t kRebuildKinds[] = {109, 110};

// Positions count from 0 and the text from 1: the first quest shows "--", the second ends in 2.
std::wstring StepText(size_t uiPosition) {
  return uiPosition == 0 ? L"--" : TTW(400420) + TTW(406121) + std::to_wstring(uiPosition + 1);
}

bool IsRandomType(const QdQuestInfo* pkQuest) {
  if (pkQuest == nullptr) return false;
  const int32_t iType = pkQuest->GetType();
  return iType == QdRandomQuestRules::kRandomType || iType == QdRandomQuestRules::kTacticsType;
}

// Closes the window before sending. The quest number is the packet's sole content.
void SendQuestRequest(uint16_t usPacket, int32_t iQuestNo) {
  XUI::CXUI_Manager::Instance().Close(kRandomWindowID);
  g_kNetwork.SendPacket(Kt::Stream(usPacket, iQuestNo));
}

}  // namespace

void QdRandomQuestWindow::CallRandomQuestUI(bool bSelectCurrent) {
  ShowRandomQuestWindow(QdRandomQuestRules::kRandomType, bSelectCurrent);
}

void QdRandomQuestWindow::CallRandomTacticsQuestUI(bool bSelectCurrent) {
  ShowRandomQuestWindow(QdRandomQuestRules::kTacticsType, bSelectCurrent);
}

void QdRandomQuestWindow::CallRandomQuestBtn(bool bFlash) {
  CallButton(L"BTN_DAILY_RANDOM_QUEST", QdRandomQuestRules::IsCanRunRandomQuest(), QdRandomQuestRules::kRandomType,
             bFlash);
}

void QdRandomQuestWindow::CallRandomTacticsQuestBtn(bool bFlash) {
  CallButton(L"BTN_DAILY_TACTICS_RANDOM_QUEST", QdRandomQuestRules::IsCanRunTacticsRandomQuest(),
             QdRandomQuestRules::kTacticsType, bFlash);
}

void QdRandomQuestWindow::CallButton(const wchar_t* pwcButton, bool bCanRun, int32_t iType, bool bFlash) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // An unfinished quest of the type also removes the button. One that is ready to report doesn't
  // count as unfinished, so the button can come back for it.
  if (!bCanRun || QdRandomQuestRules::HasIngQuestOfType(iType)) {
    kManager.Close(pwcButton);
    return;
  }
  XUI::CXUI_Wnd* pkButton = kManager.FindActive(pwcButton);
  if (pkButton == nullptr) pkButton = kManager.Activate(pwcButton, false, L"");
  // An already open button blinks again when asked; without bFlash its blinking is left as it is.
  if (pkButton != nullptr && bFlash) QdContentQuestView::Blink(*pkButton);
}

void QdRandomQuestWindow::ShowRandomQuestWindow(int32_t iType, bool bSelectCurrent) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests == nullptr) return;
  const bool bTactics = iType == QdRandomQuestRules::kTacticsType;
  // A copy, so that the sorting below doesn't reorder the player's own list.
  std::vector<int32_t> kList = bTactics ? pkQuests->GetTacticsRandomQuest() : pkQuests->GetRandomQuest();
  const int32_t iCleared =
      bTactics ? pkQuests->GetTacticsRandomQuestClearCount() : pkQuests->GetRandomQuestClearCount();
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kRandomWindowID);
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kRandomWindowID, false, L"");
  if (pkWindow == nullptr) return;
  // Must come before iCleared is used as an index, since the position of the current quest refers
  // to the sorted order.
  QdContentQuestState::SortQuestList(kList);

  int32_t iSelected = ContentQuestRecords::ReadRandomQuestRecord(pkWindow).iQuestNo;
  // A quest no longer listed, such as one left from the other type's list, loses the selection.
  if (std::find(kList.begin(), kList.end(), iSelected) == kList.end()) iSelected = 0;
  // With the list 30, 31, 32 and one quest cleared, this selects 31. With all three cleared the
  // index would be past the end, so the earlier selection stays or the first quest is taken below.
  if (bSelectCurrent && iCleared >= 0 && static_cast<size_t>(iCleared) < kList.size()) iSelected = kList[iCleared];
  if (iSelected == 0 && !kList.empty()) iSelected = kList.front();

  const auto kSelectedAt = std::find(kList.begin(), kList.end(), iSelected);
  // The same rule as for the list lines: a quest is shown when its position isn't beyond the
  // cleared count. With one cleared, positions 0 and 1 are shown and 2 is hidden.
  const bool bSelectedShown = kSelectedAt != kList.end() && iCleared >= kSelectedAt - kList.begin();
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_RANDOM_QUEST"));
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->FirstItem() : nullptr;
  for (size_t j = 0; pkList != nullptr && j < kList.size(); ++j) {
    const int32_t iQuestNo = kList[j];
    const int32_t iState = QdContentQuestState::GetQuestDisplayState(pkPlayer, iQuestNo);
    // Both sides are made signed, because comparing a negative count with size_t would turn it
    // into a huge number and show every quest. A count of -1 hides them all.
    const bool bShown = static_cast<int64_t>(iCleared) >= static_cast<int64_t>(j);
    if (pkItem == nullptr) pkItem = pkList->AddItem(L"", 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) break;
    QdContentQuestView::SetQuestListItem(pkItem->pWnd, iQuestNo, iState, iQuestNo == iSelected, bShown);
    // Stores the type as well, so that SelectRandomQuest knows which of the two lists to redraw.
    ContentQuestRecords::WriteRandomQuestRecord(pkItem->pWnd, {iType, iState, iQuestNo});
    QdContentQuestView::SetControlText(*pkItem->pWnd, L"FRM_EXP_RATE", StepText(j));
    pkItem = pkList->NextItem(pkItem);
  }
  while (pkList != nullptr && pkItem != nullptr) pkItem = pkList->DeleteItem(pkItem);

  QdContentQuestView::SetControlText(*pkWindow, L"FRM_COUNT",
                 TTW(401017) + std::to_wstring(iCleared) + TTW(401016) + L"/" + std::to_wstring(kList.size()));
  QdContentQuestView::SetControlText(*pkWindow, L"FRM_TITLE", TTW(bTactics ? 406139 : 406110));
  const int32_t iState = QdContentQuestState::GetQuestDisplayState(pkPlayer, iSelected);
  // The last argument is fixed to true: rewards stay visible even when the selected quest's title
  // and text are hidden.
  QdContentQuestView::SetQuestInfoPanel(pkPlayer, pkWindow, iSelected, iState, bSelectedShown, true);
  // Stored after the redraw, so the window's record holds the state that matches the buttons on
  // screen.
  ContentQuestRecords::WriteRandomQuestRecord(pkWindow, {iType, iState, iSelected});
}

void QdRandomQuestWindow::SelectRandomQuest(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kRandomWindowID);
  if (pkWindow == nullptr || kItem.GetWnd() == nullptr) return;
  const SRandomQuestRecord kRecord = ContentQuestRecords::ReadRandomQuestRecord(kItem.GetWnd());
  ContentQuestRecords::WriteRandomQuestRecord(pkWindow, kRecord);
  // Types other than 11 are treated as 10. False keeps the clicked quest selected; true would jump
  // to the current one.
  ShowRandomQuestWindow(kRecord.iQuestType == QdRandomQuestRules::kTacticsType ? QdRandomQuestRules::kTacticsType
                                                                     : QdRandomQuestRules::kRandomType,
             false);
}

void QdRandomQuestWindow::SendReqBuildRandomQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  // Without quest data nothing is sent and no message appears.
  if (pkQuests != nullptr)
    SendBuildRequest(pkQuests->IsRandomQuestBuilt(), QdRandomQuestRules::kRandomType, PT_C_M_REQ_BUILD_RANDOM_QUEST);
}

void QdRandomQuestWindow::SendReqBuildTacticsRandomQuest() {
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  if (pkQuests != nullptr) {
    SendBuildRequest(pkQuests->IsTacticsRandomQuestBuilt(), QdRandomQuestRules::kTacticsType,
                     PT_C_M_REQ_BUILD_TACTICS_RANDOM_QUEST);
  }
}

void QdRandomQuestWindow::SendBuildRequest(bool bBuilt, int32_t iType, uint16_t usPacket) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // The item is looked up for this list's type, once for each kind until one is found.
  const bool bRebuild = std::any_of(std::begin(kRebuildKinds), std::end(kRebuildKinds), [&](int32_t iKind) {
    return QdQuestInfoUtil::HasQuestItem(pkPlayer, iType, iKind);
  });
  // A first build needs no item. A list already built needs one; otherwise the player gets a chat
  // line and no packet goes out.
  if (!bBuilt || bRebuild) {
    g_kNetwork.SendPacket(Kt::Stream(usPacket));
  } else {
    AddChatLineTT(799103, SChatLog(QdContentQuestState::kChatLogType));
  }
}

void QdRandomQuestWindow::SendReqRandomQuestFunc(lwUIWnd kWindow) {
  const SRandomQuestRecord kRecord = ContentQuestRecords::ReadRandomQuestRecord(kWindow.GetWnd());
  // The quest must have a definition of type 10 or 11, so a record naming another quest sends
  // nothing.
  if (!IsRandomType(QdQuestMan::Instance().GetQuest(kRecord.iQuestNo))) return;
  // The action follows the state stored at the last draw; states other than acceptable and ready
  // do nothing.
  if (kRecord.iState == QdContentQuestState::kAcceptable) {
    SendQuestRequest(PT_C_M_REQ_ACCEPT_RANDOM_QUEST, kRecord.iQuestNo);
  } else if (kRecord.iState == QdContentQuestState::kReady) {
    // The ground restricts reporting alone, not accepting. The refusal returns before
    // SendQuestRequest, so the window stays open and the player can try again elsewhere.
    if (QdContentQuestState::IsOnGround(QdContentQuestState::kNoReportGround)) {
      AddChatLineTT(400650, SChatLog(QdContentQuestState::kChatLogType));
      return;
    }
    SendQuestRequest(PT_C_M_REQ_REPORT_RANDOM_QUEST, kRecord.iQuestNo);
  }
}
