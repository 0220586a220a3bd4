/*
 * Passes the window layer's shop calls on to the trade features, so that layer depends only on the
 * interface and not on the managers behind it. Install publishes a single port object, and each
 * method then reaches its manager through the singleton or a static function. The port keeps no
 * state of its own. Most methods forward their arguments unchanged; the calculator and message
 * form calls first repack them into the structure the feature expects.
 */
#include "client/features/trade/UIShopPort.h"

#include "client/features/trade/Calculator.h"
#include "client/features/trade/IsMarketSellable.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MessageForms.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/features/trade/tagSMSItemInfo.h"
#include "client/uiscript/UICalculatorRequest.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/QdBase_Item.h"

void UIShopPort::Install() {
  // A static object lives until the program ends, so the raw pointer stored below stays valid, and
  // installing again just stores the same address.
  static UIShopPort s_kPort;
  FeaturePorts().shops = &s_kPort;
}

void UIShopPort::ReqTakeLetterContents(int32_t letter, bool all) { QdMailMgr::Instance().TakeAnnex(letter, all); }

void UIShopPort::ReqTakeMarkedLetters() { QdMailMgr::Instance().TakeCheckedAnnex(); }

void UIShopPort::ReqDeleteMarkedLetters() { QdMailMgr::Instance().DeleteCheckedMail(); }

void UIShopPort::ReqLetterCommand4(int32_t letter) { QdMailMgr::Instance().ReturnMail(letter); }

void UIShopPort::ReqDeleteLetter(int32_t letter) { QdMailMgr::Instance().DeleteMail(letter); }

bool UIShopPort::PageLetterItem(int32_t letter, QdBase_Item& item) {
  const QdBase_Item* pkItem = QdMailMgr::Instance().GetPageLetterItem(letter);
  // On false the caller's item is left as it was. On success it gets a copy and so holds no
  // pointer into the mailbox.
  if (pkItem == nullptr) return false;
  item = *pkItem;
  return true;
}

SItemPos UIShopPort::PostSendItemPos() const { return QdMailMgr::Instance().GetPostSendItemPos(); }

bool UIShopPort::AttachPostItem(const SItemPos& position) { return QdMailMgr::Instance().SetPostSendItem(position); }

// The refused grade goes back, and the shop-style buttons with it.
void UIShopPort::RevertMarketGrade() { lwMarket::lwRevertMarketGrade(); }

bool UIShopPort::IsMarketSellable(const QdBase_Item& item) {
  // The leading colons are needed: without them the name would find this member and not the free
  // function.
  return ::IsMarketSellable(LocalPlayerUnit(), item, ItemDefOf(item.ItemNo()), false);
}

void UIShopPort::SetMarketRegItem(XUI::CXUI_Wnd* icon, const SItemPos& position) {
  QdMarket::Instance().SetRegItemFromCursor(icon, position);
}

// Goes through Close, not RequestExit, so it suits owner and visitor alike: the exit request is
// sent only for the own shop, while both get their input back.
void UIShopPort::RequestVendorExit() { QdVendor::Instance().Close(); }

// The balloon's question carries the owner whose shop the vendor visits.
void UIShopPort::RequestVendorVisit(const Kt::GUID& kOwner) {
  QdVendor& kVendor = QdVendor::Instance();
  // The owner has to be set first, because RequestVisit takes no argument and sends the stored
  // guid.
  kVendor.SetOwnerGuid(kOwner);
  kVendor.RequestVisit();
}

void UIShopPort::AddBasketGoods(int32_t goods) { lwCashShop::AddBasketGoods(goods); }

void UIShopPort::RemoveBasketGoods(int32_t slot, int32_t goods) { lwCashShop::RemoveBasketGoods(slot, goods); }

void UIShopPort::OpenCalculator(const UICalculatorRequest& request) {
  // The second guid and the money type keep their defaults here; QdVendor::OpenBuy, which fills
  // the same structure for a shop purchase, sets both.
  tagCalculatorInfo kInfo;
  kInfo.iKind = request.mode;
  kInfo.i64Price = request.amount;
  kInfo.kFirstGuid = request.guid;
  kInfo.iItemNo = request.itemNo;
  kInfo.kItemPos = request.position;
  kInfo.iCount = request.count;
  CallCalculator(kInfo);
}

void UIShopPort::OpenMessageForm(int32_t itemNo, const Kt::GUID& item, const SItemPos& position, int32_t iconKind,
                                 int32_t formKind) {
  tagSMSItemInfo kInfo;
  kInfo.kItemGuid = item;
  kInfo.iItemNo = itemNo;
  kInfo.iIconKind = iconKind;
  kInfo.iFormKind = formKind;
  kInfo.kItemPos = position;
  CallSMSForm(kInfo);
}
