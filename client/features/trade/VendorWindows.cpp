/*
 * Fills the personal shop's window and buy dialog from the state held in QdVendor, and sends the
 * purchase request. CallVendor redraws the whole window: texts, buttons, then the slots, which are
 * emptied before they are filled. A purchase takes two steps: OpenVendorBuyDialog shows the
 * selected article and stores owner, article and count on the dialog's controls, and SendVendorBuy
 * turns such values into a packet. Both steps stop with a text when QdVendor holds no selected
 * article. The icon and money helpers at the end serve these windows and are open to other callers
 * through the header.
 */
#include "client/features/trade/VendorWindows.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagShopBuyRequest.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/icon/UIAddResToImage.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/MoneyParts.h"
#include "rules/items/QdBase_Item.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr const wchar_t* kVendorWindow = L"SFRM_VENDOR_INV";
constexpr const wchar_t* kBuyDialog = L"SFRM_VENDOR_BUY";
// Bounds both the emptying and the filling, so slots are named FRM_BASKET_ICON0 to
// FRM_BASKET_ICON23.
constexpr int32_t kSlotCount = 24;
constexpr size_t kTextUnits = 200;
constexpr uint16_t kVendorAbilCustomType = 5019;
// An item whose kVendorAbilCustomType ability has this value shows a count of 1, whatever its real
// count is.
constexpr int32_t kSingleStackKind = 13;

// The player whose actor has the GUID, or null.
const QdPlayer* VendorPlayerOf(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionActor* pkActor = pkPilots != nullptr ? pkPilots->FindActor(kGuid) : nullptr;
  // A unit that is no QdPlayer gives null through the cast, just as a missing registry or actor
  // does.
  return pkActor != nullptr ? dynamic_cast<const QdPlayer*>(pkActor->GetUnit()) : nullptr;
}

// Empties every slot's icon; false when an icon lacks its count text.
bool EmptySlots(XUI::CXUI_Wnd* pkShadow) {
  // FillSlots writes only as many slots as there are articles, so without this pass the rest would
  // keep the icons of the shop shown before. A slot without an icon is skipped, but an icon
  // without a count text ends the pass and makes CallVendor stop.
  for (int32_t i = 0; i < kSlotCount; ++i) {
    XUI::CXUI_Wnd* pkIcon = FindChild(FindChild(pkShadow, L"FRM_BASKET_ICON" + std::to_wstring(i)), L"IMG_ICON");
    if (pkIcon == nullptr) continue;
    pkIcon->ClearCustomData();
    pkIcon->SetDefaultImgName(std::wstring());
    XUI::CXUI_Wnd* pkCount = FindChild(pkIcon, L"FRM_ITEM_COUNT");
    if (pkCount == nullptr) return false;
    pkCount->VSetText(std::wstring());
  }
  return true;
}

void FillSlots(XUI::CXUI_Wnd* pkShadow) {
  int32_t iSlot = 0;
  for (const auto& kEntry : QdVendor::Instance().ShopInfo().Articles()) {
    // Articles past the 24th are not shown.
    if (iSlot >= kSlotCount) break;
    // The number advances before the checks below, so an article with an empty item leaves its
    // slot blank and the next one does not move up.
    XUI::CXUI_Wnd* pkSlot = FindChild(pkShadow, L"FRM_BASKET_ICON" + std::to_wstring(iSlot++));
    const QdBase_Item& kItem = kEntry.second.kItem;
    if (pkSlot == nullptr || kItem.IsEmpty()) continue;
    SetItemIconWithCount(pkSlot, L"IMG_ICON", kItem);
    Kt::Stream kPacked;
    kItem.WriteToPacket(kPacked);
    // The packed item goes on the slot as well; SetItemIconWithCount has put the same bytes on the
    // icon inside it.
    pkSlot->SetCustomDataAsPacket(kPacked);
  }
}

// Regions that show the money articles' whole price.
bool ShowsWholePrice(int32_t iItemNo) {
  // The region matters for currency items only; other items pass at once.
  if (!lwMarket::IsCurrencyItem(iItemNo)) return true;
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  for (const int32_t iWhole : {4, 6, 8, 10, 11, 15}) {
    if (iRegion == iWhole) return true;
  }
  return false;
}

}  // namespace

void CallVendor() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Call(kVendorWindow, false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  CallScript("ResetVendorSelect");
  const QdVendor& kVendor = QdVendor::Instance();
  const tagMarketShopHeader& kHeader = kVendor.ShopInfo().Header();
  SetChildText(pkWindow, L"FRM_INFO", FormatTTW(799437, kTextUnits, kHeader.kSecondText));
  const QdPlayer* pkOwner = VendorPlayerOf(kHeader.kOwnerGuid);
  // The window is already open here and has its info text. An owner out of reach, or one whose
  // vendor state is 0, ends the call before title, buttons and slots are touched.
  if (pkOwner == nullptr || pkOwner->GetVendorState() == 0) return;
  SetChildText(pkWindow, L"SFRM_TITLE", FormatTTW(799438, kTextUnits, pkOwner->GetVendorTitle()));
  XUI::CXUI_Wnd* pkBuy = FindChild(pkWindow, L"BTN_BUY");
  XUI::CXUI_Wnd* pkCancel = FindChild(pkWindow, L"BTN_CANCLE");
  XUI::CXUI_Wnd* pkClose = FindChild(pkWindow, L"BTN_CLOSE");
  if (pkBuy == nullptr || pkCancel == nullptr || pkClose == nullptr) return;
  // The owner sees only the close button, a visitor only buy and cancel.
  const bool bOwn = kVendor.IsMyVendor();
  pkBuy->VVisible(!bOwn);
  pkCancel->VVisible(!bOwn);
  pkClose->VVisible(bOwn);
  XUI::CXUI_Wnd* pkShadow = FindChild(pkWindow, L"SFRM_INV_SHADOW");
  if (pkShadow == nullptr || !EmptySlots(pkShadow)) return;
  FillSlots(pkShadow);
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // Both flag values are locked under the one market id, and only once the slots are filled; the
  // returns above take no lock.
  kPilots.LockPlayerInput({lwMarket::kMarketInputLock, true});
  kPilots.LockPlayerInput({lwMarket::kMarketInputLock, false});
}

void OpenVendorBuyDialog(const Kt::GUID& kOwner, const Kt::GUID& kArticle, int32_t iCount) {
  const tagShopArticle& kSelected = QdVendor::Instance().SelectedArticle();
  if (kSelected.kItem.IsEmpty()) {
    ShowTradeText(kNoVendorArticleText);
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Activate(kBuyDialog, false, L"") : nullptr;
  if (pkDialog == nullptr) return;
  // The dialog itself carries the purchase: the owner as its owner GUID, the article's GUID as its
  // custom data and, further down, the count on the buy button.
  pkDialog->SetOwnerGuid(kOwner);
  pkDialog->SetCustomData(&kArticle, sizeof(kArticle));
  SetItemIconWithCount(pkDialog, L"IMG_ICON", kSelected.kItem);
  const int32_t iItemNo = kSelected.kItem.ItemNo();
  // The product is formed in 128 bits, since a 64-bit price times the count could overflow before
  // the range check. With a price of 300 and a count of 5, an item counted in amounts shows 1500;
  // a currency item in a region outside the list shows 300.
  __int128 iAmount = kSelected.i64Price;
  if (ShowsWholePrice(iItemNo) && CountedInAmounts(iItemNo)) iAmount *= kSelected.wCount;
  // A price past the 64-bit range is not shown as a wrapped number.
  if (iAmount <= INT64_MAX) {
    SetMoneyDisplay(pkDialog, L"FRM_ITEM_MONEY1", L"FRM_ITEM_MONEY2", kSelected.byMoneyType, static_cast<int64_t>(iAmount));
  }
  // Stored as four raw bytes, the form that CustomInt reads back.
  if (XUI::CXUI_Wnd* pkBuy = FindChild(pkDialog, L"BTN_BUY")) pkBuy->SetCustomData(&iCount, sizeof(iCount));
}

// The request carries its count in 16 bits: a count outside them would be
// sent as another number.
void SendVendorBuy(const Kt::GUID& kOwner, const Kt::GUID& kArticle, int32_t iCount) {
  const tagShopArticle& kSelected = QdVendor::Instance().SelectedArticle();
  if (kSelected.kItem.IsEmpty()) {
    ShowTradeText(kNoVendorArticleText);
    return;
  }
  // Counts up to 65535 pass. Without the check the cast below would turn 65537 into 1.
  if (iCount < 0 || iCount > UINT16_MAX) {
    NiLogger(8, "vendor purchase refused: %d of %s is no count a request carries\n", iCount,
             MB(kArticle.str()).c_str());
    return;
  }
  tagShopBuyRequest kRequest;
  // The request is built from the arguments; the selected article is only tested for being there.
  kRequest.kOwnerGuid = kOwner;
  kRequest.kItemGuid = kArticle;
  kRequest.wCount = static_cast<uint16_t>(iCount);
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  g_kNetwork.SendPacket(kPacket);
}

void SetItemIconWithCount(XUI::CXUI_Wnd* pkWnd, const std::wstring& kId, const QdBase_Item& kItem) {
  XUI::CXUI_Wnd* pkIcon = FindChild(pkWnd, kId);
  if (pkIcon == nullptr) return;
  Kt::Stream kPacked;
  kItem.WriteToPacket(kPacked);
  pkIcon->SetCustomDataAsPacket(kPacked);
  if (XUI::CXUI_Wnd* pkCount = FindChild(pkIcon, L"FRM_ITEM_COUNT")) {
    // The count starts hidden and comes back only for an item that has a definition and cannot be
    // equipped, so a reused icon shows no count left from its last item.
    pkCount->VVisible(false);
    const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
    if (pkDef != nullptr && !pkDef->CanEquip()) {
      const int32_t iCount = pkDef->GetAbil(kVendorAbilCustomType) == kSingleStackKind ? 1 : kItem.Count();
      pkCount->VSetText(std::to_wstring(iCount));
      pkCount->VVisible(true);
    }
  }
  // The picture is set only when the control really is an image; packed data and count are set on
  // any kind of window.
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkIcon)) SetUIAddResToImage(pkImage, kItem.ItemNo());
}

void SetMoneyDisplay(XUI::CXUI_Wnd* pkWnd, const std::wstring& kSplitId, const std::wstring& kPlainId,
                     uint8_t byMoneyType, int64_t i64Amount) {
  XUI::CXUI_Wnd* pkSplit = FindChild(pkWnd, kSplitId);
  XUI::CXUI_Wnd* pkPlain = FindChild(pkWnd, kPlainId);
  // Both controls must exist, because showing one always goes with hiding the other.
  if (pkSplit == nullptr || pkPlain == nullptr) return;
  // Type 0 is split into gold, silver and copper, type 1 is written as one number. Any other type
  // leaves both controls as they were.
  if (byMoneyType == 0) {
    pkSplit->VVisible(true);
    pkPlain->VVisible(false);
    const MoneyParts kParts = MoneyParts::Split(i64Amount);
    SetChildText(pkSplit, L"FRM_GOLD", std::to_wstring(kParts.gold));
    SetChildText(pkSplit, L"FRM_SILVER", std::to_wstring(kParts.silver));
    SetChildText(pkSplit, L"FRM_COPPER", std::to_wstring(kParts.copper));
  } else if (byMoneyType == 1) {
    pkPlain->VSetText(std::to_wstring(i64Amount));
    pkPlain->VVisible(true);
    pkSplit->VVisible(false);
  }
}
