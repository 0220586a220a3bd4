/*
 * Acts on a clicked icon window at once, ending in an equip, buy or sell request, a question box
 * or a warning line. CursorToIconFast is the entry: it stops while the auction window is active or
 * no player exists, then works from the slot's own record or from the one the cursor carries.
 * Either record is a group and a key; for items these become an SItemPos, through which the item
 * and its definition are looked up before any request goes out. The code here keeps no state
 * between calls and leaves the cursor's carried record alone.
 */
#include "client/uiscript/icon/UIIconFastMove.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UICustomTypeItems.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIIconFastMove {
namespace {

using UIItemUseRules::IsWindowActive;

constexpr uint8_t kWornKind = 7;
constexpr uint8_t kWornCashKind = 11;
constexpr uint8_t kCashBagKind = 4;
constexpr uint8_t kWornPetSlot = 26;
constexpr int32_t kTwoSlotLimit = 1024;
constexpr uint16_t kEquipLimitAbil = 5002;
constexpr uint16_t kEquipQuestionAbil = 571;
constexpr uint16_t kOwnBagAbil = 5015;
constexpr int32_t kPetBagKind = 15;
constexpr int32_t kEquipQuestionText = 5018;
constexpr int32_t kPlusUpgradeText = 1208;
constexpr int32_t kWornIntoShopText = 9016;

// A position the inventory lookup fails on counts as empty, just like one that holds an empty
// item.
bool SlotIsEmpty(uint8_t kind, uint8_t slot) {
  QdBase_Item item;
  return !UIScriptServices().InventoryItemAt(SItemPos(kind, slot), item) || item.IsEmpty();
}

// The worn slot an item goes to: of the two value slots the first free one,
// else the slot its equip limit names.
uint8_t EquipSlot(const CItemDef& def, uint8_t kind) {
  // For an item from bag kind 4 with the limit 1024, slots 10 and 30 of worn kind 11 are tried in
  // that order: with 10 taken and 30 free the result is 30. With both taken the code falls through
  // to GetEquipPos.
  if (def.GetAbil(kEquipLimitAbil) == kTwoSlotLimit) {
    const uint8_t wornKind = kind == kCashBagKind ? kWornCashKind : kWornKind;
    for (const uint8_t slot : {uint8_t{10}, uint8_t{30}}) {
      if (SlotIsEmpty(wornKind, slot)) return slot;
    }
  }
  return static_cast<uint8_t>(def.GetEquipPos());
}

void EquipOwnItem(const SItemPos& position) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(position, item)) return;
  // Custom type items get the first chance; a true result ends the call before the move check and
  // the equip rules.
  if (UICustomTypeItems::UseCustomTypeItem(item.ItemNo(), item, position, true)) return;
  if (!IsItemMoveAllowed(true)) return;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr || !def->IsType(2) || !UIItemUseRules::CheckWornItemChange(*def)) return;
  const uint8_t slot = EquipSlot(*def, position.x);
  // Slot 0 means the item has no worn slot, so no move is sent.
  if (slot == 0) return;
  // Bag kind 4 goes to worn kind 11, except for slot 26, which lies in kind 7. EquipSlot must pick
  // the same kind for slots 10 and 30, or it would test a different slot from the one the item is
  // moved to.
  const SItemPos target(position.x == kCashBagKind && slot != kWornPetSlot ? kWornCashKind : kWornKind, slot);
  if (def->GetAbil(kEquipQuestionAbil) != 0 && item.EnchantInfo().Get(SEnchantInfo::kSealState) == 0) {
    AskItemMove(kEquipQuestionText, position, target);
  } else if (def->GetAbil(kOwnBagAbil) == kPetBagKind) {
    SendPetItemMove(position, target, 1);
  } else {
    SendItemMove(position, target);
  }
}

void ActOnOwnIcon(XUI::CXUI_Cursor* cursor, lwUIWnd& self) {
  // A cursor in a mode (state not 0) blocks the action; a missing cursor does not.
  if (cursor != nullptr && cursor->CursorState() != 0) return;
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr) return;
  const XUI::tagIconRecord record = icon->IconInfo();
  if (record.group == 1) {
    if (!UIItemUseRules::RefusedWhileTrading() && IsWindowActive(L"SFRM_ITEM_PLUS_UPGRADE")) {
      AddWarnDataTT(kPlusUpgradeText, 0);
    }
  } else if (record.group == 15 || record.group == 200) {
    // Group 200 is only the view, so the real bag kind comes from invViewGroup: with view group 2
    // and key 5 the item is at (2, 5).
    const int32_t kind = record.group == 15 ? 15 : UIScriptLayer().invViewGroup;
    EquipOwnItem(SItemPos(static_cast<uint8_t>(kind), static_cast<uint8_t>(record.key)));
  } else if (record.group == 220 || record.group == 221) {
    BuyShopSlotItem(static_cast<int32_t>(record.key));
  }
}

// The window must not be null, as its parent is read at once.
XUI::CXUI_Wnd* Topmost(XUI::CXUI_Wnd* window) {
  while (window->Parent() != nullptr) window = window->Parent();
  return window;
}

void ActWithCarriedItem(XUI::CXUI_Cursor* cursor, lwUIWnd& self) {
  if (UIItemUseRules::RefusedWhileTrading()) return;
  if (cursor == nullptr) return;
  const XUI::tagIconRecord carried = cursor->CarriedIcon();
  const SItemPos position(static_cast<uint8_t>(carried.group), static_cast<uint8_t>(carried.key));
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(position, item)) return;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr || self.GetWnd() == nullptr) return;
  XUI::CXUI_Wnd* parent = self.GetWnd()->Parent();
  // The outermost window is compared, so an icon nested at any depth inside the shop counts. This
  // branch always returns, which keeps a click in the shop from equipping the item.
  if (parent != nullptr && Topmost(parent)->ID() == L"FRM_SHOP") {
    if (position.x == kWornKind || position.x == kWornCashKind) {
      AddWarnDataTT(kWornIntoShopText, 0);
    } else {
      SellItemToShop(position, item, false, 0);
    }
    return;
  }
  if (!def->CanEquip() || !UIItemUseRules::CheckWornItemChange(*def)) return;
  // This path goes by GetEquipPos alone, without the search for a free slot among 10 and 30.
  const uint8_t slot = static_cast<uint8_t>(def->GetEquipPos());
  if ((position.x == kWornKind && position.y == slot) || slot == 0) return;
  if (IsWindowActive(L"SFRM_ITEM_PLUS_UPGRADE")) {
    AddWarnDataTT(kPlusUpgradeText, 0);
    return;
  }
  SendItemMove(position, SItemPos(kWornKind, slot));
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "CursorToIconFast", &lua_tinker::FreeMethod<&CursorToIconFast>::Call);
}

void Install() { AddScriptRegistration(&Register); }

void CursorToIconFast(lwUIWnd& self, bool ownIcon) {
  if (IsWindowActive(L"FRM_AUCTION_MAIN") || UIScriptServices().PlayerUnit() == nullptr) return;
  // The cursor may be null here: ActOnOwnIcon carries on without one, ActWithCarriedItem returns.
  auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  if (ownIcon) {
    ActOnOwnIcon(cursor, self);
  } else {
    ActWithCarriedItem(cursor, self);
  }
}

}  // namespace UIIconFastMove
