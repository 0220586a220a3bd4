/*
 * Connects the scripts of the personal vendor windows with the QdVendor singleton. Icon windows
 * carry their item packed in custom data, and the tooltip, the icon drawing and SetPrice unpack it
 * from there. SetPrice also makes that item the selected article, which GetPrice and VendorBuyOK
 * rely on, so it has to run before a purchase. VendorBuyOK checks the player's money and inventory
 * space on the client and then sends the request.
 */
#include "client/features/trade/lwVendor.h"

#include <map>

#include "base/text/Stream.h"
#include "base/util/POINT2.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/trade/ExperienceCard.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/VendorWindows.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/ToolTipSource.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"
#include "client/features/trade/MoneyAbils.h"

namespace {

constexpr int32_t kShopItemKind = 204;
constexpr int32_t kVendorTooltipMode = 3;

// Unpacks the item a window carries. A window without data, or with data that cannot be read,
// gives false, and callers then must not use kItem.
bool VendorIconItem(const XUI::CXUI_Wnd& kWnd, QdBase_Item& kItem) {
  if (kWnd.GetCustomDataSize() == 0) return false;
  Kt::Stream kPacked;
  kWnd.GetCustomDataAsPacket(kPacked);
  return kItem.ReadFromPacket(kPacked);
}

// Type 0 is paid with money and type 1 with cash. Another type counts as a balance of 0, so an
// article with a price above 0 is refused.
int64_t VendorBalance(const CUnit& kPlayer, uint8_t byMoneyType) {
  if (byMoneyType == 0) return kPlayer.GetAbil64(kAbilMoney);
  if (byMoneyType == 1) return kPlayer.GetAbil64(kAbilCash);
  return 0;
}

// These thin functions turn the script types into plain ones and pass the call on to QdVendor.
void RequestMyVendorInfo(lwGUID kOwner) { QdVendor::Instance().RequestInfo(kOwner.GetGUID()); }
void RequestVendorExit() { QdVendor::Instance().Close(); }
void RequestVendorRename(lwWString kTitle) { QdVendor::Instance().RequestRename(kTitle.GetWString()); }
int64_t GetPrice(bool bCash) { return QdVendor::Instance().GetPrice(bCash); }
void ResetSelectArticle() { QdVendor::Instance().ResetSelectArticle(); }
void OnCallVendorBuyUI() { QdVendor::Instance().OpenBuy(); }
bool IsMyVendor() { return QdVendor::Instance().IsMyVendor(); }

}  // namespace

namespace lwVendor {

// The strings are the names scripts use, so changing one breaks the scripts that call it.
void Register(lua_State* L) {
  lua_tinker::def(L, "RequestMyVendorInfo", &RequestMyVendorInfo);
  lua_tinker::def(L, "RequestVendorExit", &RequestVendorExit);
  lua_tinker::def(L, "RequestVendorCreate", &RequestVendorCreate);
  lua_tinker::def(L, "RequestVendorRename", &RequestVendorRename);
  lua_tinker::def(L, "CallVendor", &CallVendor);
  lua_tinker::def(L, "OnOverVendorItemToolTip", &OnOverVendorItemToolTip);
  lua_tinker::def(L, "DrawVendorItemIcon", &DrawVendorItemIcon);
  lua_tinker::def(L, "SetPrice", &SetPrice);
  lua_tinker::def(L, "GetPrice", &GetPrice);
  lua_tinker::def(L, "ResetSelectArticle", &ResetSelectArticle);
  lua_tinker::def(L, "VendorBuyOK", &VendorBuyOK);
  lua_tinker::def(L, "OnCallVendorBuyUI", &OnCallVendorBuyUI);
  lua_tinker::def(L, "IsMyVendor", &IsMyVendor);
  lua_tinker::def(L, "CheckVendorRemainTime", &CheckVendorRemainTime);
  lua_tinker::def(L, "CheckVendorGround", &CheckVendorGround);
}

void RequestVendorCreate(lwWString kTitle) {
  std::wstring kText = kTitle.GetWString();
  // An empty title is replaced by a text built with the name from the player's pilot; without a
  // pilot no vendor is created.
  if (kText.empty()) {
    const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
    const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
    if (pkPilot == nullptr) return;
    kText = FormatTTW(799459, 200, pkPilot->GetName());
  }
  QdVendor::Instance().RequestCreate(kText);
}

void OnOverVendorItemToolTip(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkWnd == nullptr || !VendorIconItem(*pkWnd, kItem)) return;
  ToolTipSource kSource;
  kSource.kind = kVendorTooltipMode;
  const POINT3INT kAt = pkWnd->TotalLocation();
  // The tooltip starts at the window's right edge, level with its top: a window at x 100 that is
  // 40 wide puts it at x 140.
  CallItemToolTip(&kItem, POINT2(kAt.x + pkWnd->Width(), kAt.y), kSource, nullptr, nullptr, 0, IntKey(0), 1);
}

void DrawVendorItemIcon(lwUIWnd kWnd) {
  // A window that is not an image gives null here and is left alone.
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kWnd.GetWnd());
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkImage == nullptr || !VendorIconItem(*pkImage, kItem)) return;
  if (!kItem.IsEmpty()) UIItemUseGlobals::SetItemIconImage(*pkImage, kItem.ItemNo(), 1.0f);
  // Redrawn for an empty item too; in that case the icon image itself is not replaced.
  pkImage->SetInvalidate(true);
  DrawIconExtraMarks(*pkImage, kItem);
}

bool SetPrice(lwUIWnd kWnd) {
  QdVendor& kVendor = QdVendor::Instance();
  const XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkWnd == nullptr || !VendorIconItem(*pkWnd, kItem)) {
    // The old selection is dropped when the window has no readable item, so a price or purchase
    // cannot refer to the article chosen before.
    kVendor.ResetSelectArticle();
    return false;
  }
  return kVendor.SelectArticle(kItem);
}

// The button's count is weighed against the money; the purchase asks for
// the chosen article's pieces.
void VendorBuyOK(lwUIWnd kButton) {
  const XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  if (pkButton == nullptr) return;
  int32_t iCount = 0;
  // The size is checked before copying, so data of another length leaves the count at 0.
  if (pkButton->GetCustomDataSize() == sizeof(iCount)) pkButton->CopyCustomDataTo(&iCount, sizeof(iCount));
  const XUI::CXUI_Wnd* pkDialog = pkButton->Parent();
  Kt::GUID kArticle;
  // The dialog holds both halves of the address of a purchase: its owner GUID is the vendor, its
  // custom data the article. Without either one nothing is sent.
  if (pkDialog == nullptr || pkDialog->OwnerGuid().IsNull() || !pkDialog->CopyCustomDataTo(&kArticle, sizeof(kArticle))) {
    return;
  }
  const tagShopArticle kSelected = QdVendor::Instance().SelectedArticle();
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return;
  const int32_t iItemNo = kSelected.kItem.ItemNo();
  if (ItemDefOf(iItemNo) == nullptr) {
    ShowTradeText(2851);
    return;
  }
  // The product is formed in 128 bits, since a 64-bit price times a count can overflow:
  // 5,000,000,000,000,000,000 times 3 is beyond the int64_t range. Items not counted in amounts
  // cost their price once.
  const __int128 iTotal =
      CountedInAmounts(iItemNo) ? static_cast<__int128>(kSelected.i64Price) * iCount : kSelected.i64Price;
  if (iTotal > VendorBalance(*pkPlayer, kSelected.byMoneyType)) {
    // The text number follows the money type: 403078 for type 0 and 403079 for type 1.
    ShowTradeText(403078 + kSelected.byMoneyType);
    return;
  }
  // Checked after the money, so a player short of both is told about the money.
  if (!QdMarket::HasFreeInvenSlot(iItemNo)) {
    ShowTradeText(20023);
    return;
  }
  SendVendorBuy(pkDialog->OwnerGuid(), kArticle, kSelected.wCount);
}

bool CheckVendorRemainTime() {
  // Applies to the player's own vendor; elsewhere the check passes without looking at the
  // inventory.
  if (!QdVendor::Instance().IsMyVendor()) return true;
  CUnit* pkPlayer = LocalPlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkInventory == nullptr) return false;
  // One item of kind 204 in any of the categories 1 to 4 is enough, and the search stops at the
  // first category that has one.
  for (uint8_t byKind = 1; byKind <= 4; ++byKind) {
    std::map<int32_t, int32_t> kItems;
    pkInventory->GetItemsByCategoryInType(byKind, kShopItemKind, kItems, true);
    if (!kItems.empty()) return true;
  }
  return false;
}

// A vendor may stand where the world's attribute is 0 or 16; with no world loaded the answer is
// false.
bool CheckVendorGround() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && (pkWorld->GetAttr() == 0 || pkWorld->GetAttr() == 16);
}

}  // namespace lwVendor
