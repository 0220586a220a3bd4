#include "client/uiscript/icon/UIIconDrop.h"

#include <initializer_list>
#include <optional>

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/IUICookingPort.h"
#include "client/uiscript/IUICraftingPort.h"
#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/IUILotteryPort.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/IUIItemBindPort.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/IUIPlusUpgradePort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/IUIRarityUpgradePort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemLink.h"
#include "client/uiscript/icon/UIJobSkillUse.h"
#include "client/uiscript/icon/UIKeyBindingIcons.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/icon/UISkillSetIcons.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/tables/DefString.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIIconDrop {
namespace {

using UIItemUseRules::IsWindowActive;

constexpr int32_t kWornKind = 7;
constexpr int32_t kWornCashKind = 11;
constexpr int32_t kCashSafeKind = 6;
constexpr int32_t kAdditionalBag = 25;
constexpr int32_t kBagViewGroup = 200;
constexpr int32_t kEquipQuestionAbil = 571;
constexpr int32_t kEquipQuestionText = 5018;
constexpr int32_t kAuctionOpenText = 403082;
constexpr int32_t kStyleEditText = 51207;
constexpr int32_t kNotWearableText = 1279;
constexpr int32_t kQuickSlotGroup = 101;
constexpr int32_t kGuildSlotGroup = 100;
constexpr int32_t kMultiPurposeSlotGroup = 253;
constexpr int32_t kPlusSourceGroup = 110;
constexpr int32_t kPlusInsureGroup = 111;
constexpr int32_t kPlusRateUpGroup = 112;
constexpr int32_t kNotUpgradableText = 1248;
constexpr int32_t kRarityTargetGroup = 115;
constexpr int32_t kRarityInsureGroup = 116;
constexpr int32_t kRarityGradeGroup = 117;
constexpr int32_t kRepairSlotGroup = 106;
constexpr int32_t kBuildUpSlotGroup = 170;
constexpr int32_t kAmplifySlotGroup = 171;
constexpr int32_t kChestKeyGroup = 90;
constexpr int32_t kConvertSlotGroup = 161;
constexpr int32_t kCookingSlotGroup = 122;
constexpr int32_t kLotterySlotGroup = 123;
constexpr int32_t kMakingSlotGroup = 120;
constexpr int32_t kCraftSourceGroup = 179;
constexpr int32_t kMixCreatorSlotGroup = 124;
constexpr int32_t kRediceSlotGroup = 249;
constexpr int32_t kBindSlotGroup = 140;
constexpr int32_t kShiftSourceGroup = 242;
constexpr int32_t kShiftTargetGroup = 243;
constexpr int32_t kSystemInventoryGroup = 226;
constexpr int32_t kGatherSkillGroup = 180;
constexpr int32_t kItemWindowSlotGroup = 91;
constexpr int32_t kSpecialUnlockSlotGroup = 125;
constexpr int32_t kPetUpgradeSlotGroup = 126;
constexpr int32_t kSocketSlotGroup = 160;
constexpr int32_t kPetFeedSlotGroup = 199;
constexpr int32_t kPetExpSlotGroup = 190;
constexpr int32_t kSoulOptionSlotGroup = 250;
constexpr uint16_t kCustomTypeAbil = 5019;
constexpr int32_t kToolCustomType = 218;
constexpr uint8_t kGuildPages = 4;
constexpr int32_t kNoEmptySlotText = 3074;
constexpr int32_t kWornToPostText = 954;
constexpr int32_t kPostAttachmentGroup = 131;
constexpr int32_t kToolSkillGroup = 181;
constexpr int32_t kUnbindSlotGroup = 141;
constexpr uint32_t kLuckyChangerKey = 1;
constexpr uint32_t kCardMixerKey = 2;
// The guild window's pages 21 to 24 are pages 1 to 4 on the wire.
constexpr int32_t kGuildPageBase = 20;
constexpr uint8_t kSafeKind = 5;
constexpr int32_t kSafeFullText = 20022;
constexpr int32_t kLeftShiftKey = 42;
constexpr int32_t kNotConsumableText = 700018;
constexpr int32_t kAdditionalBagQuickSlotText = 270;
constexpr int32_t kPetItemsKind = 15;
constexpr int32_t kPetSlotGroupBase = 190;
constexpr int32_t kShopListGroup = 220;
constexpr int32_t kStockShopListGroup = 221;
constexpr int32_t kMarketRegGroup = 224;
constexpr int32_t kChatEditGroup = 255;
constexpr int32_t kOwnTradeSlotGroup = 108;
constexpr int32_t kWornToTradeText = 400723;
constexpr int32_t kNotTradableText = 400719;
constexpr int32_t kWornToShopText = 9016;

// The slots an item of these equip slots always goes to when worn.
constexpr uint8_t kFixedWornSlots[] = {27, 7};

bool IsContainerGroup(int32_t group) {
  return group == 5 || group == kWornKind || (group >= kWornCashKind && group <= 19) || group == kAdditionalBag ||
         group == 100 || group == 192 || group == 197 || group == kBagViewGroup;
}

SItemPos PositionOf(int32_t group, uint32_t key) {
  return SItemPos(static_cast<uint8_t>(group), static_cast<uint8_t>(key));
}

// An item fitting one of the fixed worn slots goes there whichever worn
// slot it was dropped on; false when the carried item cannot be read.
bool KeepFixedWornSlot(const SItemPos& source, SItemPos& target) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(source, item)) return false;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr) return true;
  for (const uint8_t slot : kFixedWornSlots) {
    if (def->GetEquipPos() == slot) {
      target.y = slot;
      break;
    }
  }
  return true;
}

// The moves that nothing running at the moment stops; false after saying
// why.
bool MoveMayStart() {
  if (UIItemUseRules::RefusedWhileTrading()) return false;
  if (IsWindowActive(L"FRM_AUCTION_MAIN")) {
    AddWarnDataTT(kAuctionOpenText, 0);
    return false;
  }
  if (IsWindowActive(L"SFRM_STYLE_EDIT")) {
    CallScript("CommonMsgBoxByTextTable", kStyleEditText, 1);
    return false;
  }
  return true;
}

// A system inventory icon goes to the slot while the bag shows one of its
// four tabs; its key numbers the window and the place in it.
void TakeFromSystemInventory(uint32_t key, const SItemPos& target) {
  const int32_t view = UIScriptLayer().invViewGroup;
  IUIContentPort* content = FeaturePorts().content;
  if (content != nullptr && view >= 1 && view <= 4) content->TakeSystemInventoryItem(key, target);
}

bool IsPetSlotGroup(int32_t group) { return group == 192 || group == 197; }

bool IsShopListGroup(int32_t group) { return group == kShopListGroup || group == kStockShopListGroup; }

// Whether the source kind may leave its container at all.
bool SourceMayMove(int32_t kind) {
  if (kind == kCashSafeKind) return true;
  if ((kind >= 1 && kind <= 5) || kind == kWornKind || (kind >= kWornCashKind && kind <= 19) ||
      kind == kAdditionalBag || kind == kGuildSlotGroup || IsPetSlotGroup(kind)) {
    return IsItemMoveAllowed(true);
  }
  return false;
}

bool IsGuildPage(uint8_t kind) { return kind > kGuildPageBase && kind <= kGuildPageBase + 4; }

// Shift held splits a stack dropped on a slot that holds an item: the
// quantity calculator asks how many, so nothing moves yet. The guild
// inventory takes no split. No value: a plain move.
std::optional<bool> SplitStack(const QdBase_Item& item, const CItemDef& def, const SItemPos& source,
                               const SItemPos& target) {
  if (IsGuildPage(target.x)) return false;
  if (!UIScriptServices().HasInventory()) return true;
  QdBase_Item held;
  if (item.IsEmpty() || !UIScriptServices().InventoryItemAt(target, held) || !def.IsHugeMaxAmount()) {
    return std::nullopt;
  }
  OpenSplitCalculator(item, source);
  return true;
}

// The pet inventory's bag (192) and worn (197) slots are its kinds 2 and 7
// on the wire; 0 for any other group.
uint8_t PetWireKind(uint8_t group) {
  if (!IsPetSlotGroup(group)) return 0;
  return static_cast<uint8_t>(group - kPetSlotGroupBase);
}

// A move between the player's pet items and the pet's inventory, the
// player's side first. No value: not such a move; false for a pet slot of
// no kind.
std::optional<bool> MoveWithPet(const SItemPos& source, const SItemPos& target) {
  const bool fromPetItems = source.x == kPetItemsKind && target.x != kPetItemsKind;
  const bool toPetItems = target.x == kPetItemsKind && source.x != kPetItemsKind;
  if (!fromPetItems && !toPetItems) return std::nullopt;
  const SItemPos& petItems = fromPetItems ? source : target;
  const SItemPos& petSlot = fromPetItems ? target : source;
  const uint8_t kind = PetWireKind(petSlot.x);
  if (kind == 0) return false;
  SendPetItemMove(petItems, SItemPos(kind, petSlot.y), 1);
  return true;
}

bool MoveBetweenContainers(const XUI::tagIconRecord& cursor, const XUI::tagIconRecord& targetRecord) {
  SItemPos source = PositionOf(cursor.group, cursor.key);
  SItemPos target = PositionOf(targetRecord.group, targetRecord.key);
  if (target.x == kWornKind || target.x == kWornCashKind) {
    if (!UIScriptServices().HasInventory() || !KeepFixedWornSlot(source, target)) return true;
  }
  if (source == target || source == SItemPos()) return true;
  if (target.x == kAdditionalBag && (source == SItemPos(7, 26) || source == SItemPos(11, 10))) return false;
  const int32_t guildView = UIScriptServices().GuildInventoryView();
  const bool fromGuild = source.x == kGuildSlotGroup;
  if ((fromGuild || target.x == kGuildSlotGroup) && guildView == 0) return true;
  if (target.x == kGuildSlotGroup) target.x = static_cast<uint8_t>(guildView);
  if (target.x == kBagViewGroup) target.x = static_cast<uint8_t>(UIScriptLayer().invViewGroup);
  // A guild slot dropped on itself is the same slot once both name the page.
  if ((fromGuild ? SItemPos(static_cast<uint8_t>(guildView), source.y) : source) == target) return true;
  if (!MoveMayStart()) return true;
  if (cursor.group == kSystemInventoryGroup) {
    TakeFromSystemInventory(cursor.key, target);
    return true;
  }
  if (IsShopListGroup(cursor.group)) {
    BuyShopSlotItem(source.y);
    return true;
  }
  if (!SourceMayMove(source.x)) return true;
  QdBase_Item item;
  if (fromGuild) {
    source.x = static_cast<uint8_t>(guildView);
    FromGuildInvKind(source.x);
    if (!UIScriptServices().GuildInventoryItemAt(source, item)) return true;
  } else if (IsPetSlotGroup(source.x)) {
    const SItemPos petSlot(static_cast<uint8_t>(source.x - kPetSlotGroupBase), source.y);
    if (!UIScriptServices().PetInventoryItemAt(petSlot, item)) return true;
  } else if (!UIScriptServices().InventoryItemAt(source, item)) {
    return true;
  }
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr) return true;
  if (def->IsType(32) && target.x == kWornKind) {
    AddWarnDataTT(kNotWearableText, 0);
    return true;
  }
  if (def->CanEquip() && (source.x == kWornKind || source.x == kWornCashKind) &&
      !UIItemUseRules::CheckWornItemChange(*def)) {
    return true;
  }
  if (def->CanEquip() && def->GetAbil(kEquipQuestionAbil) != 0 && target.x == kWornKind &&
      item.EnchantInfo().Get(SEnchantInfo::kSealState) == 0) {
    AskItemMove(kEquipQuestionText, source, target);
    return true;
  }
  if (UIWindowGlobals::KeyIsDown(kLeftShiftKey, true)) {
    const std::optional<bool> split = SplitStack(item, *def, source, target);
    if (split.has_value()) return *split;
  }
  if (const std::optional<bool> petMove = MoveWithPet(source, target)) return *petMove;
  if (target.x == kWornKind && target.y == 26 && source.x == kAdditionalBag) return false;
  const bool toGuild = IsGuildPage(target.x);
  if (toGuild) FromGuildInvKind(target.x);
  if (fromGuild || toGuild) {
    SendGuildInvMove(source, target, fromGuild, toGuild);
  } else {
    SendItemMove(source, target);
  }
  return true;
}

// The item number an item of the cursor registers; 0 (nothing) for an item
// that is no consumable, after saying so.
int32_t QuickSlotItem(const XUI::tagIconRecord& cursor) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(PositionOf(cursor.group, cursor.key), item)) return 0;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr) return 0;
  if (def->IsType(4)) return item.ItemNo();
  AddWarnDataStr(lwWString(TTW(kNotConsumableText)), 0, 0);
  return 0;
}

bool IsQuickSlotItemGroup(int32_t group) {
  return (group >= 1 && group <= 6) || (group >= 12 && group <= 19);
}

// The entry a bar position takes from the cursor; a bar slot carried
// swaps with it. False for a cursor of nothing the bar holds.
bool DropOnQuickSlot(const XUI::tagIconRecord& cursor, const XUI::tagIconRecord& target) {
  QdQuickInventory::SlotInfo entry;
  entry.byKind = static_cast<uint8_t>(cursor.group);
  const int32_t group = cursor.group;
  if ((group >= 1 && group <= 4) || group == 15) {
    if (UIItemUseRules::RefusedWhileTrading()) return true;
    entry.iNumber = QuickSlotItem(cursor);
  } else if (IsQuickSlotItemGroup(group)) {
    entry.iNumber = QuickSlotItem(cursor);
  } else if (group == 102 || group == 198) {
    if (UIScriptServices().SkillDef(static_cast<int32_t>(cursor.key)) == nullptr) return false;
    entry.iNumber = static_cast<int32_t>(cursor.key);
  } else if (group == 245 || group == 248) {
    entry.iNumber = static_cast<int32_t>(cursor.key);
  } else if (group == kQuickSlotGroup) {
    uint32_t cursorSlot = 0;
    QdQuickInventory::SlotInfo carried;
    if (!UIScriptServices().QuickSlotEntry(static_cast<int32_t>(cursor.key), cursorSlot, carried)) return true;
    uint32_t targetSlot = 0;
    QdQuickInventory::SlotInfo replaced;
    UIScriptServices().QuickSlotEntry(static_cast<int32_t>(target.key), targetSlot, replaced);
    SendQuickSlotSet(static_cast<int32_t>(cursorSlot), replaced);
    entry = carried;
  } else if (group == kGatherSkillGroup) {
    if (UIJobSkillUse::MayHoldGatherSkill(static_cast<int32_t>(cursor.key))) entry.iNumber = static_cast<int32_t>(cursor.key);
  } else if (group == kToolSkillGroup) {
    if (UIJobSkillUse::MayHoldToolSkill(static_cast<int32_t>(cursor.key))) entry.iNumber = static_cast<int32_t>(cursor.key);
  } else if (group == kAdditionalBag) {
    AddWarnDataTT(kAdditionalBagQuickSlotText, 0);
  } else if (group < 21 || group > 24) {
    return false;
  }
  uint32_t targetSlot = 0;
  QdQuickInventory::SlotInfo unused;
  UIScriptServices().QuickSlotEntry(static_cast<int32_t>(target.key), targetSlot, unused);
  if (!entry.IsEmpty()) SendQuickSlotSet(static_cast<int32_t>(targetSlot), entry);
  return true;
}

// The open safe's first empty slot among its pages in order, the rental
// pages only while usable or, for a share safe, held open by the player's
// premium service; false when all are full.
bool PlaceInSafe(const SItemPos& source, std::initializer_list<uint8_t> pages) {
  for (const uint8_t page : pages) {
    SItemPos found;
    const bool premium = IsPremiumShareRentalSafe(page, UIScriptServices().PlayerUnit());
    if (page != kSafeKind && !premium && !UIScriptServices().InventoryPageUsable(page)) continue;
    if (UIScriptServices().FirstEmptySlot(page, found)) {
      SendItemMove(source, found);
      return true;
    }
  }
  AddWarnDataTT(kSafeFullText, 0);
  return false;
}

bool IsSafePage(uint8_t kind) { return kind == kSafeKind || (kind >= 12 && kind <= 14) || (kind >= 16 && kind <= 19); }

// A bag item the lucky changer accepts: its position on the icon, and the
// changer lists the item's options.
void GiveToLuckyChanger(const SItemPos& source, XUI::CXUI_Wnd& icon) {
  IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems;
  if (windows == nullptr || !windows->CheckLuckyChangerItem(source)) return;
  icon.SetCustomData(&source, sizeof source);
  windows->RegLuckyChangerItem(icon);
}

// A bag item on the multi-purpose slot: key 1 is the lucky changer's, key 2
// the monster card mixer's; any other key keeps the item's position.
bool DropOnMultiPurposeSlot(const XUI::tagIconRecord& cursor, XUI::CXUI_Icon& icon) {
  if (!UIScriptServices().HasInventory()) return false;
  if (cursor.group < 1 || cursor.group > 4) return false;
  const SItemPos source = PositionOf(cursor.group, cursor.key);
  const uint32_t key = icon.IconInfo().key;
  IUIItemMixPort* mixers = FeaturePorts().itemMixing;
  if (key == kLuckyChangerKey) {
    GiveToLuckyChanger(source, icon);
  } else if (key == kCardMixerKey) {
    if (mixers != nullptr) mixers->OpenCardMixer(source);
  } else {
    icon.SetCustomData(&source, sizeof source);
  }
  return true;
}

// A bag item given to the plus-upgrade window as its source, when it may
// take an upgrade; else the window forgets its items (with clear).
bool GiveToPlusUpgrade(const SItemPos& source, bool clearWhenRefused) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(source, item)) return false;
  IUIPlusUpgradePort* plus = FeaturePorts().plusUpgrade;
  if (!UIScriptServices().CanPlusUpgrade(item)) {
    if (clearWhenRefused && plus != nullptr) plus->ClearSource();
    AddWarnDataTT(kNotUpgradableText, 0);
    return false;
  }
  if (plus != nullptr) plus->DropSource(source);
  return true;
}

// A bag item given to the enchant shift window, as its source or its
// target; a registered item's position becomes the slot icon's data.
bool GiveToEnchantShift(const SItemPos& source, bool asTarget, XUI::CXUI_Wnd& slot) {
  IUIEnhancementPort* shift = FeaturePorts().enhancement;
  if (shift == nullptr) return false;
  const bool taken = asTarget ? shift->DropEnchantShiftTarget(source, true) : shift->DropEnchantShiftSource(source);
  if (taken) slot.SetCustomData(&source, sizeof source);
  return taken;
}

// A bag item on the open enchant shift window: its source while it waits
// for one, else its target.
void OfferToEnchantShift(const SItemPos& source) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ENCHANT_SHIFT");
  IUIEnhancementPort* shift = FeaturePorts().enhancement;
  if (window == nullptr || shift == nullptr) return;
  const bool asTarget = !shift->WaitsForEnchantShiftSource();
  if (XUI::CXUI_Wnd* slot = window->GetControl(asTarget ? L"ICN_TARGET" : L"ICN_SOURCE")) {
    GiveToEnchantShift(source, asTarget, *slot);
  }
}

// A bag item on a material slot toggles the slot of the icon's form.
bool DropOnPlusMaterial(const SItemPos& source, XUI::CXUI_Icon& icon) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(source, item)) return false;
  XUI::CXUI_Wnd* form = icon.Parent() != nullptr ? icon.Parent()->Parent() : nullptr;
  if (IUIPlusUpgradePort* plus = FeaturePorts().plusUpgrade) plus->SetMaterialItem(form);
  return true;
}

// A bag item on the rarity upgrade's target slot, or on the insurance
// (line 3) or grade material (line 1) slot of the icon's parent.
bool DropOnRarityUpgrade(const SItemPos& source, int32_t group, XUI::CXUI_Icon& icon) {
  IUIRarityUpgradePort* rarity = FeaturePorts().rarityUpgrade;
  if (rarity == nullptr) return true;
  if (group == kRarityTargetGroup) {
    rarity->DropTarget(source);
  } else {
    rarity->SetMaterialItem(icon.Parent(), group == kRarityInsureGroup ? 3 : 1);
  }
  return true;
}

// A bag item on the treasure chest's key slot; false when it cannot be read.
bool GiveChestKey(const SItemPos& source) {
  QdBase_Item item;
  if (!UIScriptServices().HasInventory() || !UIScriptServices().InventoryItemAt(source, item)) return false;
  if (IUITreasureChestPort* chest = FeaturePorts().treasureChest) chest->SetKey(item.ItemNo(), source);
  return true;
}

bool GiveToAmplify(const SItemPos& source) {
  if (IUIRarityAmplifyPort* amplify = FeaturePorts().rarityAmplify) amplify->DropItem(source);
  return true;
}

bool GiveToBuildUp(const SItemPos& source) {
  if (IUIRarityBuildUpPort* buildUp = FeaturePorts().rarityBuildUp) buildUp->DropItem(source);
  return true;
}

bool GiveToRepair(const SItemPos& source) {
  IUIRepairPort* repair = FeaturePorts().repair;
  return repair != nullptr && repair->SetRepairItem(source);
}

// A bag item on the binding or unbinding window's slot; false when it
// cannot be read.
bool GiveToBindingWindow(const SItemPos& source, bool unbind) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(source, item)) return false;
  if (IUIItemBindPort* binding = FeaturePorts().itemBinding) binding->SetTargetItem(unbind, source);
  return true;
}

void GiveToMarketReg(XUI::CXUI_Wnd* slot, const SItemPos& source) {
  if (IUIShopPort* shops = FeaturePorts().shops) shops->SetMarketRegItem(slot, source);
}

// The open registration window's item slot, on the window or on its item
// form.
XUI::CXUI_Wnd* MarketRegSlot() {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ARTICLE_REG_WIN");
  if (window == nullptr) return nullptr;
  if (XUI::CXUI_Wnd* slot = window->GetControl(L"ICON_ITEM")) return slot;
  XUI::CXUI_Wnd* form = window->GetControl(L"FRM_REG_TYPE0");
  return form != nullptr ? form->GetControl(L"ICON_ITEM") : nullptr;
}

// An item offered to the trade: worn equipment never, nothing once the
// player's half is ready. No value when the trade refused an item carried
// from nowhere or from the trade itself, which goes on as another drop.
std::optional<bool> OfferToTrade(const XUI::tagIconRecord& cursor) {
  if (cursor.group == kWornKind) {
    AddWarnDataTT(kWornToTradeText, 0);
    return false;
  }
  if (UIScriptServices().IsTradeLocked()) return false;
  if (UIScriptServices().PutTradeItem(PositionOf(cursor.group, cursor.key))) return true;
  if (cursor.group == 0 || cursor.group == kOwnTradeSlotGroup) return std::nullopt;
  AddWarnDataTT(kNotTradableText, 0);
  return false;
}

// The first empty slot of the guild inventory's pages in order, as the
// wire names the page; false when every page is full.
bool FirstEmptyGuildSlot(SItemPos& found) {
  for (uint8_t page = 1; page <= kGuildPages; ++page) {
    int32_t slots = 0;
    if (!UIScriptServices().GuildInventorySlots(page, slots)) return false;
    for (int32_t slot = 0; slot < slots && slot <= UINT8_MAX; ++slot) {
      QdBase_Item held;
      const SItemPos position(page, static_cast<uint8_t>(slot));
      if (!UIScriptServices().GuildInventoryItemAt(position, held) || held.IsEmpty()) {
        found = position;
        return true;
      }
    }
  }
  return false;
}

// Between the guild inventory and the bag, while the other side is open: a
// guild item into the first empty slot of its own bag, a bag item into the
// first empty guild slot. No value: the other side is closed, or the move
// is not allowed now.
std::optional<bool> PlaceAcrossGuild(const XUI::tagIconRecord& cursor, const SItemPos& source, int32_t bagKind) {
  const bool fromGuild = cursor.group == kGuildSlotGroup;
  if (!IsWindowActive(fromGuild ? L"Inv" : L"SFRM_GUILD_INVENTORY")) return std::nullopt;
  if (!IsItemMoveAllowed(true)) return std::nullopt;
  SItemPos found;
  const bool empty = fromGuild ? UIScriptServices().FirstEmptySlot(bagKind, found) : FirstEmptyGuildSlot(found);
  if (!empty) {
    AddWarnDataTT(kNoEmptySlotText, 0);
    return false;
  }
  SendGuildInvMove(source, found, fromGuild, !fromGuild);
  return true;
}

// The letter being written takes the carried item; worn equipment never.
bool AttachToPost(const XUI::tagIconRecord& cursor) {
  if (cursor.group == kWornKind) {
    AddWarnDataTT(kWornToPostText, 0);
    return false;
  }
  IUIShopPort* shops = FeaturePorts().shops;
  return shops != nullptr && shops->AttachPostItem(PositionOf(cursor.group, cursor.key));
}

// The post's writing page with its item slot, when it shows.
bool IsPostWriting() {
  XUI::CXUI_Wnd* post = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_POST");
  XUI::CXUI_Wnd* writing = post != nullptr ? post->GetControl(L"FRM_POST1") : nullptr;
  return writing != nullptr && writing->VIsVisible() && writing->GetControl(L"ICN_ITEM") != nullptr;
}

// The containers that take a carried bag item by themselves: the guild
// inventory, the safes, the trade and the post. No value: none is open.
std::optional<bool> PlaceInContainer(const XUI::tagIconRecord& cursor, const SItemPos& source, int32_t bagKind) {
  if (const std::optional<bool> guild = PlaceAcrossGuild(cursor, source, bagKind)) return guild;
  // The windows after the guild's take items of the bag: a guild position
  // would name the bag item at the same place.
  if (cursor.group == kGuildSlotGroup) return std::nullopt;
  if (IsWindowActive(L"SFRM_INV_SAFE")) {
    if (!IsItemMoveAllowed(true)) return std::nullopt;
    return PlaceInSafe(source, {kSafeKind, 12, 13, 14});
  }
  if (IsWindowActive(L"SFRM_SHARE_SAFE")) {
    if (!IsItemMoveAllowed(true)) return std::nullopt;
    return PlaceInSafe(source, {16, 17, 18, 19});
  }
  if (IsWindowActive(L"SFRM_TRADE")) {
    if (const std::optional<bool> offered = OfferToTrade(cursor)) return offered;
  }
  if (IsPostWriting()) return AttachToPost(cursor);
  return std::nullopt;
}

// The first open processing window takes the carried bag item, in the
// order the windows are asked. No value: none took it.
std::optional<bool> PlaceInProcessing(const SItemPos& source, const QdBase_Item& item, int32_t bagKind) {
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  if (XUI::CXUI_Wnd* socket = windows.FindActive(L"SFRM_SOCKET_SYSTEM");
      socket != nullptr && socket->GetControl(L"ICN_SRC") != nullptr) {
    IUISocketPort* sockets = FeaturePorts().socket;
    return sockets != nullptr && sockets->GiveSocketItem(source);
  }
  if (IsWindowActive(L"SFRM_ITEM_PLUS_UPGRADE")) return GiveToPlusUpgrade(source, true);
  if (XUI::CXUI_Wnd* enchant = windows.FindActive(L"SFRM_ENCHANT_USE_ITEM")) {
    auto* target = dynamic_cast<XUI::CXUI_Icon*>(enchant->GetControl(L"ICN_TARGET"));
    if (target == nullptr) return false;
    UIItemUseGlobals::OnMouseUpEnchantItemUseIcon(lwUIWnd(target));
    return true;
  }
  OfferToEnchantShift(source);
  if (IsWindowActive(L"SFRM_ITEM_RARITY_UPGRADE")) {
    if (IUIRarityUpgradePort* rarity = FeaturePorts().rarityUpgrade) rarity->DropTarget(source);
    return true;
  }
  if (IsWindowActive(L"SFRM_SOUL_OPTION_CHANGER")) {
    if (IUIEnhanceItemPort* enhanceItems = FeaturePorts().enhanceItems) enhanceItems->RegSoulOptionItem(source);
    return true;
  }
  if (IsWindowActive(L"SFRM_REDICE_ITEM")) {
    if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->RegRediceItem(source);
    return true;
  }
  if (IsWindowActive(L"SFRM_REPAIR")) return GiveToRepair(source);
  if (IsWindowActive(L"SFRM_ITEM_BINDING")) return GiveToBindingWindow(source, false);
  if (XUI::CXUI_Wnd* feed = windows.FindActive(L"SFRM_USE_PET_FEED")) {
    IUIPetPort* care = FeaturePorts().pets;
    return care != nullptr && care->DropPetItem(source, feed);
  }
  if (XUI::CXUI_Wnd* slot = MarketRegSlot()) {
    GiveToMarketReg(slot, source);
    return true;
  }
  if (IsWindowActive(L"SFRM_ITEM_RARITY_BUILDUP")) return GiveToBuildUp(source);
  if (IsWindowActive(L"SFRM_ITEM_RARITY_AMPLIFY")) return GiveToAmplify(source);
  if (IsWindowActive(L"SFRM_MONSTERCARD_MIXER")) {
    if (IUIItemMixPort* mixers = FeaturePorts().itemMixing) mixers->OpenCardMixer(source);
    return true;
  }
  if (IsWindowActive(L"SFRM_SPECIAL_UNLOCK")) {
    if (IUIEnhanceItemPort* enhanceItems = FeaturePorts().enhanceItems) enhanceItems->RegSpecialUnlockTarget(source);
    return true;
  }
  if (XUI::CXUI_Wnd* lucky = windows.FindOpen(L"SFRM_LUCKY_CHANGER")) {
    if (XUI::CXUI_Wnd* icon = lucky->GetControl(L"ICN_ICON")) GiveToLuckyChanger(source, *icon);
    return true;
  }
  if (IsWindowActive(L"FRM_ITEM_CONVERT")) {
    if (IUIConvertPort* convert = FeaturePorts().convert) convert->DropMaterial(source, true);
    return true;
  }
  if (IsWindowActive(L"SFRM_SOULABIL_TRANSFER")) {
    if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->InsertSoulTransItem(source, item);
    return true;
  }
  if (source.x == kAdditionalBag) return MoveItemToOwnBag(source, bagKind);
  if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) return enhancement->PlaceTradeMaterial(source, item);
  return std::nullopt;
}

// Where a carried item goes by itself: a safe's item back to its bag; a bag
// item, or a guild item, into the open container or processing window.
// Nothing decided (no value) goes on as the icon's action and then, unless
// a custom type took the item, as a drop on the slot.
std::optional<bool> AutoPlace(const XUI::tagIconRecord& cursor) {
  QdBase_Item item;
  SItemPos source = PositionOf(cursor.group, cursor.key);
  if (cursor.group == kGuildSlotGroup) {
    const int32_t view = UIScriptServices().GuildInventoryView();
    source = SItemPos(static_cast<uint8_t>(view), static_cast<uint8_t>(cursor.key));
    FromGuildInvKind(source.x);
    if (!IsGuildPage(static_cast<uint8_t>(view)) || !UIScriptServices().GuildInventoryItemAt(source, item)) {
      return false;
    }
  } else if (!UIScriptServices().InventoryItemAt(source, item)) {
    return false;
  }
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  const int32_t bagKind = def != nullptr ? def->GetPrimaryInvType() : 0;
  if (source.x == 0) return false;
  if (IsSafePage(source.x)) return MoveItemToOwnBag(source, bagKind);
  if ((source.x < 1 || source.x > 4) && source.x != kAdditionalBag) return std::nullopt;
  if (const std::optional<bool> placed = PlaceInContainer(cursor, source, bagKind)) return placed;
  if (cursor.group == kGuildSlotGroup) return std::nullopt;
  return PlaceInProcessing(source, item, bagKind);
}

// A bag item dropped on a shop's list is sold: to the stock shop at the
// price it lists for the item.
void SellToShop(const XUI::tagIconRecord& cursor, bool stock) {
  if (cursor.group == kQuickSlotGroup) return;
  if (cursor.group == kWornKind || cursor.group == kWornCashKind) {
    AddWarnDataTT(kWornToShopText, 0);
    return;
  }
  const SItemPos position = PositionOf(cursor.group, cursor.key);
  QdBase_Item item;
  if (UIScriptServices().HasInventory() && UIScriptServices().InventoryItemAt(position, item)) {
    SellToShopList(position, item, stock);
  }
}

// A bag item dropped on the chat edit box is linked into it.
bool LinkIntoChat(const XUI::tagIconRecord& cursor) {
  if (UIScriptServices().PlayerUnit() == nullptr) return false;
  const SItemPos position = PositionOf(cursor.group, cursor.key);
  QdBase_Item item;
  if (UIScriptServices().InventoryItemAt(position, item)) InsertItemLink(item, position);
  return true;
}

// Shift held over the open auction puts the carried item's name into its
// search box.
void FillAuctionSearch(const XUI::tagIconRecord& cursor) {
  QdBase_Item item;
  if (!UIScriptServices().HasInventory() ||
      !UIScriptServices().InventoryItemAt(PositionOf(cursor.group, cursor.key), item)) {
    return;
  }
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  const wchar_t* name = nullptr;
  if (def == nullptr || !GetDefString(def->GetNameNo(), name) || name == nullptr) return;
  XUI::CXUI_Wnd* auction = XUI::CXUI_Manager::Instance().FindActive(L"FRM_AUCTION_MAIN");
  XUI::CXUI_Wnd* search = auction != nullptr ? auction->GetControl(L"FRM_SEARCH") : nullptr;
  XUI::CXUI_Wnd* box = search != nullptr ? search->GetControl(L"EDT_SEARCH_VALUE") : nullptr;
  if (auto* edit = dynamic_cast<XUI::CXUI_Edit*>(box)) edit->SetEditText(name, false);
}

// A bag item that a custom type opens in a window of its own: the bundle
// manufacture of a tool; false when the item cannot be read.
bool OpenItemWindow(const SItemPos& source) {
  QdBase_Item item;
  if (!UIScriptServices().HasInventory() || !UIScriptServices().InventoryItemAt(source, item)) return false;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  IUIManufacturePort* manufacture = FeaturePorts().manufacture;
  if (def != nullptr && def->GetAbil(kCustomTypeAbil) == kToolCustomType && manufacture != nullptr) {
    manufacture->UseTool(item.ItemNo(), source);
  }
  return true;
}

// The slots of the special unlock, pet upgrade, socket, pet feed, pet
// experience and soul option windows. No value: the slot is none of theirs.
std::optional<bool> DropOnWindowSlot(const XUI::tagIconRecord& cursor, XUI::CXUI_Icon& icon) {
  const SItemPos source = PositionOf(cursor.group, cursor.key);
  switch (icon.IconInfo().group) {
    case kItemWindowSlotGroup: return OpenItemWindow(source);
    case kSpecialUnlockSlotGroup:
      if (IUIEnhanceItemPort* enhanceItems = FeaturePorts().enhanceItems) enhanceItems->RegSpecialUnlockTarget(source);
      return true;
    case kPetUpgradeSlotGroup:
      if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->RegPetUpgradeItem(source);
      return true;
    case kSocketSlotGroup:
      if (IUISocketPort* sockets = FeaturePorts().socket) sockets->GiveSocketItem(source);
      return true;
    case kPetFeedSlotGroup:
      if (IUIPetPort* care = FeaturePorts().pets) care->DropPetItem(source, icon.Parent());
      return true;
    case kPetExpSlotGroup:
      if (IUIPetPort* pets = FeaturePorts().pets) pets->SetPetExpSourceItem(source, icon.BuildIndex());
      return true;
    case kSoulOptionSlotGroup:
      if (cursor.group == kSoulOptionSlotGroup) return true;
      if (IUIEnhanceItemPort* enhanceItems = FeaturePorts().enhanceItems) enhanceItems->RegSoulOptionItem(source);
      return true;
    default: return std::nullopt;
  }
}

bool Drop(const XUI::tagIconRecord& cursor, XUI::CXUI_Icon& icon) {
  const XUI::tagIconRecord target = icon.IconInfo();
  if (IsContainerGroup(target.group)) return MoveBetweenContainers(cursor, target);
  if (IsShopListGroup(target.group)) {
    SellToShop(cursor, target.group == kStockShopListGroup);
    return true;
  }
  if (target.group == kChatEditGroup) return LinkIntoChat(cursor);
  if (target.group == kPostAttachmentGroup) {
    // Worn equipment is refused with its own warning; a refused item
    // closes its tooltip.
    if (!AttachToPost(cursor) && cursor.group != kWornKind) UIScriptServices().CloseToolTips();
    return true;
  }
  if (target.group == UIKeyBindingIcons::kGroup) return UIKeyBindingIcons::SwapBindings(icon, cursor);
  if (target.group == kMarketRegGroup) {
    GiveToMarketReg(&icon, PositionOf(cursor.group, cursor.key));
    return true;
  }
  if (target.group == kQuickSlotGroup) return DropOnQuickSlot(cursor, target);
  if (target.group == kOwnTradeSlotGroup) {
    OfferToTrade(cursor);
    return true;
  }
  if (target.group == UISkillSetIcons::kSetSlotGroup) {
    UISkillSetIcons::DropOnSlot(icon, cursor);
    return true;
  }
  if (target.group == kMultiPurposeSlotGroup) return DropOnMultiPurposeSlot(cursor, icon);
  if (target.group == kPlusSourceGroup) return GiveToPlusUpgrade(PositionOf(cursor.group, cursor.key), false);
  if (target.group == kPlusInsureGroup || target.group == kPlusRateUpGroup) {
    return DropOnPlusMaterial(PositionOf(cursor.group, cursor.key), icon);
  }
  if (target.group >= kRarityTargetGroup && target.group <= kRarityGradeGroup) {
    return DropOnRarityUpgrade(PositionOf(cursor.group, cursor.key), target.group, icon);
  }
  if (target.group == kChestKeyGroup) return GiveChestKey(PositionOf(cursor.group, cursor.key));
  if (target.group == kShiftSourceGroup || target.group == kShiftTargetGroup) {
    return GiveToEnchantShift(PositionOf(cursor.group, cursor.key), target.group == kShiftTargetGroup, icon);
  }
  if (target.group == kConvertSlotGroup) {
    if (IUIConvertPort* convert = FeaturePorts().convert) convert->DropMaterial(PositionOf(cursor.group, cursor.key), false);
    return true;
  }
  if (target.group == kCookingSlotGroup) {
    if (IUICookingPort* cooking = FeaturePorts().cooking) {
      cooking->SetSrcItemFromInv(PositionOf(cursor.group, cursor.key));
    }
    return true;
  }
  if (target.group == kLotterySlotGroup) {
    IUILotteryPort* lottery = FeaturePorts().lottery;
    return lottery != nullptr && lottery->DropMaterial(PositionOf(cursor.group, cursor.key), icon.BuildIndex());
  }
  if (target.group == kMakingSlotGroup) {
    IUIItemMakingPort* making = FeaturePorts().itemMaking;
    return making != nullptr && making->DropMaterial(PositionOf(cursor.group, cursor.key), icon.BuildIndex());
  }
  if (target.group == kCraftSourceGroup) {
    IUICraftingPort* crafting = FeaturePorts().crafting;
    return crafting != nullptr && crafting->DropSourceStack(&icon, PositionOf(cursor.group, cursor.key));
  }
  if (target.group == kMixCreatorSlotGroup) {
    if (IUIItemMixPort* mixers = FeaturePorts().itemMixing) mixers->DropMixCreatorRecipe(PositionOf(cursor.group, cursor.key));
    return true;
  }
  if (target.group == kRediceSlotGroup) {
    if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) {
      enhancement->RegRediceItem(PositionOf(cursor.group, cursor.key));
    }
    return true;
  }
  if (target.group == kBuildUpSlotGroup) return GiveToBuildUp(PositionOf(cursor.group, cursor.key));
  if (target.group == kAmplifySlotGroup) return GiveToAmplify(PositionOf(cursor.group, cursor.key));
  if (target.group == kRepairSlotGroup) {
    GiveToRepair(PositionOf(cursor.group, cursor.key));
    return true;
  }
  if (const std::optional<bool> taken = DropOnWindowSlot(cursor, icon)) return *taken;
  if (target.group == kBindSlotGroup || target.group == kUnbindSlotGroup) {
    return GiveToBindingWindow(PositionOf(cursor.group, cursor.key), target.group == kUnbindSlotGroup);
  }
  return false;
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "CursorToIcon", &lua_tinker::FreeMethod<&CursorToIcon>::Call);
}

void Install() { AddScriptRegistration(&Register); }

bool CursorToIcon(lwUIWnd& self, bool autoPlace) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr || UIScriptServices().PlayerUnit() == nullptr) return false;
  auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  if (cursor == nullptr) return false;
  const XUI::tagIconRecord carried = cursor->CarriedIcon();
  if (carried.group == 0) return true;
  uint32_t barSlot = 0;
  QdQuickInventory::SlotInfo barEntry;
  if (carried.group == kQuickSlotGroup &&
      !UIScriptServices().QuickSlotEntry(static_cast<int32_t>(carried.key), barSlot, barEntry)) {
    return false;
  }
  if (autoPlace) {
    const std::optional<bool> placed = AutoPlace(carried);
    if (placed.has_value()) return *placed;
    if (UIIconAction::IconDoAction(self) == 2) return true;
  } else if (UIWindowGlobals::KeyIsDown(kLeftShiftKey, true) && IsWindowActive(L"FRM_AUCTION_MAIN")) {
    FillAuctionSearch(carried);
    return true;
  }
  return Drop(carried, *icon);
}

}  // namespace UIIconDrop
