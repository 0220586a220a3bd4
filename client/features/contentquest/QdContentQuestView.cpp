/*
 * Draws one quest into controls that already exist: a line in a list, or the panel of title,
 * description, rewards and buttons. Callers work out the state and the shown flags beforehand; the
 * code here maps them to texts, colours, cells and visibility and keeps nothing between calls.
 * List lines and reward slots are reused for different quests, so each pass has to clear what the
 * previous quest left as well as set what the new one needs.
 */
#include "client/features/contentquest/QdContentQuestView.h"

#include <string>

#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/contentquest/QdRandomQuestRules.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestMoney.h"
#include "client/features/quest/QuestRewardImage.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint32_t kInProgressColor = 0xFF1B48A2;
constexpr uint32_t kFailedColor = 0xFFDD1900;
constexpr uint32_t kReadyColor = 0xFF1A6C01;
constexpr int32_t kSelectedCell = 3;
constexpr int32_t kGreyCell = 4;
constexpr int kStars = 4;
constexpr int32_t kHiddenDialog = 905;
constexpr int32_t kInfoItemMargin = 4;
constexpr int32_t kCloseWithFunctionX = 247;
constexpr uint32_t kBlinkTime = 10000;
constexpr uint32_t kBlinkInterval = 100;

// The title's suffix, colour, cell and grey drawing of a state.
struct SStateLook {
  // 0 means the title gets no suffix.
  int32_t iSuffixText = 0;
  uint32_t uiColor = QdContentQuestView::kDefaultColor;
  int32_t iCell = 1;
  bool bGrey = false;
};

// States outside the five cases, such as 0 or the refused 17, take the default branch: grey cell,
// grey drawing, no suffix. State 240, for example, gives suffix 401029, the ready colour and cell
// 2.
SStateLook LookOf(int32_t iState) {
  switch (iState) {
    case QdContentQuestState::kAcceptable: return {};
    case QdContentQuestState::kInProgress: return {401028, kInProgressColor, 1, false};
    case QdContentQuestState::kFailed: return {401030, kFailedColor, 1, false};
    case QdContentQuestState::kReady: return {401029, kReadyColor, 2, false};
    case QdContentQuestState::kCompleted: return {401031, QdContentQuestView::kDefaultColor, 1, false};
    default: return {0, QdContentQuestView::kDefaultColor, kGreyCell, true};
  }
}

// False for types 10 and 11, whose list lines are then left without any star handling.
bool HasStars(const QdQuestInfo& kQuest) {
  return kQuest.GetType() != QdRandomQuestRules::kRandomType && kQuest.GetType() != QdRandomQuestRules::kTacticsType;
}

// The pointer starts as null and a null afterwards counts as no dialog. The result points at the
// string TTW refers to, not at a copy, so callers must test it before use.
const std::wstring* FirstDialogText(const QdQuestInfo& kQuest, bool bShown) {
  const tagQuestDialog* pkDialog = nullptr;
  if (bShown) {
    kQuest.GetInfoDialog(pkDialog);
  } else {
    kQuest.GetDialog(kHiddenDialog, pkDialog);
  }
  if (pkDialog == nullptr || pkDialog->kTextList.empty()) return nullptr;
  return &TTW(pkDialog->kTextList.front().iTextNo);
}

// A text whose format does not take the number adds nothing (logged once).
void AppendFormatted(std::wstring& kText, int32_t iTextNo, int32_t iValue) {
  // A zero reward is left out altogether instead of being listed as 0.
  if (iValue == 0) return;
  const std::wstring kFormatted = FormatTTWOrEmpty(iTextNo, 0, iValue);
  if (!kFormatted.empty()) kText += L" " + kFormatted;
}

}  // namespace

void QdContentQuestView::SetControlText(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcID, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(pwcID)) pkControl->VSetText(kText);
}

void QdContentQuestView::Blink(XUI::CXUI_Wnd& kButton) {
  kButton.SetTwinkleTime(kBlinkTime);
  kButton.SetTwinkleInterval(kBlinkInterval);
  kButton.SetTwinkle(true);
}

void QdContentQuestView::SetQuestListItem(XUI::CXUI_Wnd* pkItem, int32_t iQuestNo, int32_t iState, bool bSelected,
                                          bool bShown) {
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  // Without a definition the item is left exactly as it was.
  if (pkItem == nullptr || pkQuest == nullptr) return;
  const SStateLook kLook = LookOf(iState);
  std::wstring kText = TTW(pkQuest->GetTitleTextNo());
  if (kLook.iSuffixText != 0) kText += L" " + TTW(kLook.iSuffixText);
  // Hiding replaces title and suffix together, but the cell, colour and grey drawing below still
  // follow the state.
  pkItem->VSetText(bShown ? kText : TTW(kHiddenText));
  // Copied, changed and written back so that just the cell index differs and the other image
  // settings survive.
  XUI::SUVInfo kUV = pkItem->UVInfo();
  kUV.Index = bSelected ? kSelectedCell : kLook.iCell;
  pkItem->SetUVInfo(kUV);
  // Selection overrides the state's colour and cell, while grey drawing stays with the state: a
  // selected refused quest has the selected cell and is still grey.
  pkItem->SetFontColor(bSelected ? kSelectedColor : kLook.uiColor);
  const uint32_t uiFlags = pkItem->FontFlags();
  // Changes the outline bit alone. It has to be cleared for unselected items too, because a reused
  // item may have been the selected one before.
  pkItem->SetFontFlag(bSelected ? (uiFlags | XUI::FONT_OUTLINE) : (uiFlags & ~uint32_t{XUI::FONT_OUTLINE}));
  pkItem->SetGrayScale(kLook.bGrey);
  if (!HasStars(*pkQuest)) return;
  // Control names count from 1 and i from 0: grade 3 shows IMG_STAR1 to IMG_STAR3 and hides
  // IMG_STAR4. A hidden quest shows none.
  for (int i = 0; i < kStars; ++i) {
    if (XUI::CXUI_Wnd* pkStar = pkItem->GetControl(L"IMG_STAR" + std::to_wstring(i + 1)))
      pkStar->VVisible(bShown && i < pkQuest->m_kBasic.iStarGrade);
  }
}

void QdContentQuestView::SetQuestInfoPanel(const CUnit* pkPlayer, XUI::CXUI_Wnd* pkWindow, int32_t iQuestNo,
                                           int32_t iState, bool bShown, bool bShowReward) {
  if (pkWindow == nullptr) return;
  // May be null. The helpers accept that and blank their own parts, so the panel doesn't keep the
  // previous quest's texts.
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  SetInfoTitle(*pkWindow, pkQuest, bShown);
  SetInfoText(*pkWindow, pkQuest, bShown);
  SetRewardTitle(pkPlayer, *pkWindow, pkQuest, bShowReward);
  SetRewardSlots(pkPlayer, *pkWindow, pkQuest, bShowReward);
  SetButtons(*pkWindow, iState, bShown);
}

void QdContentQuestView::SetInfoTitle(XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest, bool bShown) {
  std::wstring kTitle = TTW(kHiddenText);
  // A shown quest without a definition gets an empty title; a hidden one keeps the placeholder.
  if (bShown) kTitle = pkQuest != nullptr ? TTW(pkQuest->GetTitleTextNo()) : std::wstring();
  SetControlText(kWindow, L"FRM_INFO_TITLE", kTitle);
}

void QdContentQuestView::SetInfoText(XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest, bool bShown) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LIST_ONEDAY_QUEST_INFO"));
  if (pkList == nullptr) return;
  // Cleared and given a single new item, so the description is one line control that grows with
  // its text.
  pkList->ClearList();
  XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  std::wstring kText;
  if (pkQuest != nullptr) {
    const std::wstring* pkDialogText = FirstDialogText(*pkQuest, bShown);
    // A missing or empty dialog falls back to the placeholder; without a quest the text stays
    // empty.
    kText = pkDialogText != nullptr && !pkDialogText->empty() ? *pkDialogText : TTW(kHiddenText);
  }
  XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
  kLine.VSetText(kText);
  const POINT2 kTextSize = Qd2DString::CalcTextSize(kLine.StyleText(), kLine.Width(), true);
  kLine.VSetSize(POINT2(kLine.Width(), kTextSize.y + kInfoItemMargin), true);
  pkList->VRefresh();
}

void QdContentQuestView::SetRewardTitle(const CUnit* pkPlayer, XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest,
                                        bool bShowReward) {
  XUI::CXUI_Wnd* pkTitle = kWindow.GetControl(L"FRM_REWARD_TITLE");
  if (pkTitle == nullptr) return;
  std::wstring kText = TTW(401021) + TTW(19931);
  if (pkQuest != nullptr) {
    kText += TTW(401022) + L" :";
    std::wstring kMoney;
    if (pkQuest->m_kReward.iMoney != 0 && FormatMoneyText(pkQuest->m_kReward.iMoney, kMoney))
      kText += L" " + TTW(401111) + L"[" + kMoney + L"]";
    const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
    AppendFormatted(kText, 401013, QdQuestInfoUtil::GetRewardExp(pkQuest, pkQuests, 0));
    AppendFormatted(kText, 401014, QdQuestInfoUtil::GetRewardValue2(pkQuest, pkQuests, 0));
    AppendFormatted(kText, 401015, pkQuest->m_kReward.iRewardValue1);
  }
  // The full text is built either way; the flag just picks between it and the placeholder.
  pkTitle->VSetText(bShowReward ? kText : TTW(kHiddenText));
}

void QdContentQuestView::SetRewardSlots(const CUnit* pkPlayer, XUI::CXUI_Wnd& kWindow, const QdQuestInfo* pkQuest,
                                        bool bShowReward) {
  const tagQuestRewardSet* pkSet = nullptr;
  // The reward set depends on two values of the player, so without a player there is no set and
  // the loop below empties every slot.
  if (pkQuest != nullptr && pkPlayer != nullptr)
    pkSet = pkQuest->m_kReward.GetRewardSet1(pkPlayer->GetAbil(3), pkPlayer->GetAbil(2));
  // The default iterator is just a filler: bHasReward tests pkSet first, so it is neither compared
  // nor dereferenced.
  auto kReward = pkSet != nullptr ? pkSet->kItemList.begin() : std::list<tagQuestRewardItem>::const_iterator();
  // With three rewards slots 0 to 2 are filled and 3 to 7 are hidden and lose their data. Rewards
  // beyond the eighth are not shown.
  for (int iSlot = 0; iSlot < kRewardSlots; ++iSlot) {
    const bool bHasReward = pkSet != nullptr && kReward != pkSet->kItemList.end();
    XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(L"REWARD_ITEM" + std::to_wstring(iSlot));
    XUI::CXUI_Wnd* pkBackground = kWindow.GetControl(L"IMG_REWARD_BG" + std::to_wstring(iSlot));
    if (pkIcon != nullptr && pkBackground != nullptr) {
      if (bHasReward) {
        // Just the icon follows bShowReward. The background stays visible, so the player can still
        // see how many rewards there are.
        pkIcon->VVisible(bShowReward);
        pkBackground->VVisible(true);
        const QuestRewardEntry kBytes = QuestRewardEntryOf(*kReward);
        // Stored before the image call, which is handed nothing but the icon.
        pkIcon->SetCustomData(kBytes.data(), kBytes.size());
        OnCallQuestRewardItemImage(lwUIWnd(pkIcon));
      } else {
        pkIcon->VVisible(false);
        pkBackground->VVisible(false);
        pkIcon->ClearCustomData();
      }
    }
    // Advances even when the slot's controls are missing, so each reward stays with its own slot
    // number.
    if (bHasReward) ++kReward;
  }
}

void QdContentQuestView::SetButtons(XUI::CXUI_Wnd& kWindow, int32_t iState, bool bShown) {
  XUI::CXUI_Wnd* pkFunction = kWindow.GetControl(L"BTN_FUNC1");
  XUI::CXUI_Wnd* pkClose = kWindow.GetControl(L"BTN_CLOSE");
  if (pkFunction == nullptr || pkClose == nullptr) return;
  // The label changes for these two states alone; in the others the button is hidden below, so an
  // old label isn't seen.
  if (iState == QdContentQuestState::kAcceptable) pkFunction->VSetText(TTW(401018) + TTW(2200));
  if (iState == QdContentQuestState::kReady) pkFunction->VSetText(TTW(401019) + TTW(2200));
  const bool bFunction =
      bShown && (iState == QdContentQuestState::kAcceptable || iState == QdContentQuestState::kReady);
  pkFunction->VVisible(bFunction);
  const POINT3INT kAt = pkClose->Location();
  // Alone, the close button is centred: a window 400 wide and a button 80 wide give 200 - 40 =
  // 160. Beside the function button it takes the fixed x. Its y and z are kept.
  const int32_t iX = bFunction ? kCloseWithFunctionX : kWindow.Width() / 2 - pkClose->Width() / 2;
  pkClose->VSetLocation3(iX, kAt.y, kAt.z, true);
}
