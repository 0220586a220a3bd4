#include "client/uiscript/icon/UIIconToolTips.h"

#include <cstdint>

#include <cstring>
#include <vector>

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/IUIItemBindPort.h"
#include "client/uiscript/IUIItemMakingPort.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/IUIPlusUpgradePort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/IUIRarityUpgradePort.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUISkillSetPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/icon/SDefenceSkillSlot.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/items/ToolTipSource.h"
#include "rules/store/QdStore.h"
#include "rules/time/QdGameClock.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"

namespace UIIconToolTips {
namespace {

constexpr int32_t kAdditionalBag = 25;
constexpr int32_t kBasicSetGroup = 245;
constexpr int32_t kSetGroup = 248;
// A placeholder number some reward slots carry: no tooltip.
constexpr int32_t kNoRewardItem = 90000000;
// The guild window's pages 21 to 24 are the guild inventory's 1 to 4.
constexpr int32_t kGuildPageBase = 20;
constexpr int32_t kPetSlotGroupBase = 190;
constexpr int32_t kSkillGroup = 102;
constexpr int32_t kJobSkillGroup = 181;
constexpr int32_t kOtherSkillGroup = 198;
constexpr int32_t kSkillCopyGroup = 247;
constexpr int32_t kGuardianGroup = 231;
constexpr int32_t kDefenceSkillGroup = 232;
constexpr int32_t kLetterAttachmentGroup = 130;
// The item making's icons: the materials dropped on them, and the items of
// the result group on show.
constexpr int32_t kMakingMaterialGroup = 120;
constexpr int32_t kMakingResultGroup = 121;
constexpr int32_t kOwnTradeGroup = 108;
constexpr int32_t kViewedEquipGroup = 201;
constexpr int32_t kSystemInventoryGroup = 226;
// Trade items of this type are never compared with what the player wears.
constexpr int32_t kNoWornCompareType = 32;

bool IsPlayerInventoryKind(int32_t kind) {
  return (kind >= 1 && kind <= 7) || (kind >= 11 && kind <= 19) || kind == kAdditionalBag;
}

POINT2 PlaceOf(const XUI::CXUI_Wnd& window) {
  const POINT3INT at = window.TotalLocation();
  return POINT2(at.x, at.y);
}

// A value at the start of the window's custom data, which must hold at
// least its size.
template <typename T>
bool LeadingValue(const XUI::CXUI_Wnd& window, T& value) {
  std::vector<uint8_t> bytes;
  if (!window.GetCustomDataVector(bytes) || bytes.size() < sizeof value) return false;
  std::memcpy(&value, bytes.data(), sizeof value);
  return true;
}

void ItemAtCustomPosition(const XUI::CXUI_Wnd& window) {
  SItemPos position;
  if (LeadingValue(window, position)) UIScriptServices().ShowItemToolTip(position, PlaceOf(window));
}

// The number tooltip of the custom data's leading item number; the skipped
// number and 0 (no item) show nothing.
void CustomNumber(const XUI::CXUI_Wnd& window, int32_t skipped) {
  int32_t itemNo = 0;
  if (LeadingValue(window, itemNo) && itemNo != 0 && itemNo != skipped) UIScriptServices().ShowItemNoToolTip(itemNo, PlaceOf(window));
}

// The item the window's owner GUID names wherever the player holds it;
// not held, the item number of its custom data.
void ItemOfOwnerGuid(const XUI::CXUI_Wnd& window) {
  QdBase_Item item;
  SItemPos position;
  if (UIScriptServices().InventoryItemByGuid(window.OwnerGuid(), item, position)) {
    UIScriptServices().ShowItemToolTip(position, PlaceOf(window));
  } else {
    CustomNumber(window, 0);
  }
}

// The item of a record that is not the player's inventory's: the guild
// inventory's page the guild window shows, or the pet's bag or worn items.
void OtherInventoryItem(const XUI::CXUI_Icon& icon, const XUI::tagIconRecord& record) {
  const uint8_t slot = static_cast<uint8_t>(record.key);
  QdBase_Item item;
  bool found = false;
  if (record.group == 100) {
    const int32_t view = UIScriptServices().GuildInventoryView();
    uint8_t page = static_cast<uint8_t>(view);
    FromGuildInvKind(page);
    found = view > kGuildPageBase && view <= kGuildPageBase + 4 &&
            UIScriptServices().GuildInventoryItemAt(SItemPos(page, slot), item);
  } else {
    const SItemPos position(static_cast<uint8_t>(record.group - kPetSlotGroupBase), slot);
    found = UIScriptServices().PetInventoryItemAt(position, item);
  }
  if (found) UIScriptServices().ShowItemRecordToolTip(item, PlaceOf(icon), false);
}

// The attachment of the post window's page letter the key names.
void LetterAttachment(const XUI::CXUI_Icon& icon, uint32_t key) {
  IUIShopPort* shops = FeaturePorts().shops;
  QdBase_Item item;
  if (shops != nullptr && shops->PageLetterItem(static_cast<int32_t>(key), item) && !item.IsEmpty())
    UIScriptServices().ShowItemRecordToolTip(item, PlaceOf(icon), false);
}

void MakingItem(const XUI::CXUI_Icon& icon, bool material) {
  IUIItemMakingPort* making = FeaturePorts().itemMaking;
  const QdBase_Item* item = making != nullptr ? making->IconItem(icon, material) : nullptr;
  if (item != nullptr) UIScriptServices().ShowItemRecordToolTip(*item, PlaceOf(icon), false);
}

// A set icon's tooltip: the basic sets' and the player's sets' own, by the
// set number in the key's low byte.
void SkillSetToolTip(int32_t group, uint32_t key) {
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  if (sets == nullptr) return;
  const auto setNo = static_cast<int32_t>(key & 0xFF);
  if (group == kBasicSetGroup) {
    sets->ShowBasicSkillSetToolTip(setNo);
  } else {
    sets->ShowSkillSetToolTip(setNo);
  }
}

// A bar entry of an item shows the first of its number in the entry's kind,
// one of a skill the player's skill, a set entry its set's tooltip.
void JobSkill(const XUI::CXUI_Icon& icon, int32_t skillNo) {
  if (UIScriptServices().SkillDef(skillNo) != nullptr) UIScriptServices().ShowSkillNoToolTip(skillNo, PlaceOf(icon));
}

// A job-skill window's icon: the job skill of its key, else the item.
void JobSkillOrItem(const XUI::CXUI_Icon& icon, uint32_t key) {
  const auto number = static_cast<int32_t>(key);
  if (number == 0) return;
  if (UIScriptServices().SkillDef(number) != nullptr) {
    UIScriptServices().ShowJobSkillToolTip(number, PlaceOf(icon));
  } else if (UIScriptServices().ItemDef(number) != nullptr) {
    UIScriptServices().ShowItemNoToolTip(number, PlaceOf(icon));
  }
}

// A guardian icon keeps the guardian's key ahead of its class.
void Guardian(const XUI::CXUI_Icon& icon) {
  int32_t key = 0;
  IUIMissionPort* missions = FeaturePorts().missions;
  if (missions != nullptr && LeadingValue(icon, key)) missions->ShowGuardianToolTip(key, PlaceOf(icon));
}

// A slot without a skill shows nothing.
void DefenceSkill(const XUI::CXUI_Icon& icon) {
  SDefenceSkillSlot held;
  IUIMissionPort* missions = FeaturePorts().missions;
  if (missions != nullptr && LeadingValue(icon, held) && held.skillNo != 0)
    missions->ShowDefenceSkillToolTip(held.guardianKey, held.skillNo, PlaceOf(icon));
}

// A skill icon copied into the window's custom data: the player's skill at
// its level, or another's skill by its number.
void CopiedSkill(const XUI::CXUI_Icon& icon) {
  XUI::tagIconRecord copied;
  if (!LeadingValue(icon, copied)) return;
  if (copied.group == kSkillGroup) {
    UIScriptServices().ShowSkillNodeToolTip(static_cast<int32_t>(copied.key), PlaceOf(icon));
  } else if (copied.group == kOtherSkillGroup) {
    UIScriptServices().ShowPetSkillToolTip(static_cast<int32_t>(copied.key), false, PlaceOf(icon));
  }
}

void QuickSlotItem(const XUI::CXUI_Icon& icon, uint32_t barPosition) {
  uint32_t slot = 0;
  QdQuickInventory::SlotInfo entry;
  if (!UIScriptServices().QuickSlotEntry(static_cast<int32_t>(barPosition), slot, entry)) return;
  if (entry.byKind == kSkillGroup) {
    UIScriptServices().ShowSkillIconToolTip(entry.iNumber, true, PlaceOf(icon));
    return;
  }
  if (entry.byKind == kJobSkillGroup) {
    JobSkill(icon, entry.iNumber);
    return;
  }
  if (entry.byKind == 180 || entry.byKind == 182) {
    JobSkillOrItem(icon, static_cast<uint32_t>(entry.iNumber));
    return;
  }
  if (entry.byKind == kOtherSkillGroup) {
    UIScriptServices().ShowPetSkillToolTip(entry.iNumber, true, PlaceOf(icon));
    return;
  }
  if (entry.byKind == kBasicSetGroup || entry.byKind == kSetGroup) {
    SkillSetToolTip(entry.byKind, static_cast<uint32_t>(entry.iNumber));
    return;
  }
  if (entry.byKind != 2 && entry.byKind != 4 && entry.byKind != 15) return;
  SItemPos position;
  if (UIScriptServices().FindInventoryItemInKind(entry.byKind, entry.iNumber, position)) {
    UIScriptServices().ShowItemToolTip(position, PlaceOf(icon));
  }
}

// The item record the window keeps: an empty one (184 only) shows its
// number's tooltip.
void CustomDataItem(XUI::CXUI_Icon& icon, bool emptyByNumber) {
  QdBase_Item item;
  if (!lwUIWnd(&icon).GetCustomDataAsSItem(item)) return;
  if (emptyByNumber && item.IsEmpty()) {
    if (item.ItemNo() != 0) UIScriptServices().ShowItemNoToolTip(item.ItemNo(), PlaceOf(icon));
    return;
  }
  UIScriptServices().ShowItemRecordToolTip(item, PlaceOf(icon), false);
}

// An effect icon keeps the effect's number; one below 1 clears the icon's
// text instead.
void EffectSkill(XUI::CXUI_Icon& icon) {
  int32_t effectNo = 0;
  if (!LeadingValue(icon, effectNo)) return;
  if (effectNo < 1) {
    icon.VSetText(L"");
    return;
  }
  UIScriptServices().ShowEffectSkillToolTip(effectNo, PlaceOf(icon));
}

// Where the item a processing window holds lies in the player's bags; the
// empty position when the window is missing.
SItemPos ProcessingWindowItemPos(int32_t group) {
  const UIFeaturePorts& ports = FeaturePorts();
  switch (group) {
    case 106: return ports.repair != nullptr ? ports.repair->RepairItemPos() : SItemPos();
    case 110: return ports.plusUpgrade != nullptr ? ports.plusUpgrade->SourcePos() : SItemPos();
    case 115: return ports.rarityUpgrade != nullptr ? ports.rarityUpgrade->TargetPos() : SItemPos();
    case 131: return ports.shops != nullptr ? ports.shops->PostSendItemPos() : SItemPos();
    case 140: case 141: return ports.itemBinding != nullptr ? ports.itemBinding->TargetPos(group == 141) : SItemPos();
    case 160: return ports.socket != nullptr ? ports.socket->SocketItemPos() : SItemPos();
    case 161: return ports.convert != nullptr ? ports.convert->MaterialPos() : SItemPos();
    case 170: return ports.rarityBuildUp != nullptr ? ports.rarityBuildUp->ItemPos() : SItemPos();
    case 171: return ports.rarityAmplify != nullptr ? ports.rarityAmplify->ItemPos() : SItemPos();
    default: return SItemPos();
  }
}

// The copy of the item the plus upgrade is for.
void PlusUpgradeItem(const XUI::CXUI_Icon& icon) {
  IUIPlusUpgradePort* plus = FeaturePorts().plusUpgrade;
  if (plus == nullptr) return;
  const QdBase_Item item = plus->SourceItem();
  if (!item.IsEmpty()) UIScriptServices().ShowItemRecordToolTip(item, PlaceOf(icon), false);
}

// A trade slot's item, by the slot's place among its side's slots; set
// beside the item the player wears in its slot unless it is of a type
// never compared.
void TradeSlotItem(const XUI::CXUI_Icon& icon, bool mine) {
  QdBase_Item item;
  if (icon.BuildIndex() < 0 || !UIScriptServices().TradeItem(static_cast<uint32_t>(icon.BuildIndex()), mine, item) ||
      item.IsEmpty()) {
    return;
  }
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  const bool compare = def == nullptr || !def->IsType(kNoWornCompareType);
  UIScriptServices().ShowComparedItemToolTip(item, PlaceOf(icon), false, compare);
}

// What the viewed character wears (201) or wears of cash items (202); what
// it wears of the first is set beside what the player wears there.
void ViewedEquipment(const XUI::CXUI_Icon& icon, const XUI::tagIconRecord& record) {
  if (record.key > UINT8_MAX) return;
  const bool worn = record.group == kViewedEquipGroup;
  QdBase_Item item;
  const SItemPos position(worn ? 7 : 11, static_cast<uint8_t>(record.key));
  if (UIEquipViews::OtherViewInventory().GetItem(position, item) != Kt::S_OK) return;
  if (worn && UIIconLayers::ItemDefinition(item.ItemNo()) == nullptr) return;
  UIScriptServices().ShowComparedItemToolTip(item, PlaceOf(icon), true, worn);
}

void SystemInventoryItem(const XUI::CXUI_Icon& icon, uint32_t key) {
  IUIContentPort* content = FeaturePorts().content;
  QdBase_Item item;
  if (content != nullptr && content->SystemInventoryItem(key, item) && !item.IsEmpty())
    UIScriptServices().ShowItemRecordToolTip(item, PlaceOf(icon), false);
}

// What the shop asks for its goods row: the row's own kind, GUID, item and
// prices.
ToolTipSource SourceOfGoods(const tagTblDefStore& goods) {
  ToolTipSource source;
  source.kind = goods.m0;
  source.guid = goods.m4;
  source.itemNo = QdStore::GoodsItemNo(goods);
  source.moneyPrice = QdStore::GoodsPrice(goods);
  source.stockPrice = QdStore::GoodsStockPrice(goods);
  source.secondPrice = QdStore::GoodsCP(goods);
  return source;
}

// The open shop's goods item at the index, with the shop's price and, when
// the goods are sold for a time, that time from now.
void ShopGoodsItem(const XUI::CXUI_Icon& icon, uint32_t index) {
  const QdStore* store = UIOpenStore::Find();
  const QdBase_Item* goodsItem = store != nullptr ? store->GetItem(index) : nullptr;
  if (goodsItem == nullptr || goodsItem->IsEmpty()) return;
  tagTblDefStore goods;
  if (store->GetGoods(goodsItem->ItemNo(), goods) != Kt::S_OK) return;
  QdBase_Item item = *goodsItem;
  const int32_t period = goods.m45[0];
  if (period != 0) {
    Kt::TimeStamp now;
    Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now);
    item.SetCreateDate(Kt::PackedTime(now));
    // A refused time shows the goods without a limit rather than a cut one.
    item.SetUseTime(goods.m44, static_cast<uint32_t>(period));
  }
  UIScriptServices().ShowShopItemToolTip(item, SourceOfGoods(goods), PlaceOf(icon));
}

}  // namespace

void Register(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
  AddRawMethod<lwUIWnd>(L, "CallIconToolTip", &FreeMethod<&CallIconToolTip>::Call);
  AddRawMethod<lwUIWnd>(L, "CallImageIconToolTip", &FreeMethod<&CallImageIconToolTip>::Call);
  lua_tinker::def(L, "OnCallCustomItemTooltip", &OnCallCustomItemTooltip);
}

void Install() { AddScriptRegistration(&Register); }

void CallIconToolTip(lwUIWnd& self) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr || UIScriptServices().PlayerUnit() == nullptr) return;
  const XUI::tagIconRecord record = icon->IconInfo();
  if (IsPlayerInventoryKind(record.group)) {
    // A slot past a bag's byte names no item.
    if (record.key > UINT8_MAX) return;
    const SItemPos position(static_cast<uint8_t>(record.group), static_cast<uint8_t>(record.key));
    UIScriptServices().ShowItemToolTip(position, PlaceOf(*icon));
    return;
  }
  switch (record.group) {
    case 100: case 192: case 197:
      if (record.key <= UINT8_MAX) OtherInventoryItem(*icon, record);
      return;
    case 200:
      if (record.key <= UINT8_MAX) {
        const SItemPos position(static_cast<uint8_t>(UIScriptLayer().invViewGroup), static_cast<uint8_t>(record.key));
        UIScriptServices().ShowItemToolTip(position, PlaceOf(*icon));
      }
      return;
    case 90: case 91: case 111: case 112: case 116: case 117: case 172: case 173: case 183: case 229: case 230:
    case 251:
      CustomNumber(*icon, 0);
      return;
    case 122: case 190: case 191: case 241: case 254:
      CustomNumber(*icon, kNoRewardItem);
      return;
    case 124: case 125: case 126: case 240: case 242: case 243: case 249: case 250: case 253:
      ItemAtCustomPosition(*icon);
      return;
    case 252:
      ItemOfOwnerGuid(*icon);
      return;
    case 222:
      UIScriptServices().ShowItemNoToolTip(record.icon, PlaceOf(*icon));
      return;
    case 101:
      QuickSlotItem(*icon, record.key);
      return;
    case kSkillGroup:
      UIScriptServices().ShowSkillIconToolTip(static_cast<int32_t>(record.key), false, PlaceOf(*icon));
      return;
    case 104:
      EffectSkill(*icon);
      return;
    case kJobSkillGroup:
      JobSkill(*icon, static_cast<int32_t>(record.key));
      return;
    case 180: case 182:
      JobSkillOrItem(*icon, record.key);
      return;
    case kOtherSkillGroup:
      if (record.key != 0) UIScriptServices().ShowPetSkillToolTip(static_cast<int32_t>(record.key), false, PlaceOf(*icon));
      return;
    case kMakingMaterialGroup: case kMakingResultGroup:
      MakingItem(*icon, record.group == kMakingMaterialGroup);
      return;
    case kSkillCopyGroup:
      CopiedSkill(*icon);
      return;
    case 220: case 221:
      ShopGoodsItem(*icon, record.key);
      return;
    case 184: case 227:
      CustomDataItem(*icon, record.group == 184);
      return;
    case kBasicSetGroup: case kSetGroup:
      SkillSetToolTip(record.group, record.key);
      return;
    case kGuardianGroup:
      Guardian(*icon);
      return;
    case kDefenceSkillGroup:
      DefenceSkill(*icon);
      return;
    case kLetterAttachmentGroup:
      LetterAttachment(*icon, record.key);
      return;
    case 105:
      PlusUpgradeItem(*icon);
      return;
    case 106: case 110: case 115: case 131: case 140: case 141: case 160: case 161: case 170: case 171:
      UIScriptServices().ShowItemToolTip(ProcessingWindowItemPos(record.group), PlaceOf(*icon));
      return;
    case kOwnTradeGroup: case 109:
      TradeSlotItem(*icon, record.group == kOwnTradeGroup);
      return;
    case kViewedEquipGroup: case 202:
      ViewedEquipment(*icon, record);
      return;
    case kSystemInventoryGroup:
      SystemInventoryItem(*icon, record.key);
      return;
    // 179, 225 and 228 show none: a custom skill's number and a value
    // icon's key name nothing a tooltip could be built from.
    default:
      return;
  }
}

void CallImageIconToolTip(lwUIWnd& self, int32_t kind) {
  const auto* image = dynamic_cast<const XUI::CXUI_Image*>(self.GetWnd());
  if (kind != 0 || image == nullptr || UIScriptServices().PlayerUnit() == nullptr ||
      !UIScriptServices().HasInventory()) {
    return;
  }
  ItemAtCustomPosition(*image);
}

void OnCallCustomItemTooltip(lwUIWnd window) {
  const XUI::CXUI_Wnd* shown = window.GetWnd();
  if (shown == nullptr || UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return;
  int32_t itemNo = 0;
  SItemPos position;
  if (LeadingValue(*shown, itemNo) && UIScriptServices().FindInventoryItem(itemNo, position))
    UIScriptServices().ShowItemToolTip(position, PlaceOf(*shown));
}

}  // namespace UIIconToolTips
