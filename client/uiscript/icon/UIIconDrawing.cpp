#include "client/uiscript/icon/UIIconDrawing.h"

#include <cstring>
#include <optional>
#include <map>
#include <string>

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUISkillSetPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/icon/UICantEquipMark.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIKeyBindingIcons.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/skill/QdSkillTree.h"
#include "base/memory/TSingleton.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CEffectDef.h"
#include "rules/store/QdStore.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/JobSkillRules.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

using UIIconLayers::kIconSize;

constexpr int32_t kBagViewGroup = 200;
constexpr int32_t kAdditionalBag = 25;
constexpr int32_t kLetterAttachment = 130;
constexpr int32_t kPostAttachment = 131;
constexpr int32_t kTreeSkillGroup = 102;
constexpr int32_t kQuickSlotGroup = 101;
constexpr int32_t kMarketRegGroup = 224;
constexpr int32_t kShopGoodsGroup = 220;
constexpr int32_t kGuildPageBase = 20;  // groups 21 to 24: the guild inventory's pages 1 to 4
constexpr int32_t kGuildPages = 4;
constexpr int32_t kGuildViewGroup = 100;
constexpr int32_t kKeptItemIconGroup = 184;
constexpr int32_t kKeptItemDetailGroup = 227;
constexpr int32_t kStockShopGoodsGroup = 221;
constexpr size_t kMarketRegDataSize = 12;
constexpr size_t kMarketRegPositionOffset = 8;
constexpr int32_t kGatherSkillGroup = 180;
constexpr int32_t kToolSkillGroup = 181;
constexpr int32_t kAntiqueMaterialGroup = 240;
constexpr int32_t kAntiqueTargetGroup = 241;
constexpr int32_t kMakingSkillGroup = 182;
// The tool kind of an item a job icon shows.
constexpr uint16_t kAbilToolKind = 5020;
constexpr int32_t kOwnTradeSlotGroup = 108;
constexpr int32_t kPartnerTradeSlotGroup = 109;
constexpr int32_t kEffectGroup = 104;
constexpr int32_t kPetSkillGroup = 198;
constexpr int32_t kPetGroupBase = 190;
constexpr int32_t kPetBagGroup = 192;
constexpr int32_t kPetWornGroup = 197;
constexpr int32_t kBasicSetGroup = 245;
constexpr int32_t kFixedSkillGroup = 246;
constexpr int32_t kSetSlotGroup = 247;
constexpr int32_t kSetGroup = 248;
constexpr uint16_t kAbilEffectIcon = 50001;
constexpr uint16_t kAbilUnitIcon = 50001;
constexpr uint16_t kEffectIconSize = 32;
constexpr int32_t kGuardianGroup = 231;
constexpr int32_t kDefenceSkillGroup = 232;
constexpr size_t kDefenceNumberOffset = 4;
constexpr int32_t kSystemInventoryGroup = 226;
constexpr int32_t kFixedSkill = 100001001;
constexpr int32_t kCursorOffset = -24;

bool IsPlayerInventoryKind(int32_t kind) {
  return (kind >= 1 && kind <= 7) || (kind >= 11 && kind <= 19) || kind == kAdditionalBag;
}

// A number of the window's custom data of exactly the size given.
template <typename T>
bool CustomValue(const XUI::CXUI_Wnd& window, size_t offset, T& value) {
  std::vector<uint8_t> bytes;
  if (!window.GetCustomDataVector(bytes) || bytes.size() < offset + sizeof value) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return true;
}

int32_t CountWord(const XUI::tagIconRecord& record) {
  int32_t count = 0;
  std::memcpy(&count, record.gameData, sizeof count);
  return count;
}

void SkillIcon(const XUI::CXUI_Wnd& window, int32_t skillNo, const POINT2& at) {
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  if (skill != nullptr) UIIconLayers::Icon(skill->GetResNo(), at, kIconSize, kIconSize, window.GrayScale());
}

// A buff's effect: its definition's icon, smaller than a skill's; no effect
// leaves the slot without its time text too.
void EffectIcon(XUI::CXUI_Wnd& window, uint32_t key, const POINT2& at) {
  const auto effectNo = static_cast<int32_t>(key);
  if (effectNo < 1) {
    window.VSetText(std::wstring());
    return;
  }
  const CEffectDef* effect = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(effectNo);
  const int32_t resourceNo = effect != nullptr ? effect->GetAbil(kAbilEffectIcon) : 0;
  if (resourceNo > 0) UIIconLayers::Icon(resourceNo, at, kEffectIconSize, kEffectIconSize, window.GrayScale());
}

// A defence guardian's slot keeps its key ahead of its class; the class's
// monster definition names the icon.
void GuardianIcon(XUI::CXUI_Wnd& window, const POINT2& at) {
  int32_t classNo = 0;
  if (!CustomValue(window, kDefenceNumberOffset, classNo) || classNo <= 0) return;
  const CMonsterDef* monster = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(classNo);
  const int32_t resourceNo = monster != nullptr ? monster->GetAbil(kAbilUnitIcon) : 0;
  if (resourceNo > 0) UIIconLayers::IconInWindowsLook(window, resourceNo, at);
}

// A defence skill's slot keeps the skill's number in bytes 4 to 7, ahead of
// the unit it works on; its cool time is drawn by its own child.
void DefenceSkillIcon(XUI::CXUI_Wnd& window, const POINT2& at) {
  int32_t skillNo = 0;
  if (!CustomValue(window, kDefenceNumberOffset, skillNo) || skillNo <= 0) return;
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  if (skill != nullptr) UIIconLayers::IconAtWindowSize(window, skill->GetResNo(), at);
}

// A set icon is gray while the set may not be used, else as the window is.
bool SetIconGray(const XUI::CXUI_Wnd& window, IUISkillSetPort& sets, uint32_t setNo) {
  return !sets.CheckUseSkillSetNo(static_cast<int32_t>(setNo), true) || window.GrayScale();
}

void SetIcon(const XUI::CXUI_Wnd& window, int32_t group, uint32_t setNo, const POINT2& at) {
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  if (sets == nullptr) return;
  int32_t iconNo = static_cast<int32_t>(setNo);
  if (group == kSetGroup && !sets->SkillSetIconNo(static_cast<int32_t>(setNo), iconNo)) return;
  UIIconLayers::Icon(iconNo, at, kIconSize, kIconSize, SetIconGray(window, *sets, setNo));
}

// Whether the player can pay for the tree's skill now; a skill the tree
// has no definition of, or a player not yet in the world, is not judged.
bool PlayerPaysFor(int32_t skillNo) {
  const IActionActor* actor = UIScriptServices().PlayerActionActor();
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(skillNo));
  if (actor == nullptr || node == nullptr || node->m_pkSkillDef == nullptr) return true;
  return actor->CheckNextActionCost(node->m_pkSkillDef, UIScriptServices().PlayerUnit(), false, false);
}

// A skill of the tree: gray until the player learned it and while he
// cannot pay for it.
void TreeSkillIcon(int32_t skillNo, const POINT2& at) {
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  int32_t resourceNo = 0;
  bool learned = false;
  if (sets != nullptr && sets->TreeSkillIcon(skillNo, resourceNo, learned))
    UIIconLayers::Icon(resourceNo, at, kIconSize, kIconSize, !learned || !PlayerPaysFor(skillNo));
}

// A job skill worked with a tool: gray while the player wears no tool of it.
void ToolSkillIcon(int32_t skillNo, const POINT2& at) {
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  if (skill == nullptr) return;
  const bool worn = JobSkill_HasTool(UIScriptServices().PlayerUnit(), skillNo);
  UIIconLayers::Icon(skill->GetResNo(), at, kIconSize, kIconSize, !worn);
}

// A set slot holds the record of the icon dropped on it, or, filled from a
// stored set, a record whose group is the skill's type byte: those are the
// tree's skills too.
void SetSlotIcon(const XUI::CXUI_Wnd& window, const POINT2& at) {
  XUI::tagIconRecord held;
  if (window.GetCustomDataSize() != sizeof held || !window.CopyCustomDataTo(&held, sizeof held)) return;
  const auto skillNo = static_cast<int32_t>(held.key);
  switch (held.group) {
    case kPetSkillGroup:
    case kFixedSkillGroup:
      SkillIcon(window, skillNo, at);
      return;
    case kToolSkillGroup:
      ToolSkillIcon(skillNo, at);
      return;
    default:
      TreeSkillIcon(skillNo, at);
      return;
  }
}

void ResourceAtWindowSize(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at) {
  if (resourceNo != 0) UIIconLayers::IconAtWindowSize(window, resourceNo, at);
}

// An item entry of the quick-slot bar stands for every such item in the
// bags: it shows their total count and is never gray.
void QuickSlotItem(XUI::CXUI_Wnd& window, int32_t itemNo, const POINT2& at) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(static_cast<uint16_t>(UIScriptServices().InventoryTotalCount(itemNo)));
  window.SetGrayScale(false);
  UIIconLayers::DrawIconDetail(window, kQuickSlotGroup, item, at);
}

// An item of a tool kind under a job icon: the icon record's own icon, gray
// while the player's levels do not reach the tool kind's; nothing for a
// number of no item.
void ToolItemIcon(const CUnit* player, int32_t number, int32_t icon, const POINT2& at) {
  const CAbilObject* item = UIScriptServices().ItemDef(number);
  if (item == nullptr) return;
  UIIconLayers::Icon(icon, at, kIconSize, kIconSize, !JobSkill_MeetsToolLevels(player, item->GetAbil(kAbilToolKind)));
}

// A job skill is gray while the player's job-skill levels do not allow it;
// else an item of a tool kind.
void JobSkillIcon(int32_t number, int32_t icon, const POINT2& at) {
  if (number == 0) return;
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(number))) {
    UIIconLayers::Icon(skill->GetResNo(), at, kIconSize, kIconSize, !JobSkill_CanUse(player, number));
    return;
  }
  ToolItemIcon(player, number, icon, at);
}

bool IsGuildPage(int32_t group) { return group > kGuildPageBase && group <= kGuildPageBase + kGuildPages; }

// A guild inventory page's slot: the guild's item on that page.
void GuildDetail(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  uint8_t page = static_cast<uint8_t>(group);
  FromGuildInvKind(page);
  const SItemPos position(page, static_cast<uint8_t>(key));
  if (UIScriptServices().GuildInventoryItemAt(position, item)) UIIconLayers::DrawIconDetail(window, group, item, at);
}

// A slot keeping a whole item: 227 draws it in full; 184 only its icon and
// count, gray when none is counted.
void KeptItem(XUI::CXUI_Wnd& window, int32_t group, const POINT2& at) {
  QdBase_Item item;
  if (!lwUIWnd(&window).GetCustomDataAsSItem(item)) return;
  if (group == kKeptItemDetailGroup) {
    UIIconLayers::DrawIconDetail(window, group, item, at);
    return;
  }
  const CItemDef* definition = UIIconLayers::ItemDefinition(item.ItemNo());
  if (definition == nullptr) return;
  UIIconLayers::DrawItemCountText(item.Count(), definition, at);
  UIIconLayers::Icon(definition->GetResNo(), at, kIconSize, kIconSize, item.Count() < 1);
}

// The open shop's goods at the index: its item's icon.
void ShopGoodsIcon(const XUI::CXUI_Wnd& window, uint32_t index, const POINT2& at) {
  const QdStore* store = UIOpenStore::Find();
  const QdBase_Item* goods = store != nullptr ? store->GetItem(index) : nullptr;
  if (goods != nullptr && !goods->IsEmpty()) UIIconLayers::DrawItemIcon(window, goods->ItemNo(), at);
}

// A job skill of the job-skill window: gray once learned while the
// player's levels do not allow it; one not learned yet shows plainly.
// A job skill, or else an item of a tool kind (the icon record's own icon,
// gray while the player's levels do not reach the tool kind's).
void JobWindowSkillIcon(uint32_t key, int32_t icon, const POINT2& at) {
  const auto* player = dynamic_cast<const QdControlUnit*>(UIScriptServices().PlayerUnit());
  const auto number = static_cast<int32_t>(key);
  if (player == nullptr || number == 0) return;
  if (const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(number))) {
    const bool gray = player->GetMySkill().IsExist(number, false) && !JobSkill_CanUse(player, number);
    UIIconLayers::Icon(skill->GetResNo(), at, kIconSize, kIconSize, gray);
    return;
  }
  ToolItemIcon(player, number, icon, at);
}

// A bar position draws the entry it holds by the entry's kind.
void QuickSlotIcon(XUI::CXUI_Wnd& window, uint32_t position, int32_t icon, const POINT2& at) {
  uint32_t slot = 0;
  QdQuickInventory::SlotInfo entry;
  if (!UIScriptServices().QuickSlotEntry(static_cast<int32_t>(position), slot, entry) || entry.IsEmpty()) return;
  switch (entry.byKind) {
    case 2: case 4: case 15:
      QuickSlotItem(window, entry.iNumber, at);
      return;
    case kTreeSkillGroup:
      TreeSkillIcon(entry.iNumber, at);
      return;
    case kGatherSkillGroup: case kMakingSkillGroup:
      JobSkillIcon(entry.iNumber, icon, at);
      return;
    case kToolSkillGroup:
      ToolSkillIcon(entry.iNumber, at);
      return;
    case kPetSkillGroup:
      SkillIcon(window, entry.iNumber, at);
      return;
    case kBasicSetGroup: case kSetGroup:
      SetIcon(window, entry.byKind, static_cast<uint32_t>(entry.iNumber), at);
      return;
    default:
      return;
  }
}

// While the amplify window is open it greys the bag items it refuses.
bool GreyedByAmplify(const QdBase_Item& item) {
  const IUIRarityAmplifyPort* amplify = FeaturePorts().rarityAmplify;
  bool greyed = false;
  return amplify != nullptr && amplify->GreysItem(item, greyed) && greyed;
}

void InventoryDetail(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  const SItemPos position(static_cast<uint8_t>(group), static_cast<uint8_t>(key));
  if (UIScriptServices().InventoryItemAt(position, item)) {
    UIIconLayers::DrawIconDetail(window, group, item, at, GreyedByAmplify(item));
  }
}

// An icon of a system inventory window: the item its key names there.
void SystemInventoryDetail(XUI::CXUI_Wnd& window, uint32_t key, const POINT2& at) {
  IUIContentPort* content = FeaturePorts().content;
  QdBase_Item item;
  if (content != nullptr && content->SystemInventoryItem(key, item) && !item.IsEmpty()) {
    UIIconLayers::DrawIconDetail(window, kSystemInventoryGroup, item, at);
  }
}

void ExpCardOverlay(XUI::CXUI_Wnd& slot, const QdBase_Item& item, bool withBuildIndex, bool withToggle) {
  if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) {
    windows->UpdateExpCardIconForm(slot, item, withBuildIndex, withToggle);
  }
}

// The item found, or none, and the card overlay of it without the toggle:
// the card is not the player's to switch there.
void DetailWithoutToggle(XUI::CXUI_Wnd& window, int32_t group, bool found, QdBase_Item& item, const POINT2& at,
                         bool withBuildIndex) {
  if (found) {
    UIIconLayers::DrawIconDetail(window, group, item, at);
  } else {
    item = QdBase_Item();
  }
  ExpCardOverlay(window, item, withBuildIndex, false);
}

// A slot of either half of the trade: the item its key names there.
void TradeDetail(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  const bool found = UIScriptServices().TradeItem(key, group == kOwnTradeSlotGroup, item);
  DetailWithoutToggle(window, group, found, item, at, true);
}

// An attachment of the letters the post window's page shows.
void LetterAttachmentDetail(XUI::CXUI_Wnd& window, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  IUIShopPort* shops = FeaturePorts().shops;
  const bool found = shops != nullptr && shops->PageLetterItem(static_cast<int32_t>(key), item);
  DetailWithoutToggle(window, kLetterAttachment, found, item, at, false);
}

// A market registration slot keeps the item's number and its bag place:
// the number's icon, and the card overlay of the bag item still there.
void MarketRegistration(XUI::CXUI_Wnd& window, const POINT2& at) {
  int32_t itemNo = 0;
  SItemPos position;
  if (window.GetCustomDataSize() != kMarketRegDataSize || !CustomValue(window, 0, itemNo) ||
      !CustomValue(window, kMarketRegPositionOffset, position)) {
    return;
  }
  UIIconLayers::DrawItemIcon(window, itemNo, at);
  QdBase_Item item;
  if (UIScriptServices().InventoryItemAt(position, item)) ExpCardOverlay(window, item, true, true);
}

// The pet inventory's bag (192) and worn (197) slots are its kinds 2 and 7;
// the pet page names what goes into an empty one.
void PetEquipment(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  const SItemPos position(static_cast<uint8_t>(group - kPetGroupBase), static_cast<uint8_t>(key));
  const bool filled = UIScriptServices().PetInventoryItemAt(position, item) && !item.IsEmpty();
  if (filled) UIIconLayers::DrawIconDetail(window, group, item, at);
  if (IUIPetPort* pets = FeaturePorts().pets) pets->DrawPetCostumeSlotLabel(filled, static_cast<int32_t>(key));
}

// The viewed character's worn (201) and worn cash (202) equipment.
void OtherCharacterEquipment(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at) {
  QdBase_Item item;
  const SItemPos position(group == 201 ? 7 : 11, static_cast<uint8_t>(key));
  if (UIEquipViews::OtherViewInventory().GetItem(position, item) == Kt::S_OK) {
    UIIconLayers::DrawIconDetail(window, group, item, at);
  }
}

void ItemAtCustomPosition(XUI::CXUI_Wnd& window, const POINT2& at) {
  SItemPos position;
  QdBase_Item item;
  if (CustomValue(window, 0, position) && UIScriptServices().InventoryItemAt(position, item))
    UIIconLayers::DrawItemIcon(window, item.ItemNo(), at);
}

// The item the window's owner GUID names, gray as the window is; not held,
// the item number of its custom data, always gray.
void ItemOfOwnerGuid(const XUI::CXUI_Wnd& window, const POINT2& at) {
  QdBase_Item item;
  SItemPos position;
  if (UIScriptServices().InventoryItemByGuid(window.OwnerGuid(), item, position)) {
    UIIconLayers::DrawItemIcon(window, item.ItemNo(), at);
    return;
  }
  int32_t itemNo = 0;
  if (CustomValue(window, 0, itemNo)) UIIconLayers::DrawItemIcon(itemNo, at, true);
}

// The antique window's material comes from the bag position its slot
// keeps; the target is the number its slot keeps.
bool AntiqueMaterial(const XUI::CXUI_Wnd& slot, QdBase_Item& material) {
  SItemPos position;
  return CustomValue(slot, 0, position) && UIScriptServices().InventoryItemAt(position, material) &&
         !material.IsEmpty() && UIIconLayers::ItemDefinition(material.ItemNo()) != nullptr;
}

bool AntiqueTarget(const XUI::CXUI_Wnd& slot, int32_t& targetNo) {
  return CustomValue(slot, 0, targetNo) && UIIconLayers::ItemDefinition(targetNo) != nullptr;
}

// The antique window's material slot (240, its sibling "ICN_TARGET") shows
// over its item how much of the held material whole changes take; the
// target slot (241, its sibling "ICN_MATERIAL") how much of the target they
// give. Nothing without both items or the material's row.
void AntiqueSlot(XUI::CXUI_Wnd& window, bool materialSlot, const POINT2& at) {
  const XUI::CXUI_Wnd* parent = window.Parent();
  const XUI::CXUI_Wnd* sibling =
      parent != nullptr ? parent->GetControl(materialSlot ? L"ICN_TARGET" : L"ICN_MATERIAL") : nullptr;
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  QdBase_Item material;
  int32_t targetNo = 0;
  if (sibling == nullptr || enhancement == nullptr || !AntiqueMaterial(materialSlot ? window : *sibling, material) ||
      !AntiqueTarget(materialSlot ? *sibling : window, targetNo)) {
    return;
  }
  int32_t unit = 0;
  std::optional<int64_t> given;
  if (!enhancement->AntiqueRate(UIScriptServices().GemStoreType(), material.ItemNo(), targetNo, unit, given)) return;
  const int64_t held = UIIconLayers::ItemDefinition(material.ItemNo())->IsHugeMaxAmount() ? material.Count() : 1;
  // A unit of 0 or below takes no whole change; an amount past 64 bits is
  // not shown.
  int64_t amount = 0;
  if (given && unit > 0 && !__builtin_mul_overflow(materialSlot ? int64_t{unit} : *given, held / unit, &amount))
    UIIconLayers::AmountText(amount, at);
  UIIconLayers::DrawItemIcon(window, materialSlot ? material.ItemNo() : targetNo, at);
}

void NumberAndCount(XUI::CXUI_Wnd& window, bool detail, const POINT2& at) {
  int32_t itemNo = 0;
  uint32_t count = 0;
  if (!CustomValue(window, 0, itemNo) || !CustomValue(window, 4, count)) return;
  if (detail) {
    UIIconLayers::DrawIconDetail(window, itemNo, count, at);
    return;
  }
  UIIconLayers::DrawItemCountText(count, UIIconLayers::ItemDefinition(itemNo), at);
  UIIconLayers::DrawItemIcon(window, itemNo, at);
}

void ValueIcon(XUI::CXUI_Wnd& window, const XUI::tagIconRecord& record, bool countText, const POINT2& at) {
  int32_t itemNo = 0;
  if (!CustomValue(window, 0, itemNo)) return;
  const int32_t count = CountWord(record);
  if (countText && count != 0) UIIconLayers::CountText(static_cast<uint32_t>(count), at);
  UIIconLayers::DrawItemIcon(window, itemNo, at);
}

// The bag slot's marks: the cannot-equip mark only when asked for, for a
// slot not seen before or one whose item number changed; the binding mark
// and the experience card overlay on every draw.
void KeepBagSlotMarks(XUI::CXUI_Icon& icon, int32_t group, uint32_t key) {
  UIScriptLayerState& layer = UIScriptLayer();
  const int32_t kind = group == kBagViewGroup ? layer.invViewGroup : kAdditionalBag;
  const SItemPos position(static_cast<uint8_t>(kind), static_cast<uint8_t>(key));
  QdBase_Item item;
  const bool held = UIScriptServices().InventoryItemAt(position, item);
  const int32_t itemNo = held ? item.ItemNo() : 0;
  const auto inserted = layer.iconItemNoCache.emplace(icon.ID(), itemNo);
  if (layer.reqInvWearableUpdate) {
    UICantEquipMark::UpdateCantEquipMark(&icon, held ? &item : nullptr, position);
    int32_t slots = 0;
    if (UIScriptServices().InventorySlotCount(layer.invViewGroup, slots) && static_cast<int64_t>(key) + 1 >= slots)
      layer.reqInvWearableUpdate = false;
  } else if (inserted.second) {
    UICantEquipMark::UpdateCantEquipMark(&icon, held ? &item : nullptr, position);
  } else if (inserted.first->second != itemNo) {
    UICantEquipMark::UpdateCantEquipMark(&icon, held ? &item : nullptr, position);
    inserted.first->second = itemNo;
  }
  XUI::CXUI_Wnd* parent = icon.Parent();
  XUI::CXUI_Wnd* bindMark =
      parent != nullptr ? parent->GetControl(L"FRM_BIND_MARK" + std::to_wstring(icon.BuildIndex())) : nullptr;
  if (bindMark != nullptr)
    bindMark->VVisible(held && !item.IsEmpty() && item.EnchantInfo().Get(SEnchantInfo::kBound) != 0);
  ExpCardOverlay(icon, held ? item : QdBase_Item(), true, true);
}

void LogNotAnIcon(const char* function) {
  NiLogger(8, "self is can't conter to icon\n");
  NiLogger(16, "[ASSERT](%s-%d) 0\n", function, __LINE__);
}

}  // namespace

namespace UIIconDrawing {

void Register(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
  AddRawMethod<lwUIWnd>(L, "DrawIcon", &FreeMethod<&DrawIcon>::Call);
  AddRawMethod<lwUIWnd>(L, "DrawCursorIcon", &FreeMethod<&DrawCursorIcon>::Call);
  AddRawMethod<lwUIWnd>(L, "DrawImageIcon", &FreeMethod<&DrawImageIcon>::Call);
  AddRawMethod<lwUIWnd>(L, "SetIconGroup", &FreeMethod<&SetIconGroup>::Call);
  AddRawMethod<lwUIWnd>(L, "SetBuildIconKey", &FreeMethod<&SetBuildIconKey>::Call);
  AddRawMethod<lwUIWnd>(L, "SetBuildIChannelBtn", &FreeMethod<&SetBuildIChannelBtn>::Call);
}

void Install() { AddScriptRegistration(&Register); }

void DrawIcon(lwUIWnd& self) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr) return;
  if (icon->IconInfo().group == UIKeyBindingIcons::kGroup && !UIKeyBindingIcons::RefreshBoundKey(*icon)) return;
  const XUI::tagIconRecord record = icon->IconInfo();
  if (record.group == kBagViewGroup || record.group == kAdditionalBag) {
    if (UIScriptServices().PlayerUnit() == nullptr) return;
    KeepBagSlotMarks(*icon, record.group, record.key);
  }
  if (record.group == kPostAttachment) {
    UIScriptServices().DrawPostAttachmentIcon(icon);
    return;
  }
  DrawIconByGroup(*icon, record.group, record.key, UIIconLayers::ScreenPosition(*icon), record, true);
}

void DrawIconByGroup(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at,
                     const XUI::tagIconRecord& record, bool countText) {
  if (UIScriptServices().PlayerUnit() == nullptr) return;
  if (IsPlayerInventoryKind(group)) {
    InventoryDetail(window, group, key, at);
    return;
  }
  if (IsGuildPage(group)) {
    GuildDetail(window, group, key, at);
    return;
  }
  switch (group) {
    case kBagViewGroup:
      DrawIconByGroup(window, UIScriptLayer().invViewGroup, key, at, record, countText);
      return;
    case kGuildViewGroup: {
      // Only a page: a view of anything else would draw this group again.
      const int32_t page = UIScriptServices().GuildInventoryView();
      if (IsGuildPage(page)) GuildDetail(window, page, key, at);
      return;
    }
    case 201: case 202:
      OtherCharacterEquipment(window, group, key, at);
      return;
    case 124: case 125: case 126: case 242: case 243: case 249: case 250: case 253:
      ItemAtCustomPosition(window, at);
      return;
    case kOwnTradeSlotGroup: case kPartnerTradeSlotGroup:
      TradeDetail(window, group, key, at);
      return;
    case kLetterAttachment:
      LetterAttachmentDetail(window, key, at);
      return;
    case kGuardianGroup:
      GuardianIcon(window, at);
      return;
    case kDefenceSkillGroup:
      DefenceSkillIcon(window, at);
      return;
    case 183:
      NumberAndCount(window, false, at);
      return;
    case kPetBagGroup:
    case kPetWornGroup:
      PetEquipment(window, group, key, at);
      return;
    case 222:
      ResourceAtWindowSize(window, record.icon, at);
      return;
    case 228: {
      int32_t resourceNo = 0;
      if (CustomValue(window, 0, resourceNo)) ResourceAtWindowSize(window, resourceNo, at);
      return;
    }
    case 229:
      NumberAndCount(window, true, at);
      return;
    case kSystemInventoryGroup:
      SystemInventoryDetail(window, key, at);
      return;
    case 230: case 251: case 254:
      ValueIcon(window, record, countText, at);
      return;
    case kEffectGroup:
      EffectIcon(window, key, at);
      return;
    case kQuickSlotGroup:
      QuickSlotIcon(window, key, record.icon, at);
      return;
    case kMarketRegGroup:
      MarketRegistration(window, at);
      return;
    case kGatherSkillGroup: case kMakingSkillGroup:
      JobWindowSkillIcon(key, record.icon, at);
      return;
    case kToolSkillGroup:
      ToolSkillIcon(static_cast<int32_t>(key), at);
      return;
    case kAntiqueMaterialGroup: case kAntiqueTargetGroup:
      AntiqueSlot(window, group == kAntiqueMaterialGroup, at);
      return;
    case kShopGoodsGroup: case kStockShopGoodsGroup:
      ShopGoodsIcon(window, key, at);
      return;
    case kKeptItemIconGroup: case kKeptItemDetailGroup:
      KeptItem(window, group, at);
      return;
    case kTreeSkillGroup:
      // The skill window scrolls its skills under its frame.
      if (record.icon != 0) UIIconLayers::IconClippedToParent(window, record.icon, at);
      return;
    case kPetSkillGroup:
      if (record.icon != 0) UIIconLayers::Icon(record.icon, at, kIconSize, kIconSize, window.GrayScale());
      return;
    case kBasicSetGroup:
    case kSetGroup:
      SetIcon(window, group, key, at);
      return;
    case kFixedSkillGroup:
      SkillIcon(window, kFixedSkill, at);
      return;
    case kSetSlotGroup:
      SetSlotIcon(window, at);
      return;
    case UIKeyBindingIcons::kGroup:
      UIKeyBindingIcons::Draw(window, key, at);
      return;
    case 252:
      ItemOfOwnerGuid(window, at);
      return;
    default:
      return;
  }
}

void DrawCursorIcon(lwUIWnd& self) {
  auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(self.GetWnd());
  if (cursor == nullptr) return;
  const XUI::tagIconRecord& record = cursor->CarriedIcon();
  const POINT3INT& mouse = XUI::Globals().mousePos;
  DrawIconByGroup(*cursor, record.group, record.key, POINT2(mouse.x + kCursorOffset, mouse.y + kCursorOffset), record,
                  false);
}

void DrawImageIcon(lwUIWnd& self, int32_t kind) {
  auto* image = dynamic_cast<XUI::CXUI_Image*>(self.GetWnd());
  if (kind != 0 || image == nullptr || UIScriptServices().PlayerUnit() == nullptr ||
      !UIScriptServices().HasInventory()) {
    return;
  }
  SItemPos position;
  QdBase_Item item;
  const bool held = CustomValue(*image, 0, position) && UIScriptServices().InventoryItemAt(position, item);
  UIItemUseGlobals::SetItemIconImage(*image, held ? item.ItemNo() : 0, 1.0f);
}

void SetIconGroup(lwUIWnd& self, int32_t group) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr) return;
  XUI::tagIconRecord record = icon->IconInfo();
  record.group = group;
  icon->SetIconInfo(record);
}

void SetBuildIconKey(lwUIWnd& self) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr) {
    LogNotAnIcon("lwUIWnd::lwSetBuildIconKey");
    return;
  }
  XUI::tagIconRecord record = icon->IconInfo();
  record.key = record.group == UIKeyBindingIcons::kGroup ? UIKeyBindingIcons::BuildIconKey(*icon)
                                                         : static_cast<uint32_t>(icon->BuildIndex());
  icon->SetIconInfo(record);
}

void SetBuildIChannelBtn(lwUIWnd& self) {
  if (dynamic_cast<XUI::CXUI_Button*>(self.GetWnd()) == nullptr) LogNotAnIcon("lwUIWnd::lwSetBuildIChannelBtn");
}

}  // namespace UIIconDrawing
