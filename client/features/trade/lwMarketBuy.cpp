/*
 * Turns a market line into a purchase request in steps that hand GUIDs on through window data.
 * OnCallItemBuyUI reads the line's keys, looks the article up in the list of the current tab and
 * opens the count calculator or the buy dialog. CallBuyDialog stores the shop and article GUIDs on
 * the dialog; SelectBuyOK reads them back, looks the article up again and checks money and bag
 * before it sends. The lookups depend on the tab held by QdMarket, so a dialog confirmed after a
 * switch to a tab without such a list finds no article and sends nothing.
 */
#include "client/features/trade/lwMarketBuy.h"

#include <optional>

#include "base/text/GUID.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/features/trade/tagMarketArticle.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/CItemDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "client/features/trade/MoneyAbils.h"

namespace {

constexpr uint16_t kAbilItemFlags = 5009;
constexpr int32_t kBuyNotForSale = 0x20;
constexpr const wchar_t* kPopupWindow = L"SFRM_SEARCH_ITEM_POPUP";

// The article of the current tab's list: the search results by shop and
// article, the visited shop by article.
std::optional<tagMarketArticle> FindArticle(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid) {
  // An article is looked for in the current tab's list alone, so the same GUIDs may be found on
  // one tab and not on another. Tabs other than these two give none.
  tagMarketArticle kArticle;
  const uint8_t byTab = QdMarket::Instance().m_byCurTab;
  if (byTab == lwMarket::TAB_SEARCH && QdMarKetSearchMgr::Instance().FindResult(kShopGuid, kArticleGuid, kArticle)) {
    return kArticle;
  }
  if (byTab == lwMarket::TAB_SHOP_ITEMS && QdMarketShopMgr::Instance().FindArticle(kArticleGuid, kArticle)) {
    return kArticle;
  }
  return std::nullopt;
}

// An item counted in huge amounts is priced by the piece.
__int128 TotalPrice(const tagMarketArticle& kArticle) {
  // Calculated in 128 bits, because a 64-bit price times a count can pass 64 bits. A price of 250
  // for each of 40 pieces gives 10000; an item not counted in amounts costs its price whatever its
  // count.
  const __int128 iPrice = kArticle.i64Price;
  return CountedInAmounts(kArticle.kItem.ItemNo()) ? iPrice * kArticle.kItem.Count() : iPrice;
}

int64_t MoneyBalance(uint8_t byMoneyKind) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return 0;
  if (byMoneyKind == 0) return pkPlayer->GetAbil64(kAbilMoney);
  if (byMoneyKind == 1) return pkPlayer->GetAbil64(kAbilCash);
  // An unknown kind of money counts as an empty purse, so an article with a price above 0 is
  // refused.
  return 0;
}

// The line's article GUID, and its shop: the line's own on the search
// tab, the visited shop's on the shop's tab.
bool LineKeys(const XUI::CXUI_Wnd& kLine, Kt::GUID& kShopGuid, Kt::GUID& kArticleGuid) {
  // The line's custom data must hold an article GUID. If it can't be copied, kShopGuid stays unset
  // and the caller has to stop.
  if (!kLine.CopyCustomDataTo(&kArticleGuid, sizeof(kArticleGuid))) return false;
  kShopGuid = QdMarket::Instance().m_byCurTab == lwMarket::TAB_SEARCH ? kLine.OwnerGuid()
                                                                       : QdMarketShopMgr::Instance().GetEnteredOwnerGuid();
  return true;
}

void OpenCalculator(const Kt::GUID& kShopGuid, const tagMarketArticle& kArticle) {
  tagCalculatorInfo kInfo;
  kInfo.iKind = 5;
  // This is the article's price as listed, not the total of TotalPrice; the count goes along
  // separately.
  kInfo.i64Price = kArticle.i64Price;
  kInfo.iItemNo = kArticle.kItem.ItemNo();
  kInfo.iCount = kArticle.kItem.Count();
  kInfo.kFirstGuid = kArticle.kItemGuid;
  kInfo.kSecondGuid = kShopGuid;
  kInfo.byMoneyType = kArticle.byMoneyType;
  CallCalculator(kInfo);
}

}  // namespace

namespace lwMarketBuy {

void OnCallItemBuyUI(lwUIWnd kLine) {
  Kt::GUID kShopGuid;
  Kt::GUID kArticleGuid;
  if (kLine.GetWnd() == nullptr || !LineKeys(*kLine.GetWnd(), kShopGuid, kArticleGuid)) return;
  const std::optional<tagMarketArticle> kArticle = FindArticle(kShopGuid, kArticleGuid);
  if (!kArticle) return;
  const CItemDef* pkDef = ItemDefOf(kArticle->kItem.ItemNo());
  // Bit 0x20 of the item's flags bars it from being bought here. An item without a definition
  // passes this test.
  if (pkDef != nullptr && (pkDef->GetAbil(kAbilItemFlags) & kBuyNotForSale) != 0) {
    ShowTradeText(403099);
    return;
  }
  // The calculator opens only when there is a count to choose: the item is counted in amounts,
  // there is more than one piece and it is no currency. A currency article goes straight to the
  // dialog.
  if (CountedInAmounts(kArticle->kItem.ItemNo()) && kArticle->kItem.Count() > 1 && !lwMarket::IsCurrencyItem(kArticle->kItem.ItemNo())) {
    OpenCalculator(kShopGuid, *kArticle);
    return;
  }
  CallBuyDialog(kShopGuid, kArticleGuid, kArticle->kItem.Count());
}

void CallBuyDialog(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid, int32_t iCount) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Call(L"SFRM_OPEN_MARKET_BUY", false, L"") : nullptr;
  if (pkDialog == nullptr) return;
  // SelectBuyOK finds the purchase through these two values alone, so they are set even if the
  // article can't be found and drawn below.
  pkDialog->SetOwnerGuid(kShopGuid);
  pkDialog->SetCustomData(&kArticleGuid, sizeof(kArticleGuid));
  if (std::optional<tagMarketArticle> kArticle = FindArticle(kShopGuid, kArticleGuid)) {
    // The dialog shows what the whole article costs.
    lwMarket::DrawArticle(pkDialog, kArticle->kItem, kArticle->byMoneyType, static_cast<int64_t>(TotalPrice(*kArticle)));
  }
  if (XUI::CXUI_Wnd* pkBuy = FindChild(pkDialog, L"BTN_BUY")) pkBuy->SetCustomData(&iCount, sizeof(iCount));
}

void SelectBuyOK(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  // The keys were put on the dialog, so the button that calls this must be a direct child of it.
  XUI::CXUI_Wnd* pkDialog = pkButton != nullptr ? pkButton->Parent() : nullptr;
  Kt::GUID kArticleGuid;
  if (pkDialog == nullptr || pkDialog->OwnerGuid().IsNull() ||
      !pkDialog->CopyCustomDataTo(&kArticleGuid, sizeof(kArticleGuid))) {
    return;
  }
  const Kt::GUID kShopGuid = pkDialog->OwnerGuid();
  const std::optional<tagMarketArticle> kArticle = FindArticle(kShopGuid, kArticleGuid);
  if (!kArticle) return;
  // The balance is read at the moment of confirming and compared in 128 bits. A total equal to the
  // balance is accepted.
  if (TotalPrice(*kArticle) > MoneyBalance(kArticle->byMoneyType)) {
    // The text number follows the kind of money: 403078 for kind 0, 403079 for kind 1.
    ShowTradeText(403078 + kArticle->byMoneyType);
    return;
  }
  if (!QdMarket::HasFreeInvenSlot(kArticle->kItem.ItemNo())) {
    ShowTradeText(20023);
    return;
  }
  lwMarket::SendBuyRequest(kShopGuid, kArticleGuid, kArticle->kItem.Count());
}

void CallBuyUIForSelectedLine() {
  if (XUI::CXUI_Wnd* pkLine = lwMarket::SelectedLine(L"FRM_SHOP_ITEM_GROUP")) OnCallItemBuyUI(lwUIWnd(pkLine));
}

void OnCallSearchListPopUpMenu(lwUIWnd kLine) {
  XUI::CXUI_Wnd* pkLine = kLine.GetWnd();
  Kt::GUID kArticleGuid;
  // With shift held, a click already puts the item's name into the search field, so no pop-up
  // opens over it.
  if (UIWindowGlobals::KeyIsDown(lwMarket::kShiftKey, true) || pkLine == nullptr || pkLine->OwnerGuid().IsNull() ||
      !pkLine->CopyCustomDataTo(&kArticleGuid, sizeof(kArticleGuid))) {
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkPopup = pkManager->FindActive(kPopupWindow);
  // A pop-up that is still open is used again for the new line, so no second one appears.
  if (pkPopup == nullptr || pkPopup->IsClosed()) pkPopup = pkManager->Call(kPopupWindow, false, L"");
  if (pkPopup == nullptr) return;
  pkPopup->SetOwnerGuid(pkLine->OwnerGuid());
  pkPopup->SetCustomData(&kArticleGuid, sizeof(kArticleGuid));
  const POINT3INT& kMouse = XUI::Globals().mousePos;
  // Set off a little from the pointer: a mouse at 300, 200 puts the pop-up at 305, 205.
  pkPopup->VSetLocation(kMouse.x + 5, kMouse.y + 5, true);
  // Runs last, when the GUIDs of the new line and the location are in place.
  pkPopup->VOnCall();
}

}  // namespace lwMarketBuy
