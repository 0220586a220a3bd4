/*
 * Keeps the quest's information window and mini button in line with the state in QdEventQuestMan.
 * CheckEventQuest decides whether to close, refresh or offer the button, and CallEventQuestInfoUI
 * fills the window from the record or answers with a chat line once the quest is complete. No
 * window pointer is kept between calls: each call looks the windows up by name in the manager.
 */
#include "client/features/eventquest/QdEventQuestWindow.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/pvp/RewardItemIcon.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// CloseInfoWindow and CloseMiniButton in QdEventQuestMan repeat these two names as literals, so a
// renamed window must change there as well.
constexpr const wchar_t* kInfoWindow = L"FRM_EVENT_QUEST";
constexpr const wchar_t* kMiniButton = L"BTN_EVENT_QUEST_MINI";
constexpr int32_t kNoMiniButtonGround = 0x80;
// Slots are numbered from 0, so the layout's controls run from FRM_REWARD0 to FRM_REWARD6.
constexpr int kRewardSlots = 7;
constexpr uint8_t kCompleteLineMode = 12;
constexpr int32_t kCompleteText = 450225;
constexpr int32_t kRewardText = 19931;

void SetEventQuestText(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcID, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(pwcID)) pkControl->VSetText(kText);
}

std::wstring RewardLine(int64_t i64Money) {
  std::wstring kMoney;
  IStateWindowPort* pkWindows = Ports().windows;
  // No money, no port, a failed conversion or an empty result all fall through to the label alone.
  if (i64Money != 0 && pkWindows != nullptr && pkWindows->MakeMoneyText(i64Money, kMoney) && !kMoney.empty()) {
    return TTW(kRewardText) + L" : " + kMoney;
  }
  return TTW(kRewardText);
}

// The count shows only for items that stack in amounts, or have no
// definition to say otherwise.
std::wstring RewardCountText(const SEventQuestItem& kReward) {
  // A count of 1 gives no text. A count of 5 gives "5" when the item is unknown or stacks in huge
  // amounts, and nothing for other items.
  if (kReward.iCount <= 1) return std::wstring();
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kReward.iItemNo);
  return pkDef == nullptr || pkDef->IsHugeMaxAmount() ? std::to_wstring(kReward.iCount) : std::wstring();
}

}  // namespace

// Completion is tested first, so a complete quest keeps its button whatever the record holds. A
// running quest with its window open is only refreshed; with the window closed it gets the button
// and the window stays shut.
void QdEventQuestWindow::CheckEventQuest() {
  QdEventQuestMan& kQuest = QdEventQuestMan::Instance();
  if (kQuest.IsComplete()) {
    // The flag is already up here; the call is made because it also closes the information window.
    kQuest.CompleteEventQuest();
  } else if (!kQuest.IsNowEventQuest()) {
    QdEventQuestMan::CloseInfoWindow();
    QdEventQuestMan::CloseMiniButton();
    return;
  } else if (XUI::CXUI_Manager::Instance().FindActive(kInfoWindow) != nullptr) {
    CallEventQuestInfoUI();
    return;
  }
  ShowEventQuestMiniButton();
}

void QdEventQuestWindow::ShowEventQuestMiniButton() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // Without a world there is no ground to forbid the button, so it is shown.
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(kNoMiniButtonGround)) {
    QdEventQuestMan::CloseMiniButton();
  } else if (XUI::CXUI_Manager::Instance().FindActive(kMiniButton) == nullptr) {
    XUI::CXUI_Manager::Instance().Activate(kMiniButton, false, L"");
  }
}

void QdEventQuestWindow::CallEventQuestInfoUI() {
  const QdEventQuestMan& kQuest = QdEventQuestMan::Instance();
  if (kQuest.IsComplete()) {
    AddChatLine(kCompleteLineMode, TTW(kCompleteText));
    return;
  }
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kInfoWindow);
  // An open window is filled again in place; it is activated only when none is found, and that can
  // still yield null.
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kInfoWindow, false, L"");
  if (pkWindow == nullptr) return;
  const QdEventQuestInfo& kInfo = kQuest.GetInfo();
  SetEventQuestText(*pkWindow, L"FRM_TITLE", kInfo.kTexts[0]);
  SetEventQuestListText(pkWindow->GetControl(L"LST_PROLOGUE"), kInfo.kTexts[1]);
  SetEventQuestListText(pkWindow->GetControl(L"LST_INFO"), kInfo.kTexts[2]);
  SetEventQuestText(*pkWindow, L"FRM_REWARD_TEXT", RewardLine(kInfo.i64RewardMoney));
  int iIndex = 0;
  // Rewards beyond the seventh, in the container's order, are not shown.
  for (auto kAt = kInfo.kRewardItems.begin(); kAt != kInfo.kRewardItems.end() && iIndex < kRewardSlots; ++kAt) {
    SetEventQuestRewardSlot(*pkWindow, iIndex++, SEventQuestItem{kAt->first, kAt->second});
  }
  // Empties the slots an earlier record may have filled: after five rewards, a record with two
  // hides slots 2 to 6.
  for (; iIndex < kRewardSlots; ++iIndex) SetEventQuestRewardSlot(*pkWindow, iIndex, SEventQuestItem());
}

void QdEventQuestWindow::SetEventQuestListText(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd);
  if (pkList == nullptr) return;
  if (kText.empty()) {
    pkList->ClearList();
    return;
  }
  // The whole text lives in the first item, which is reused so that a refresh replaces the text
  // instead of adding a second entry.
  XUI::tagListItem* pkItem = pkList->FirstItem();
  if (pkItem == nullptr) pkItem = pkList->AddItem(L"", 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  pkItem->pWnd->VSetText(kText);
  // The size is measured from the item's own styled text, so it has to follow VSetText.
  pkItem->pWnd->VSetSize(Qd2DString::CalcTextSize(pkItem->pWnd->StyleText(), -1, false), true);
}

void QdEventQuestWindow::SetEventQuestRewardSlot(XUI::CXUI_Wnd& kWindow, int iIndex, const SEventQuestItem& kReward) {
  XUI::CXUI_Wnd* pkSlot = kWindow.GetControl(L"FRM_REWARD" + std::to_wstring(iIndex));
  XUI::CXUI_Wnd* pkBackground = kWindow.GetControl(L"FRM_REWARD_BG" + std::to_wstring(iIndex));
  const bool bShown = !kReward.IsEmpty();
  if (pkSlot != nullptr && bShown) {
    DrawRewardItemIcon(*pkSlot, kReward.iItemNo, kReward.iCount);
    pkSlot->VSetText(RewardCountText(kReward));
  }
  // An empty reward only hides the slot; its old icon and text stay on it until the slot is next
  // filled.
  if (pkSlot != nullptr) pkSlot->VVisible(bShown);
  if (pkBackground != nullptr) pkBackground->VVisible(bShown);
}
