// The cash shop's gift box: its pages and its cells.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The gift list's rows: a page of gifts.
constexpr int32_t kGiftListPerPage = 5;

// The two kinds of gifts come from separate lists of the shop, and the page number is handed on as
// it is.
std::vector<tagCashShopGift> GiftPage(bool bReceived, int32_t iPage) {
  std::vector<tagCashShopGift> kPage;
  if (bReceived) {
    QdCashShop::Instance().GetFlaggedGiftPage(kPage, iPage);
  } else {
    QdCashShop::Instance().GetUnflaggedGiftPage(kPage, iPage);
  }
  return kPage;
}

// "2023y 1m 5d 13h 7min" in the texts' units; empty for no time.
std::wstring SendTimeText(const Kt::TimeStamp& kTime) {
  // A gift without a send time gets an empty text instead of a date made of zeros; SetGiftElement
  // uses the same test to hide the take button.
  if (kTime.IsNull()) return {};
  return std::to_wstring(kTime.year) + TTW(172) + L" " + std::to_wstring(kTime.month) + TTW(173) + L" " +
         std::to_wstring(kTime.day) + TTW(174) + L" " + std::to_wstring(kTime.hour) + TTW(175) + L" " +
         std::to_wstring(kTime.minute) + TTW(176);
}

}  // namespace

// Goes through all five cells whatever the number of gifts. With three gifts, cells 3 and 4 are
// filled from a default gift, which replaces the texts and data of the page shown before. Gifts
// beyond the fifth are not drawn.
void lwCashShop::FillGiftList(XUI::CXUI_Wnd* pkShop, const std::vector<tagCashShopGift>& kGifts, bool bReceived) {
  XUI::CXUI_Wnd* pkList = FindChild(pkShop, L"FRM_GIFT");
  if (pkList == nullptr) return;
  for (int32_t n = 0; n < kGiftListPerPage; ++n) {
    const tagCashShopGift kGift = static_cast<size_t>(n) < kGifts.size() ? kGifts[n] : tagCashShopGift();
    SetGiftElement(FindChild(pkList, L"FRM_GIFT_ELE" + std::to_wstring(n)), kGift, bReceived);
  }
}

// Fills a cell in place, for a real gift or a default one, so texts and custom data are written
// before the goods number is looked at.
void lwCashShop::SetGiftElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGift& kGift, bool bReceived) {
  if (pkCell == nullptr) return;
  SetFitTextToWnd(FindChild(pkCell, L"FRM_NAME"), kGift.kName, L"...", 0);
  SetChildText(pkCell, L"FRM_TIME_TEXT", SendTimeText(kGift.kSendTime));
  SetFitTextToWnd(FindChild(pkCell, L"FRM_TEXT"), kGift.kMessage, L"...", 0);
  pkCell->ClearCustomData();
  pkCell->SetCustomData(&kGift.kGiftGuid, sizeof kGift.kGiftGuid);
  if (XUI::CXUI_Wnd* pkTake = FindChild(pkCell, L"BTN_GET_GIFT")) {
    // Taking is offered for received gifts with a send time, which keeps the button off the sent
    // list.
    pkTake->VVisible(bReceived && !kGift.kSendTime.IsNull());
    Kt::Stream kBytes;
    // The whole gift is written in its packet form and kept on the button, while the cell itself
    // holds just the gift's guid.
    kGift.WriteToPacket(kBytes);
    pkTake->SetCustomDataAsPacket(kBytes);
  }
  SetChildText(pkCell, L"IMG_ARROW1", TTW(bReceived ? 910 : 917));
  // Without a goods number there is nothing to look up, so the icon is hidden and the drawing
  // below is skipped.
  if (kGift.iGoodsNo < 1) {
    ShowChild(pkCell, L"IMG_ICON", false);
    return;
  }
  const QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopGoods kGoods;
  // The goods of the current list page are tried first, then the shop's other goods, as for a
  // clicked period button.
  if (!kShop.FindShownGoods(kGift.iGoodsNo, kGoods) && !kShop.FindGoods(kGift.iGoodsNo, kGoods)) return;
  DrawGoodsIconAndGold(pkCell, kGoods, 1.0f, kGoodsIconSize);
  DrawPartsImage(pkCell, kGoods);
}

// The same flag picks the list and the look of its cells, so the two cannot disagree.
void lwCashShop::ShowGiftPage(XUI::CXUI_Wnd* pkShop, bool bReceived, int32_t iPage) {
  FillGiftList(pkShop, GiftPage(bReceived, iPage), bReceived);
}
