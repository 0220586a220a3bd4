// The cash inventory panel of the shop window: its two cash containers paged
// 36 icons at a time, the basket's cells in the same place, and the moves
// and renewals of the checked items.
#include <string>
#include <utility>
#include <vector>

#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Turns a tab click into a container kind and page, then writes an inventory position into each
// icon as group and key. Later steps read the position back from the icons, so what the icons hold
// decides which slots are moved or renewed. The page frame carries the current page and page count
// as custom data between clicks, and the page buttons carry their step. Moves and renewals consume
// the check marks of the page on screen and look each item up again in the local player's
// inventory.
constexpr int32_t kPlaces = 36;
// This kind and the next serve three uses: the icon's group, the x of an SItemPos and the kind
// passed to the inventory's slot searches.
constexpr uint8_t kCashKind = 4;
constexpr uint8_t kCashSafeKind = 6;
// Tabs 0 and 1 show the two containers; this one shows the basket cells and has no pages.
constexpr int32_t kBasketTab = 2;
constexpr int32_t kNoRoomBox = 700037;
constexpr int32_t kRenewNoneCheckedBox = 1849;
constexpr int32_t kRenewManyCheckedBox = 1844;
constexpr int32_t kRenewUnlimitedBox = 1845;
constexpr int32_t kRenewUnknownItemBox = 22020;
constexpr int32_t kRenewNotSoldBox = 1909;
constexpr int32_t kRenewGoodsKind = 3;

void ShowInvBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

std::wstring Numbered(const wchar_t* pcId, int32_t i) { return pcId + std::to_wstring(i); }

// Null while there is no local player, so callers test the result before use.
QdInventory* LocalInventory() {
  CUnit* pkPlayer = LocalPlayerUnit();
  return pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
}

XUI::CXUI_Icon* CashIcon(XUI::CXUI_Wnd* pkPanel, int32_t i) {
  return dynamic_cast<XUI::CXUI_Icon*>(FindChild(pkPanel, Numbered(L"ICN_CASH_INV", i)));
}

// Reverses what SetCashInvPage stores: the group becomes x and the low byte of the key becomes y.
// Group 4 with key 77 gives position (4, 77).
SItemPos IconPos(const XUI::CXUI_Icon& kIcon) {
  return SItemPos(static_cast<uint8_t>(kIcon.IconInfo().group), static_cast<uint8_t>(kIcon.IconInfo().key & 0xFF));
}

// GetItem reports success as 0. The item must also be non-empty, and kItem is then ready for the
// caller to use.
bool HoldsItem(const QdInventory& kInventory, const SItemPos& kPos, QdBase_Item& kItem) {
  return kInventory.GetItem(kPos, kItem) == 0 && !kItem.IsEmpty();
}

// Unchecks the button; true when it was checked.
bool TakeCheck(XUI::CXUI_Wnd* pkPanel, int32_t i) {
  XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkPanel, Numbered(L"BTN_SLOT_SELECT", i));
  if (pkButton == nullptr || !pkButton->GetCheckState()) return false;
  pkButton->SetCheckState(false);
  return true;
}

void SetButtonTexts(XUI::CXUI_Wnd* pkPanel, int32_t iMoveText, int32_t iRenewText) {
  SetChildText(pkPanel, L"BTN_MOVEITEM", TTW(iMoveText));
  SetChildText(pkPanel, L"BTN_RENEWITEM", TTW(iRenewText));
}

// Free slots of the kind for every source in turn; false when one lacks.
bool FreeSlots(const QdInventory& kInventory, uint8_t byKind, size_t uiCount, std::vector<SItemPos>& kOut) {
  SItemPos kPos;
  if (!kInventory.GetFirstEmptyPos(byKind, kPos)) return false;
  kOut.push_back(kPos);
  while (kOut.size() < uiCount) {
    // The slot index is one byte, so stepping past 255 would wrap to 0 and offer earlier slots a
    // second time.
    if (kPos.y == 0xFF) return false;
    // The search resumes one past the slot just taken, so that no two sources share a target:
    // after slot 4 it goes on from 5.
    kPos.y = static_cast<uint8_t>(kPos.y + 1);
    if (!kInventory.GetNextEmptyPos(byKind, kPos)) return false;
    kOut.push_back(kPos);
  }
  return true;
}

}  // namespace

// True only when there is more than one page to turn. iPages is left untouched when there is no
// inventory or the kind does not fit a byte.
bool lwCashShop::GetCashInvPageCount(int32_t iInvKind, int32_t& iPages) {
  const QdInventory* pkInventory = LocalInventory();
  if (pkInventory == nullptr || iInvKind < 0 || iInvKind > 0xFF) return false;
  const int32_t iCount = pkInventory->GetMaxIDX(static_cast<uint8_t>(iInvKind));
  // Rounds up: 36 slots make 1 page, 72 make 2 and 73 make 3.
  iPages = iCount / kPlaces + (iCount % kPlaces != 0 ? 1 : 0);
  return iPages > 1;
}

void lwCashShop::SetCashInvPage(XUI::CXUI_Wnd* pkPanel, int32_t iKind, int32_t iPage) {
  if (pkPanel == nullptr) return;
  // Checks belong to places on the panel, not to items, so one left over from the last page would
  // select whatever item appears there next.
  ClearSlotSelectButtons(*pkPanel);
  const bool bContainer = iKind == 0 || iKind == 1;
  // Stays 0 for the basket, which hides the page frame below.
  int32_t iGroup = 0;
  for (int32_t i = 0; i < kPlaces; ++i) {
    XUI::CXUI_Wnd* pkIcon = FindChild(pkPanel, Numbered(L"ICN_CASH_INV", i));
    XUI::CXUI_Wnd* pkCell = FindChild(pkPanel, Numbered(L"FRM_BASKET_ICON", i));
    if (pkIcon == nullptr || pkCell == nullptr) continue;
    pkIcon->VVisible(bContainer);
    pkCell->VVisible(!bContainer);
    auto* pkCashIcon = dynamic_cast<XUI::CXUI_Icon*>(pkIcon);
    if (!bContainer || pkCashIcon == nullptr) continue;
    iGroup = iKind == 0 ? kCashKind : kCashSafeKind;
    // The record is copied and written back so that its fields other than group and key are kept.
    XUI::tagIconRecord kRecord = pkCashIcon->IconInfo();
    kRecord.group = iGroup;
    // Slots run on across pages: page 2, counted from 0, and build index 5 give 2 * 36 + 5 = 77.
    kRecord.key = static_cast<uint32_t>(int64_t{iPage} * kPlaces + pkIcon->BuildIndex());
    pkCashIcon->SetIconInfo(kRecord);
  }
  if (iKind == kBasketTab) RefreshBasketIcons(pkPanel);
  if (FindChild(pkPanel, L"BTN_MOVEITEM") != nullptr) {
    if (iKind == 0) SetButtonTexts(pkPanel, 1889, 1842);
    if (iKind == 1) SetButtonTexts(pkPanel, 1888, 1842);
    if (iKind == kBasketTab) SetButtonTexts(pkPanel, 790259, 790260);
  }
  if (XUI::CXUI_Wnd* pkPageFrame = FindChild(pkPanel, L"FRM_PAGE")) {
    int32_t iPages = 0;
    pkPageFrame->VVisible(iGroup != 0 && GetCashInvPageCount(iGroup, iPages));
    pkPageFrame->VSetText(std::to_wstring(int64_t{iPage} + 1));
    // Not an item position here: x holds the page and y the page count, in the layout
    // OnClickChangePage reads. The basket's count stays 0, so every page click on it is refused.
    const SItemPos kPageData(static_cast<uint8_t>(iPage), static_cast<uint8_t>(iPages));
    pkPageFrame->SetCustomData(&kPageData, sizeof kPageData);
  }
}

void lwCashShop::SelectCashInvType(lwUIWnd kTab, int32_t iKind) {
  XUI::CXUI_Wnd* pkTab = kTab.GetWnd();
  XUI::CXUI_Wnd* pkTitle = pkTab != nullptr ? pkTab->Parent() : nullptr;
  if (pkTitle == nullptr) return;
  // Includes the basket tab, and frees the lock of the tab chosen before along with its check.
  for (int32_t i = 0; i <= kBasketTab; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkTitle, Numbered(L"BTN_TITLE_TAB", i));
    if (pkButton == nullptr || !pkButton->GetCheckState()) continue;
    pkButton->SetClickLock(false);
    pkButton->SetCheckState(false);
  }
  if (auto* pkClicked = dynamic_cast<XUI::CXUI_CheckButton*>(pkTab)) {
    pkClicked->SetCheckState(true);
    pkClicked->SetClickLock(true);
  }
  // The panel is the title's parent, two levels above the tab. A newly chosen tab starts at its
  // first page.
  SetCashInvPage(pkTitle->Parent(), iKind, 0);
}

void lwCashShop::OnClickChangePage(lwUIWnd kButton) {
  auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(kButton.GetWnd());
  if (pkButton == nullptr || pkButton->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkFrame = pkButton->Parent();
  SItemPos kPageData;
  int32_t iStep = 0;
  if (!pkFrame->CopyCustomDataTo(&kPageData, sizeof kPageData) || !pkButton->CopyCustomDataTo(&iStep, sizeof iStep)) {
    return;
  }
  // The step is signed and comes from the button's data, so the sum is taken in 64 bits before the
  // range check.
  const int64_t i64Page = int64_t{kPageData.x} + iStep;
  if (i64Page < 0 || i64Page >= kPageData.y) return;
  XUI::CXUI_Wnd* pkPanel = pkFrame->Parent();
  XUI::CXUI_Wnd* pkTitle = FindChild(pkPanel, L"SFRM_CASH_TITLE");
  int32_t iKind = -1;
  for (int32_t i = 0; i < kBasketTab; ++i) {
    XUI::CXUI_CheckButton* pkTab = FindCheckButton(pkTitle, Numbered(L"BTN_TITLE_TAB", i));
    if (pkTab != nullptr && pkTab->GetCheckState()) iKind = i;
  }
  SetCashInvPage(pkPanel, iKind, static_cast<int32_t>(i64Page));
}

// For the basket, the window's build index is the basket entry and a goods number of 0 marks it
// empty. Otherwise the icon's stored position is looked up in the inventory.
bool lwCashShop::ExistPosInItem(lwUIWnd kWnd, bool bBasket) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return false;
  if (bBasket) {
    const std::vector<tagCashShopGoods>& kBasket = QdCashShop::Instance().Basket();
    const int32_t iSlot = pkWnd->BuildIndex();
    return iSlot >= 0 && static_cast<size_t>(iSlot) < kBasket.size() && kBasket[iSlot].iGoodsNo != 0;
  }
  const auto* pkIcon = dynamic_cast<const XUI::CXUI_Icon*>(pkWnd);
  const QdInventory* pkInventory = LocalInventory();
  QdBase_Item kItem;
  return pkIcon != nullptr && pkInventory != nullptr && HoldsItem(*pkInventory, IconPos(*pkIcon), kItem);
}

void lwCashShop::SelectItemMoveToInv(lwUIWnd kPanel) {
  XUI::CXUI_Wnd* pkPanel = kPanel.GetWnd();
  const QdInventory* pkInventory = LocalInventory();
  if (pkPanel == nullptr || pkInventory == nullptr) return;
  std::vector<SItemPos> kSources;
  for (int32_t i = 0; i < kPlaces; ++i) {
    const XUI::CXUI_Icon* pkIcon = CashIcon(pkPanel, i);
    QdBase_Item kItem;
    // TakeCheck comes last because it clears the mark: places without a known item are skipped
    // with their check left as it was.
    if (pkIcon == nullptr || !HoldsItem(*pkInventory, IconPos(*pkIcon), kItem) || ItemDefOf(kItem.ItemNo()) == nullptr ||
        !TakeCheck(pkPanel, i)) {
      continue;
    }
    kSources.push_back(IconPos(*pkIcon));
  }
  if (kSources.empty()) return;
  // One target serves all sources, as SetCashInvPage gives every icon of a page the same group.
  const uint8_t byTarget = kSources.front().x == kCashKind ? kCashSafeKind : kCashKind;
  std::vector<SItemPos> kTargets;
  // All targets are found before the first move is sent, so a shortage of slots moves nothing
  // instead of a part.
  if (!FreeSlots(*pkInventory, byTarget, kSources.size(), kTargets)) {
    ShowInvBox(kNoRoomBox);
    return;
  }
  for (size_t i = 0; i < kSources.size(); ++i) {
    if (kSources[i].x == 0 || kTargets[i].x == 0) break;
    SendItemMove(kSources[i], kTargets[i]);
  }
}

void lwCashShop::SelectItemReNew(lwUIWnd kPanel) {
  XUI::CXUI_Wnd* pkPanel = kPanel.GetWnd();
  const QdInventory* pkInventory = LocalInventory();
  if (pkPanel == nullptr || pkInventory == nullptr) return;
  int32_t iChecked = 0;
  SItemPos kPos;
  // Every mark is cleared while counting, even when the count then turns out wrong. kPos matters
  // only when exactly one was checked.
  for (int32_t i = 0; i < kPlaces; ++i) {
    if (!TakeCheck(pkPanel, i)) continue;
    ++iChecked;
    if (const XUI::CXUI_Icon* pkIcon = CashIcon(pkPanel, i)) kPos = IconPos(*pkIcon);
  }
  if (iChecked != 1) {
    ShowInvBox(iChecked == 0 ? kRenewNoneCheckedBox : kRenewManyCheckedBox);
    return;
  }
  QdBase_Item kItem;
  if (!HoldsItem(*pkInventory, kPos, kItem)) return;
  if (!kItem.EnchantInfo().IsTimeLimit()) {
    ShowInvBox(kRenewUnlimitedBox);
  } else if (ItemDefOf(kItem.ItemNo()) == nullptr) {
    ShowInvBox(kRenewUnknownItemBox);
  } else if (const int32_t iGoodsNo = QdCashShop::Instance().GetGoodsNoByItemNo(kItem.ItemNo()); iGoodsNo == 0) {
    ShowInvBox(kRenewNotSoldBox);
  } else {
    // The position is stored before the purchase starts, as the call below passes only the goods
    // number and not which item is to be renewed.
    QdCashShop::Instance().SetRenewItemPos(kPos);
    BuyCashItemOnClick(kPanel, kRenewGoodsKind, iGoodsNo);
  }
}
