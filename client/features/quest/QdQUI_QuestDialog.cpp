/*
 * One list item serves as the page, and a dialog is laid out on it from top to bottom. Show stores
 * the mode and the two numbers, then UpdateControl looks up the quest and dialog and runs the row
 * methods in their order on the page. They share the running height iY, so their order is the
 * order on screen, and its last value gives the page its height. m_kState holds the player's
 * progress for the shown quest and must be refreshed before the objectives are written.
 */
#include "client/features/quest/QdQUI_QuestDialog.h"

#include <list>
#include <string>

#include "client/app/QdError.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestDialogRows.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace Rows = QuestDialogRows;

namespace {

constexpr int32_t kOwnShareTextTypes[] = {8, 9};
constexpr int32_t kShareText = 401431;
constexpr int32_t kOwnShareText = 401438;

// Quest types 8 and 9 get text 401438 and the others text 401431; a further exception needs only
// its type in the array.
int32_t ShareTextOf(int32_t iQuestType) {
  for (int32_t iType : kOwnShareTextTypes)
    if (iType == iQuestType) return kOwnShareText;
  return kShareText;
}

// The texts of every body of the dialog, the quest's placeholders replaced.
std::wstring BodyText(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog) {
  std::wstring kText;
  for (const tagQuestDialogText& kBody : kDialog.kTextList) kText += TTW(kBody.iTextNo);
  Quest::lwQuestTextParser(kText, &kQuest);
  return kText;
}

// The size comes from the window's present text, so the text has to be set before this is called.
int32_t MeasuredTextHeight(const XUI::CXUI_Wnd& kWnd) { return Qd2DString::CalcTextSize(kWnd.StyleText(), -1, false).y; }

}  // namespace

// Info mode needs only a quest number, because the dialog is looked up below; otherwise both
// numbers are required. Invalid numbers are refused before the members change, so the earlier
// dialog stays the current one.
void QdQUI_QuestDialog::Show(bool bInfoMode, int32_t iQuestNo, int32_t iDialogId) {
  if ((bInfoMode && iQuestNo == 0) || (!bInfoMode && (iQuestNo == 0 || iDialogId == 0))) {
    _QdMessageBox("Error", "Invalid InfoDialog(QuestID, DialogID)");
    return;
  }
  m_bInfoMode = bInfoMode;
  m_sQuestID = iQuestNo;
  m_sDialogID = iDialogId;
  const QdQuestInfo* pkQuest = bInfoMode ? QdQuestMan::Instance().GetQuest(iQuestNo) : nullptr;
  if (pkQuest != nullptr) {
    const tagQuestDialog* pkInfo = nullptr;
    // With Show(true, 7, 0) the dialog number is 0 until this replaces it. If the quest has no
    // info dialog it stays 0, and UpdateControl logs that and stops.
    if (pkQuest->GetInfoDialog(pkInfo))
      m_sDialogID = pkInfo->iDialogID;
    else
      NiLogger(16, "[ASSERT](%s-%d) bFindDialog\n", "QdQUI_QuestDialog::Show", __LINE__);
  }
  UpdateControl();
}

void QdQUI_QuestDialog::UpdateControl() {
  if (m_sQuestID == 0 || m_sDialogID == 0) {
    NiLogger(16, "[ASSERT](%s-%d) 0 && \"m_sQuestID == 0, m_sDialogID == 0\\n\"\n", "QdQUI_QuestDialog::UpdateControl",
             __LINE__);
    return;
  }
  // UpdateObjectives reads its progress numbers from the state loaded here.
  UpdateQuestState(m_sQuestID);
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(m_sQuestID);
  const tagQuestDialog* pkDialog = nullptr;
  if (pkQuest == nullptr || !pkQuest->GetDialog(m_sDialogID, pkDialog)) return;
  // These two kinds are not laid out here, and the list keeps what it showed before.
  if (pkDialog->iType == Rows::kDialogWanted || pkDialog->iType == Rows::kDialogBoard) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(GetControl(L"QUEST_LIST"));
  if (pkList == nullptr) return;
  // The page item is made once and then reused, so each row method must also hide what the
  // previous dialog showed.
  XUI::tagListItem* pkItem = pkList->FirstItem();
  if (pkItem == nullptr) pkItem = pkList->AddItem(L"BackGround", 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr || pkDialog->iType == Rows::kDialogNone) return;
  XUI::CXUI_Wnd& kItem = *pkItem->pWnd;
  const tagQuestDialog* pkContent = pkDialog;
  const tagQuestDialog* pkInfo = nullptr;
  // For the quest dialog kinds the upper rows (share button, title, contents, objectives) come
  // from the info dialog, while the rewards and answer buttons still follow the dialog asked for.
  // Without an info dialog both use the same one.
  if (Rows::IsQuestDialogKind(pkDialog->iType) && pkQuest->GetInfoDialog(pkInfo)) pkContent = pkInfo;
  int32_t iY = 0;
  UpdateShareButton(*pkQuest, *pkContent, kItem, iY);
  UpdateTitle(*pkQuest, *pkContent, kItem, iY);
  UpdateContents(*pkQuest, *pkContent, kItem, iY);
  UpdateObjectives(*pkQuest, *pkContent, kItem, iY);
  UpdateReward(*pkQuest, *pkDialog, kItem, iY);
  UpdateRewardIcon(1, *pkQuest, *pkDialog, kItem, iY);
  UpdateRewardIcon(2, *pkQuest, *pkDialog, kItem, iY);
  UpdateSkillReward(*pkQuest, kItem, iY);
  UpdateChangeLevel(*pkQuest, kItem, iY);
  UpdateAnswerButtons(*pkQuest, *pkDialog, kItem, iY);
  // The rows' final height plus a margin of 20 becomes the page's height, so rows ending at 300
  // give 320. The list is refreshed after the resize.
  kItem.VSetSize(POINT2(kItem.Width(), iY + 20), true);
  kItem.SetInvalidate(true);
  pkList->VRefresh();
}

// The state is reset first, so progress of the quest shown before cannot leak into one the player
// has not taken. The result is false when the quest is not in progress.
bool QdQUI_QuestDialog::UpdateQuestState(int32_t iQuestNo) {
  m_kState = tagUserQuestState();
  m_kState.iQuestID = 0;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  std::list<const tagUserQuestState*> kIng;
  if (pkQuests != nullptr && pkQuests->GetIngQuestList(kIng)) {
    for (const tagUserQuestState* pkState : kIng) {
      if (pkState == nullptr || pkState->iQuestID != iQuestNo) continue;
      m_kState = *pkState;
      break;
    }
  }
  return m_kState.iQuestID != 0;
}

void QdQUI_QuestDialog::ClearDialog() {
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(GetControl(L"QUEST_LIST"))) pkList->ClearList();
  Rows::SetVisible(GetControl(L"Giveup"), false);
  Rows::SetVisible(GetControl(L"FORM_REMOTE"), false);
}

void QdQUI_QuestDialog::GiveUpShownQuest() {
  if (m_sQuestID == 0) return;
  QdQuestMan::Instance().SendQuestRequest(m_sQuestID);
  // Clearing the number makes a second call do nothing until another quest is shown.
  m_sQuestID = 0;
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(L"MY_QUEST_INFO");
}

// False means the control is missing; a button hidden on purpose still gives true. A hidden button
// is not placed and leaves iY alone, so the title moves up into its room.
bool QdQUI_QuestDialog::UpdateShareButton(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                                          XUI::CXUI_Wnd& kItem, int32_t& iY) {
  XUI::CXUI_Wnd* pkShare = kItem.GetControl(L"BTN_SHARE_QUEST");
  if (pkShare == nullptr) return false;
  if (kDialog.iType != Rows::kDialogInfo || !m_bInfoMode) {
    pkShare->VVisible(false);
    return true;
  }
  if (kQuest.m_bShareable != 0) {
    Rows::Place(*pkShare, iY);
    const int32_t iQuestNo = kQuest.GetQuestID();
    // The button carries the quest number only while the quest can be shared; otherwise the number
    // of an earlier quest is cleared.
    pkShare->SetCustomData(&iQuestNo, sizeof iQuestNo);
    pkShare->VSetText(TTW(ShareTextOf(kQuest.GetType())));
  } else {
    pkShare->ClearCustomData();
  }
  pkShare->VVisible(kQuest.m_bShareable != 0);
  return true;
}

bool QdQUI_QuestDialog::UpdateTitle(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog, XUI::CXUI_Wnd& kItem,
                                    int32_t& iY) {
  XUI::CXUI_Wnd* pkTitle = kItem.GetControl(L"FRM_TITLE_BG");
  if (pkTitle == nullptr) return false;
  if (kDialog.iType != Rows::kDialogInfo) {
    pkTitle->VVisible(false);
    return true;
  }
  pkTitle->VSetText(QdQuestManUtil::ShownTitle(kQuest));
  pkTitle->VVisible(true);
  Rows::Place(*pkTitle, iY);
  return true;
}

bool QdQUI_QuestDialog::UpdateContents(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                                       XUI::CXUI_Wnd& kItem, int32_t& iY) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kItem.GetControl(L"LIST_INFO_CONTENTS"));
  if (pkList == nullptr) return false;
  XUI::tagListItem* pkEntry = pkList->FirstItem();
  if (pkEntry == nullptr) pkEntry = pkList->AddItem(L"", 0);
  if (pkEntry == nullptr || pkEntry->pWnd == nullptr || kDialog.iType != Rows::kDialogInfo) {
    pkList->VVisible(false);
    return true;
  }
  XUI::CXUI_Wnd& kText = *pkEntry->pWnd;
  kText.VSetText(BodyText(kQuest, kDialog));
  // The text is set first, then measured, and the sizes grow outwards: a height of 80 gives a text
  // window of 82 in a list of 90. The list is placed only after it has its new size.
  const int32_t iHeight = MeasuredTextHeight(kText);
  kText.VSetSize(POINT2(kText.Width(), iHeight + 2), true);
  pkList->VSetSize(POINT2(pkList->Width(), iHeight + 10), true);
  pkList->VVisible(true);
  Rows::Place(*pkList, iY);
  pkList->VRefresh();
  return true;
}

bool QdQUI_QuestDialog::UpdateObjectives(const QdQuestInfo& kQuest, const tagQuestDialog& kDialog,
                                         XUI::CXUI_Wnd& kItem, int32_t& iY) {
  XUI::CXUI_Wnd* pkBg = kItem.GetControl(L"FRM_OBJECT_BG");
  XUI::CXUI_Wnd* pkObject = kItem.GetControl(L"FRM_OBJECT");
  if (pkBg == nullptr || pkObject == nullptr) return false;
  std::wstring kText;
  if (Rows::IsQuestDialogKind(kDialog.iType)) {
    // Icons are counted apart from objectives, so that they match the text lines without gaps.
    // With target counts 3, 0 and 5, the first objective shows icon 1, the empty one hides icon 2,
    // and the third shows icon 2 again beside the second line.
    int32_t iIcon = 1;
    for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i) {
      XUI::CXUI_Wnd* pkIcon = kItem.GetControl(L"IMG_IconAllow" + std::to_wstring(iIcon));
      if (pkIcon == nullptr) continue;
      const int32_t iTarget = kQuest.GetObjectCount(i);
      if (iTarget == 0) {
        pkIcon->VVisible(false);
        continue;
      }
      if (kQuest.GetObjectText(i) == 0) continue;
      kText += TTW(kQuest.GetObjectText(i));
      // Progress is written only in the info dialog and for targets above 1, as in "[2/5]"; a
      // target of 1 shows just its text.
      if (kDialog.iType == Rows::kDialogInfo && iTarget > 1)
        kText += L" [" + std::to_wstring(m_kState.byParam[i]) + L"/" + std::to_wstring(iTarget) + L"]\n";
      else
        kText += L"\n";
      pkIcon->VVisible(true);
      ++iIcon;
    }
  }
  pkBg->VVisible(!kText.empty());
  pkObject->VVisible(!kText.empty());
  if (kText.empty()) return true;
  // Placeholders are replaced once over the joined lines, before the text is measured for the
  // row's height.
  Quest::lwQuestTextParser(kText, &kQuest);
  Rows::Place(*pkBg, iY);
  pkObject->VSetText(kText);
  pkObject->VSetSize(POINT2(pkObject->Width(), MeasuredTextHeight(*pkObject)), true);
  Rows::Place(*pkObject, iY);
  return true;
}
