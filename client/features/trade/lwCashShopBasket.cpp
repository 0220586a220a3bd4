// The basket's registration and removal, each asked for in a yes/no box.
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kBasketBoxType = 45;
constexpr int32_t kBasketFullBox = 1995;

std::wstring NamedText(int32_t iText, const std::wstring& kName) {
  std::wstring kOut = TTW(iText);
  ReplaceAll(kOut, L"#NAME#", Kt::vstring(kName));
  return kOut;
}

// The box's packet carries no type: its answer reads from byte 0.
void AskBasket(const std::wstring& kText, const Kt::Stream& kPacket) {
  CallOkCancelBox(kText, 96, 97, &kPacket, true, kBasketBoxType, nullptr, true);
}

}  // namespace

// The goods number sits on the clicked window's parent here, while the removal reads it from the
// clicked window itself. A full basket is reported before the goods are looked up, so that box
// appears whatever was clicked.
void lwCashShop::ConfirmBasketRegItem(lwUIWnd kWnd) {
  QdCashShop& kShop = QdCashShop::Instance();
  if (kShop.GetBasketCount() >= QdCashShop::kMostBasketGoods) {
    CallScript("CommonMsgBoxByTextTable", kBasketFullBox, 1);
    return;
  }
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  int32_t iGoodsNo = 0;
  tagCashShopGoods kGoods;
  if (pkWnd == nullptr || pkWnd->Parent() == nullptr || !pkWnd->Parent()->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) ||
      !kShop.FindGoods(iGoodsNo, kGoods)) {
    return;
  }
  Kt::Stream kPacket;
  // The leading byte tells the box's answer what was agreed to: 1 for adding, 0 for removing. The
  // goods number follows in both packets, and a removal adds the index of its window last.
  kPacket.Push(uint8_t{1});
  kPacket.Push(iGoodsNo);
  AskBasket(NamedText(790257, kGoods.kName), kPacket);
}

void lwCashShop::ConfirmBasketDeRegItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  int32_t iGoodsNo = 0;
  tagCashShopGoods kGoods;
  if (pkWnd == nullptr || pkWnd->Parent() == nullptr || !pkWnd->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) ||
      !QdCashShop::Instance().FindGoods(iGoodsNo, kGoods)) {
    return;
  }
  Kt::Stream kPacket;
  kPacket.Push(uint8_t{0});
  kPacket.Push(iGoodsNo);
  kPacket.Push(pkWnd->BuildIndex());
  AskBasket(NamedText(790258, kGoods.kName), kPacket);
}

void lwCashShop::AddBasketGoods(int32_t iGoodsNo) {
  QdCashShop::Instance().AddBasketGoods(iGoodsNo);
  RefreshBasketView();
}

void lwCashShop::RemoveBasketGoods(int32_t iSlot, int32_t iGoodsNo) {
  // A negative slot would turn into a huge index in the cast to size_t, so it removes nothing. The
  // view is still redrawn. The goods number goes along with the slot, naming the entry that was
  // asked about.
  if (iSlot >= 0) QdCashShop::Instance().RemoveFromBasket(static_cast<size_t>(iSlot), iGoodsNo);
  RefreshBasketView();
}
