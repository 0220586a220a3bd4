/*
 * Carries out the use of a bag slot as a chain of checks in which the first match ends the use:
 * trade, open shop, pet upgrade, special unlock, housing, item type, place, custom type,
 * processing, level and blocking effect. What passes them all is sent as a use request, directly
 * or after a question. The conditions come from numbered abilities of the item definition, while
 * windows, packets and the player are reached through shared services and feature ports, which may
 * be absent.
 */
#include "client/uiscript/icon/UIBagItemUse.h"

#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/IUICookingPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UICustomTypeItems.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CEffect.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace UIBagItemUse {
namespace {

using UIItemUseRules::HasWorld;
using UIItemUseRules::IsWindowActive;

constexpr int32_t kBusyText = 10410;
constexpr int32_t kGroundText = 20027;
constexpr int32_t kFreePlayerEffect = 402001;
constexpr uint16_t kNeedsFreePlayerAbil = 535;
constexpr uint16_t kUseFlagsAbil = 5018;
constexpr uint16_t kHousingAbil = 5040;
constexpr uint16_t kConfirmTextAbil = 5032;
constexpr uint16_t kBlockingEffectAbil = 2051;
constexpr int32_t kUnlockUseKind = 200;
constexpr int32_t kFloorMoveUseKind = 45;
constexpr uint16_t kFloorDeltaAbil = 5020;

// True for use kinds 20, 23, 24 and 120, and for any item whose ability 535 is set.
bool NeedsFreePlayer(const CItemDef& def) {
  const int32_t type = def.GetAbil(5019);
  return type == 20 || type == 120 || type == 23 || type == 24 || def.GetAbil(kNeedsFreePlayerAbil) != 0;
}

// The player stands free on the floor, off any moving object, follows
// nobody, is not idling and carries no effect that binds it.
bool PlayerIsFree(const CItemDef& def) {
  IActionActor* actor = UIScriptServices().PlayerActionActor();
  // Refuses without a warning line; only following and the effect test below show the busy text.
  if (actor == nullptr || !actor->IsMeetFloor() || actor->IsOnRidingObject()) return false;
  if (def.GetAbil(5019) == 20 && actor->IsRidingPet()) return false;
  if (actor->IsNowFollowing()) {
    AddWarnDataTT(kBusyText, 0);
    return false;
  }
  const QdAction* action = actor->GetAction();
  if (action != nullptr && action->GetActionType() == "IDLE") return false;
  CUnit* unit = UIScriptServices().PlayerUnit();
  // A missing player unit is treated like a player under the effect and ends in the same warning.
  if (unit != nullptr && unit->FindEffect(kFreePlayerEffect) == nullptr) return true;
  AddWarnDataTT(kBusyText, 0);
  return false;
}

// Compares bit masks: no refused bit may be present, and at least one required bit must be unless
// none is required. Ground 0x6 with refused 0x8 and required 0x3 passes, because 0x6 & 0x3 is 0x2.
bool GroundAllows(const CItemDef& def) {
  const int32_t ground = UIScriptServices().GroundAttr();
  const int32_t refused = def.GetAbil(509);
  const int32_t required = def.GetAbil(609);
  const bool allowed = (ground & refused) == 0 && (required == 0 || (ground & required) != 0) &&
                       (def.GetAbil(kNeedsFreePlayerAbil) == 0 || (ground & 0x20000) == 0);
  if (!allowed) AddWarnDataTT(kGroundText, 0);
  return allowed;
}

// A housing item is placed by the home of a house interior, or used on the
// player's house in a house town.
void UseHousingItem(const QdBase_Item& item, const SItemPos& position) {
  // An expire time of 0 means the item has no time limit, so the time left counts only when one is
  // set.
  if (item.GetUseExpireTime() != 0 && item.GetUseTimeLeft() < 0) {
    CallScript("CommonMsgBoxByTextTable", 201511, 1);
    return;
  }
  const int32_t ground = UIScriptServices().GroundAttr();
  // One of the three bits 0x800, 0x80 and 0x1 is enough.
  if ((ground & 0x881) != 0) {
    UIScriptServices().DropBagItemInHouse(position);
  } else {
    CallScript("CommonMsgBoxByTextTable", 201809, 1);
  }
}

// The processing windows open beside the use: a recipe of bit 0x40 goes to
// the equipment mix creator, one that is not for cooking to the common-type
// mixer, a cooking recipe to the cooking window.
// False stops the use.
bool OpenProcessing(const CItemDef& def, const QdBase_Item& item, const SItemPos& position) {
  const int32_t flags = def.GetAbil(kUseFlagsAbil);
  // Without bit 0x1 no window opens and the use goes on, even if 0x40 is set. With it, 0x41 leads
  // to the mix creator, 0x3 to the common mixer, and exactly 0x1 or 0x401 to cooking.
  if ((flags & 0x1) == 0) return true;
  IUIItemMixPort* mixers = FeaturePorts().itemMixing;
  if ((flags & 0x40) != 0) {
    if (mixers != nullptr) mixers->OpenMixCreator(position);
    return true;
  }
  if (flags != 0x1 && flags != 0x401) {
    if (mixers != nullptr) mixers->OpenCommonMixer(position);
    return true;
  }
  if (item.IsUseTimeOver()) {
    AddWarnDataTT(1973, 0);
    return false;
  }
  UIWindowGlobals::ActivateUI("SFRM_ITEM_MAKING_COOK", false, nullptr);
  if (IUICookingPort* cooking = FeaturePorts().cooking) cooking->SetSrcItemFromInv(position);
  return true;
}

// A stronger effect of the blocking kind on the player: no use, unsaid.
bool BlockedByEffect(const CItemDef& def, const CUnit& unit) {
  const int32_t effectNo = def.GetAbil(kBlockingEffectAbil);
  CEffect* effect = effectNo > 0 ? unit.FindEffect(effectNo) : nullptr;
  // An effect of equal level does not block: against an item of level 5, an effect of level 6 does
  // and one of level 5 does not.
  return effect != nullptr && effect->GetLevel() > def.GetAbil(1);
}

// The use request, asked first when the definition names a question.
void SendOrAsk(const CItemDef& def, const SItemPos& position) {
  // Built once, then either sent at once or handed to the question box.
  const Kt::Stream packet = ItemUseRequest(position);
  const wchar_t* question = nullptr;
  const int32_t textNo = def.GetAbil(kConfirmTextAbil);
  // No text number, an unknown one or a null text all mean that the request goes out unasked.
  if (textNo == 0 || !GetDefString(textNo, question) || question == nullptr) {
    UIScriptServices().SendPacket(packet);
    return;
  }
  Kt::vstring text(question);
  // Fills the placeholders of the question with the item's own ability values.
  for (const ItemCustomValue& row : ITEM_CUSTOM_VALUES) {
    text.Replace(row.placeholder, std::to_wstring(def.GetAbil(row.ability)));
  }
  CallOkCancelBox(static_cast<const std::wstring&>(text), 96, 97, &packet, true, 27, nullptr, true);
}

// While the special unlock window is open an item other than an unlock
// item is the equipment it is to unlock.
bool ChosenForEnhancement(const CItemDef& def, const SItemPos& position) {
  IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems;
  // Unlock items themselves return false here and continue through the normal use.
  if (windows == nullptr || !IsWindowActive(L"SFRM_SPECIAL_UNLOCK") || def.GetAbil(5019) == kUnlockUseKind) return false;
  windows->RegSpecialUnlockTarget(position);
  return true;
}

}  // namespace

// Item 0 and items without a definition pass once a world exists. The ground is tested last, so
// its warning does not appear when an earlier test has already refused.
bool CanUseItemHere(int32_t itemNo) {
  if (!HasWorld()) return false;
  const CItemDef* def = itemNo != 0 ? UIIconLayers::ItemDefinition(itemNo) : nullptr;
  if (def == nullptr) return true;
  if (NeedsFreePlayer(*def) && !PlayerIsFree(*def)) return false;
  if (def->GetAbil(5019) == kFloorMoveUseKind &&
      !UIScriptServices().CanMoveSuperGroundFloor(def->GetAbil(kFloorDeltaAbil))) {
    return false;
  }
  return GroundAllows(*def);
}

int32_t UseBagItem(const SItemPos& position) {
  QdBase_Item item;
  CUnit* unit = UIScriptServices().PlayerUnit();
  if (unit == nullptr || !UIScriptServices().InventoryItemAt(position, item)) return 0;
  if (UIItemUseRules::RefusedWhileTrading()) return 0;
  // The first active shop window takes the slot, and the item is offered for sale instead of being
  // used; the flag tells SellToShopList whether that window is the stock shop.
  for (const wchar_t* shop : {L"FRM_SHOP", L"FRM_SHOP_STOCK", L"FRM_SHOP_JOB"}) {
    if (!IsWindowActive(shop)) continue;
    SellToShopList(position, item, std::wstring(shop) == L"FRM_SHOP_STOCK");
    return 0;
  }
  if (IsWindowActive(L"SFRM_PET_UPGRADE")) {
    if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->RegPetUpgradeItem(position);
    return 0;
  }
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  // Everything below dereferences def, so this test has to stay ahead of it.
  if (item.IsEmpty() || def == nullptr) return 0;
  if (ChosenForEnhancement(*def, position)) return 0;
  if (HasWorld() && def->GetAbil(kHousingAbil) != 0) {
    UseHousingItem(item, position);
    return 0;
  }
  if (def->IsType(2)) return 0;
  if (def->IsType(0x4000)) {
    AddWarnDataTT(750048, 0);
    return 0;
  }
  // Runs before the custom type handler, so those items obey the same place rules.
  if (!CanUseItemHere(item.ItemNo())) return 0;
  if (UICustomTypeItems::UseCustomTypeItem(item.ItemNo(), item, position, false)) return 2;
  // OpenProcessing comes first, and when it returns false the level is not tested.
  if (!OpenProcessing(*def, item, position) || !UIItemUseRules::LevelFits(*def, unit->GetAbil(1))) return 0;
  if (BlockedByEffect(*def, *unit)) return 0;
  SendOrAsk(*def, position);
  return 0;
}

}  // namespace UIBagItemUse
