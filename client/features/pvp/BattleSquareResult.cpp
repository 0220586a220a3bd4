/*
 * Fills the reward window one item per call: each call adds the item's name line to the message
 * and draws its icon in a numbered slot. The window holds the growing result between calls, so the
 * call with index 1 has to come first, as it wipes the text and icons of the result before.
 */
#include "client/features/pvp/BattleSquareResult.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/pvp/RewardItemIcon.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemNameText.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kRewardIcons = 4;
constexpr float kRewardIconScale = 1.5f;

std::wstring RewardIconId(int32_t iSlot) { return L"ICN_ITEM_" + std::to_wstring(iSlot); }

// Empty when the item has no name or the text does not take it.
std::wstring RewardLine(int32_t iItemNo) {
  std::wstring kName;
  if (!GetItemNameFromTable(iItemNo, kName)) return std::wstring();
  const std::wstring kLine = FormatTTWOrEmpty(460032, 0, kName);
  return kLine.empty() ? kLine : kLine + L"\n";
}

void ClearRewardIcons(XUI::CXUI_Wnd& kWindow) {
  for (int32_t i = 1; i <= kRewardIcons; ++i) {
    XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(RewardIconId(i));
    if (pkIcon == nullptr) continue;
    pkIcon->SetDefaultImgName(std::wstring());
    pkIcon->SetInvalidate(true);
    pkIcon->VSetText(std::wstring());
  }
}

}  // namespace

void ShowBattleSquareReward(int32_t iIndex, int32_t iItemNo, int32_t iCount, int32_t iTotal) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  // An item without a definition leaves before the window is called, so it adds no line and no
  // icon.
  if (pkDef == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_BS_RESULT_ITEM", false, L"");
  XUI::CXUI_Wnd* pkMsg = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_MSG") : nullptr;
  if (pkMsg == nullptr) return;
  XUI::CXUI_Wnd* pkWide = pkWindow->GetControl(L"FRM_BG_4");
  XUI::CXUI_Wnd* pkNarrow = pkWindow->GetControl(L"FRM_BG_2");
  if (pkWide != nullptr && pkNarrow != nullptr) {
    pkWide->VVisible(iTotal >= 3);
    pkNarrow->VVisible(iTotal < 3);
  }
  if (iIndex == 1) {
    // The text must be emptied before the append below, or the new lines would follow those of the
    // last result.
    pkMsg->VSetText(std::wstring());
    ClearRewardIcons(*pkWindow);
  }
  pkMsg->VSetText(pkMsg->Text() + RewardLine(iItemNo));
  // With one or two rewards the icons move one slot on: of two, index 1 takes slot 2 and index 2
  // slot 3. From three on, the index is the slot.
  const int32_t iSlot = iTotal <= 2 ? iIndex + 1 : iIndex;
  XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(RewardIconId(iSlot));
  if (pkIcon == nullptr) return;
  DrawRewardItemIcon(*pkIcon, iItemNo, iCount);
  pkIcon->SetScale(kRewardIconScale);
  // The count is written only on items that cannot be equipped.
  pkIcon->VSetText(pkDef->CanEquip() ? std::wstring() : std::to_wstring(iCount));
}
