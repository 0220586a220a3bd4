/*
 * Two paths lead to the drawn lines. Build settles the selection, empties both lists and makes
 * every line anew through AddLine, while SelectQuest keeps the lines and repaints them through
 * RedrawLine. Both end in UpdateLine, which stores the quest number in the line and its check box;
 * later repaints and clicks find their quest by that number. m_iSelected is the shared state and
 * has to be settled before lines are painted, because UpdateLine compares each quest with it.
 */
#include "client/features/quest/QdQUI_IngQuestList.h"

#include <list>
#include <string>

#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestStates.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_Tree.h"

namespace {

constexpr int32_t kIngScenarioType = 2;
constexpr int32_t kMaxScenarios = 3;
constexpr int32_t kMaxNormals = 10;
constexpr int32_t kIngTitleWidth = 174;
constexpr int32_t kFollowRefusedText = 450267;

using QdQuestManUtil::PlayerQuests;

// Null entries are removed here, so the loops over the result can dereference each state
// unchecked.
std::list<const tagUserQuestState*> IngQuests(const QdMyQuest& kQuests) {
  std::list<const tagUserQuestState*> kIng;
  kQuests.GetIngQuestList(kIng);
  kIng.remove(nullptr);
  return kIng;
}

// 0 stands for a window that keeps no quest number.
int32_t QuestOf(const XUI::CXUI_Wnd& kWnd) {
  int32_t iQuestNo = 0;
  return kWnd.CopyCustomDataTo(&iQuestNo, sizeof iQuestNo) ? iQuestNo : 0;
}

// The maximum is only shown, as in "2 / 3"; nothing here stops a count from passing it. A frame
// without the counter is left alone.
void SetCounter(XUI::CXUI_Wnd& kFrame, const wchar_t* pcId, int32_t iCount, int32_t iMax) {
  if (XUI::CXUI_Wnd* pkCounter = kFrame.GetControl(pcId))
    pkCounter->VSetText(std::to_wstring(iCount) + L" / " + std::to_wstring(iMax));
}

}  // namespace

// The number is a wish: Build drops it again when the quest is not in progress. With 0 the choice
// is left to ChooseSelected.
void QdQUI_IngQuestList::Show(int32_t iQuestNo) {
  m_iSelected = iQuestNo;
  Build();
}

// The choice falls through in order: the present selection if still in progress, the manager's
// last item quest, the first scenario quest, then the first other listed quest. The player's
// quests are used without a null check, so the caller must have made it, as Build does.
void QdQUI_IngQuestList::ChooseSelected() {
  const QdMyQuest* pkQuests = PlayerQuests();
  if (m_iSelected != 0 && pkQuests->GetIngQuest(m_iSelected) == nullptr) m_iSelected = 0;
  if (m_iSelected == 0) m_iSelected = QdQuestMan::Instance().GetLastItemQuest();
  if (m_iSelected != 0) return;
  // A scenario quest ends the search at once, while another quest is only remembered. With quest
  // 12 (other), 15 (other) and 7 (scenario) in that order, 7 is selected; without 7 it would be
  // 12.
  int32_t iFirstOther = 0;
  for (const tagUserQuestState* pkState : IngQuests(*pkQuests)) {
    const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(pkState->iQuestID);
    if (pkQuest == nullptr) continue;
    if (pkQuest->GetType() == kIngScenarioType) {
      m_iSelected = pkState->iQuestID;
      return;
    }
    if (iFirstOther == 0 && pkQuest->GetType() != QuestStates::kUnlistedType) iFirstOther = pkState->iQuestID;
  }
  m_iSelected = iFirstOther;
}

void QdQUI_IngQuestList::Build() {
  const QdMyQuest* pkQuests = PlayerQuests();
  if (pkQuests == nullptr) return;
  // This comes before the lines are made, since each line's highlight depends on the selection.
  ChooseSelected();
  XUI::CXUI_Wnd* pkFrame = GetControl(L"SFRM_MY_QUEST_LIST");
  auto* pkNormal = dynamic_cast<XUI::CXUI_List*>(pkFrame != nullptr ? pkFrame->GetControl(L"QUEST_LIST") : nullptr);
  auto* pkScenario =
      dynamic_cast<XUI::CXUI_List*>(pkFrame != nullptr ? pkFrame->GetControl(L"QUEST_SCENARIO_LIST") : nullptr);
  if (pkNormal == nullptr || pkScenario == nullptr) return;
  pkNormal->ClearList();
  pkScenario->ClearList();
  auto* pkInfo = dynamic_cast<QdQUI_QuestDialog*>(GetControl(L"MY_QUEST_INFO"));
  const std::list<const tagUserQuestState*> kIng = IngQuests(*pkQuests);
  if (kIng.empty() && pkInfo != nullptr) pkInfo->ClearDialog();
  int32_t iScenarios = 0;
  int32_t iNormals = 0;
  // A state whose quest has no definition gets no line and is not counted.
  for (const tagUserQuestState* pkState : kIng) {
    const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(pkState->iQuestID);
    if (pkQuest != nullptr) AddLine(*pkScenario, *pkNormal, *pkState, *pkQuest, iScenarios, iNormals);
  }
  if (pkInfo != nullptr && m_iSelected != 0) pkInfo->Show(true, m_iSelected, 0);
  SetCounter(*pkFrame, L"SFRM_TITLE_SCENARIO_COUNT", iScenarios, kMaxScenarios);
  SetCounter(*pkFrame, L"SFRM_TITLE_NORMAL_COUNT", iNormals, kMaxNormals);
}

// The static casts to CXUI_List rely on Build, which passes only windows it has already cast
// dynamically to that type. A counter goes up only once its line really exists.
void QdQUI_IngQuestList::AddLine(XUI::CXUI_Wnd& kScenarioList, XUI::CXUI_Wnd& kNormalList,
                                 const tagUserQuestState& kState, const QdQuestInfo& kQuest, int32_t& iScenarios,
                                 int32_t& iNormals) {
  const std::wstring& kTitle = TTW(kQuest.GetTitleTextNo());
  if (kQuest.GetType() == kIngScenarioType) {
    XUI::tagListItem* pkItem = static_cast<XUI::CXUI_List&>(kScenarioList).AddItem(kTitle, 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
    UpdateLine(pkItem->pWnd, kState, &kQuest);
    ++iScenarios;
    return;
  }
  if (kQuest.GetType() == QuestStates::kUnlistedType) return;
  auto& kList = static_cast<XUI::CXUI_List&>(kNormalList);
  const std::wstring& kGroup = TTW(kQuest.m_kBasic.iGroupNo);
  // The group's text is the key of its entry, so the first quest of a group creates the tree and
  // later ones join it. Two group numbers with the same text would share one tree.
  XUI::tagListItem* pkGroup = kList.VFindItem(kGroup);
  if (pkGroup == nullptr) {
    pkGroup = kList.AddItem(kGroup, 0);
    auto* pkNewTree = dynamic_cast<XUI::CXUI_Tree*>(pkGroup != nullptr ? pkGroup->pWnd : nullptr);
    if (pkNewTree != nullptr) {
      if (XUI::CXUI_Wnd* pkHeader = pkNewTree->GetControl(L"SFRM_QUEST_GROUP")) pkHeader->VSetText(kGroup);
      // The new tree is emptied so that it holds only the lines added below.
      pkNewTree->ClearItems();
    }
  }
  auto* pkTree = dynamic_cast<XUI::CXUI_Tree*>(pkGroup != nullptr ? pkGroup->pWnd : nullptr);
  XUI::tagListItem* pkLine = pkTree != nullptr ? pkTree->AddItem(kTitle, 0) : nullptr;
  if (pkLine == nullptr || pkLine->pWnd == nullptr) return;
  ++iNormals;
  UpdateLine(pkLine->pWnd, kState, &kQuest);
  pkTree->SetExpand(true);
}

void QdQUI_IngQuestList::UpdateLine(XUI::CXUI_Wnd* pkLine, const tagUserQuestState& kState,
                                    const QdQuestInfo* pkQuest) {
  if (pkLine == nullptr || pkQuest == nullptr) return;
  // The title is built afresh from the quest on each call, so the prefixes do not pile up when a
  // line is repainted. A running quest with minimum level 20 reads "[20] Title", and one with
  // minimum level 0 has no prefix.
  std::wstring kTitle = QdQuestManUtil::ShownTitle(*pkQuest);
  if (kState.byQuestState == QuestStates::kFailed) {
    pkLine->SetFontColor(0xFFC0C0C0);
    kTitle = L"[" + TTW(QuestStates::kFailedText) + L"] " + kTitle;
    pkLine->SetFontFlag(pkLine->FontFlags() | XUI::FONT_BOLD);
  } else if (kState.byQuestState == QuestStates::kCompleted) {
    pkLine->SetFontColor(0xFF00A336);
    kTitle = L"[" + TTW(QuestStates::kCompletedText) + L"] " + kTitle;
    pkLine->SetFontFlag(pkLine->FontFlags() | XUI::FONT_BOLD);
  } else {
    if (pkQuest->m_kLimit.iMinLevel != 0) kTitle = L"[" + std::to_wstring(pkQuest->m_kLimit.iMinLevel) + L"] " + kTitle;
    pkLine->SetFontColor(0xFF4D3413);
  }
  const int32_t iQuestNo = pkQuest->GetQuestID();
  if (auto* pkSelect = dynamic_cast<XUI::CXUI_Button*>(pkLine->GetControl(L"BTN_SELECT")))
    pkSelect->VVisible(iQuestNo == m_iSelected);
  // RedrawLine reads this number back to find the line's quest.
  pkLine->SetCustomData(&iQuestNo, sizeof iQuestNo);
  // The prefix counts towards the width, so a long title loses its end and not its state or level.
  SetFitTextToWnd(pkLine, kTitle, L"...", kIngTitleWidth);
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkLine->GetControl(L"CHKBTN_CHK"))) {
    pkCheck->SetCustomData(&iQuestNo, sizeof iQuestNo);
    pkCheck->SetCheckState(QdQuestMan::Instance().IsInMiniQuestList(iQuestNo));
  }
}

void QdQUI_IngQuestList::SelectQuest(int32_t iQuestNo) {
  auto* pkInfo = dynamic_cast<QdQUI_QuestDialog*>(GetControl(L"MY_QUEST_INFO"));
  if (PlayerQuests() == nullptr || pkInfo == nullptr || iQuestNo == m_iSelected) return;
  pkInfo->Show(true, iQuestNo, 0);
  // The new selection must be set before the repaint below, which moves the highlight from the old
  // line to the new one.
  m_iSelected = iQuestNo;
  XUI::CXUI_Wnd* pkFrame = GetControl(L"SFRM_MY_QUEST_LIST");
  auto* pkNormal = dynamic_cast<XUI::CXUI_List*>(pkFrame != nullptr ? pkFrame->GetControl(L"QUEST_LIST") : nullptr);
  auto* pkScenario =
      dynamic_cast<XUI::CXUI_List*>(pkFrame != nullptr ? pkFrame->GetControl(L"QUEST_SCENARIO_LIST") : nullptr);
  if (pkNormal == nullptr || pkScenario == nullptr) return;
  for (XUI::tagListItem* pkItem = pkScenario->FirstItem(); pkItem != nullptr; pkItem = pkScenario->NextItem(pkItem))
    RedrawLine(pkItem->pWnd);
  // Normal quests sit one level deeper than scenario quests: the list's items are group trees, and
  // the quest lines are the items of those trees.
  for (XUI::tagListItem* pkGroup = pkNormal->FirstItem(); pkGroup != nullptr; pkGroup = pkNormal->NextItem(pkGroup)) {
    auto* pkTree = dynamic_cast<XUI::CXUI_Tree*>(pkGroup->pWnd);
    if (pkTree == nullptr) continue;
    for (XUI::tagListItem* pkLine = pkTree->FirstItem(); pkLine != nullptr; pkLine = pkTree->NextItem(pkLine))
      RedrawLine(pkLine->pWnd);
  }
}

// The player's quests are not checked here; SelectQuest has done so. A line whose quest is no
// longer in progress keeps its look until the next Build.
void QdQUI_IngQuestList::RedrawLine(XUI::CXUI_Wnd* pkLine) {
  if (pkLine == nullptr) return;
  const int32_t iQuestNo = QuestOf(*pkLine);
  const tagUserQuestState* pkState = PlayerQuests()->GetIngQuest(iQuestNo);
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkState != nullptr && pkQuest != nullptr) UpdateLine(pkLine, *pkState, pkQuest);
}

void QdQUI_IngQuestList::OnCheckBoxClick(XUI::CXUI_Wnd* pkWnd) {
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd);
  if (pkCheck == nullptr) return;
  const int32_t iQuestNo = QuestOf(*pkCheck);
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // The box still shows the state from before the click, so a checked box means the quest is to be
  // removed and an unchecked one that it is to be added. The box is flipped below only after the
  // manager agreed, which keeps it in step with the mini list after a refusal.
  const bool bDone = pkCheck->GetCheckState() ? kQuestMan.RemoveMiniQuest(iQuestNo) : kQuestMan.AddMiniQuest(iQuestNo);
  if (!bDone) {
    AddChatLineTT(kFollowRefusedText, SChatLog());
    return;
  }
  pkCheck->SetCheckState(!pkCheck->GetCheckState());
}
