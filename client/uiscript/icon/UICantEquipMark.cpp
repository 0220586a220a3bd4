#include "client/uiscript/icon/UICantEquipMark.h"

#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/UIItemRules.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using UIItemUseRules::IsWindowActive;

constexpr int32_t kFirstLotteryStone = 20700010;
constexpr int32_t kLastLotteryStone = 20700050;
constexpr uint16_t kLevelAllowanceBase = 4405;
constexpr uint16_t kNeverDimmedAbil = 53100;
// The antique collection marks by the antiques of this store kind.
constexpr int32_t kAntiqueStoreKind = 6;

// The player's own limits: class, level with the allowance of the item's
// equip position, and gender; without a player the standing mark stays.
// Then, while nothing marks it, the seal.
bool PlayerCannotUse(const CItemDef& definition, const QdBase_Item& item, bool standing) {
  const bool sealed = item.EnchantInfo().Get(SEnchantInfo::kSealMarkB) != 0;
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return standing || sealed;
  const int32_t classNo = player->GetAbil(2);
  const bool inClass = classNo >= 0 && classNo < 64 &&
                       (static_cast<uint64_t>(definition.GetAbil64(2024)) & (uint64_t{1} << classNo)) != 0;
  if (!inClass) return true;
  const int32_t allowance = player->GetAbil(static_cast<uint16_t>(kLevelAllowanceBase + definition.GetEquipPos()));
  if (player->GetAbil(1) + allowance < definition.GetAbil(2025)) return true;
  if ((definition.GetAbil(5005) & player->GetAbil(3)) == 0) return true;
  return sealed;
}

// The soul transfer window's answer, unless the item's definition exempts it.
bool SoulTransferDims(const CItemDef& definition, const QdBase_Item& item) {
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  bool dimmed = false;
  if (enhancement != nullptr) enhancement->SoulTransDimsItem(item, dimmed);
  return dimmed && definition.GetAbil(kNeverDimmedAbil) == 0;
}

// The enchant item window takes only targets its item (the window's
// number) may be used on.
bool EnchantItemRefuses(const XUI::CXUI_Wnd& window, const QdBase_Item& item) {
  int32_t enchantNo = 0;
  window.CopyCustomDataTo(&enchantNo, sizeof enchantNo);
  int32_t error = 0;
  return !UIItemRules::CheckEnchantUseItem(enchantNo, item, error);
}

// The socket window takes equipment that has a socket for its menu.
bool SocketWindowRefuses(const CItemDef& definition, const QdBase_Item& item) {
  constexpr int32_t kEquipmentType = 2;
  constexpr int32_t kNoSocketFlag = 0x200;
  bool cannot = true;
  if (definition.IsType(kEquipmentType)) {
    const IUISocketPort* sockets = FeaturePorts().socket;
    const int32_t value = GetSocketStateValue(definition, item, sockets != nullptr ? sockets->SocketMenu() : 0);
    cannot = value < 3 ? value <= 0 : true;
  }
  return cannot || (definition.GetAbil(5009) & kNoSocketFlag) != 0;
}

// A card (custom type 37) is usable only while the equipment bag holds an
// item whose socket the card names is open and empty, of an equip position
// the card shares and a level within the card's range.
bool NoSocketForCard(const CItemDef& card) {
  constexpr uint8_t kEquipmentBag = 1;
  const int32_t socketNo = card.GetAbil(599);
  int32_t slots = 0;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().InventorySlotCount(kEquipmentBag, slots))
    return true;
  for (int32_t slot = 0; slot < slots && slot <= 0xFF; ++slot) {
    QdBase_Item held;
    if (!UIScriptServices().InventoryItemAt(SItemPos(kEquipmentBag, static_cast<uint8_t>(slot)), held)) continue;
    const CItemDef* definition = UIIconLayers::ItemDefinition(held.ItemNo());
    if (definition == nullptr || IsSocketEmptyOpen(held.EnchantInfo(), socketNo) == 0) continue;
    if ((definition->GetAbil(5002) & card.GetAbil(5002)) == 0) continue;
    const int32_t level = definition->GetAbil(2025);
    if (level >= card.GetAbil(2025) && level <= card.GetAbil(563)) return false;
  }
  return true;
}

// The first situation that applies decides.
bool CannotUse(const QdBase_Item& item, const SItemPos& position) {
  constexpr int32_t kCardType = 37;
  const CItemDef* definition = UIIconLayers::ItemDefinition(item.ItemNo());
  if (definition == nullptr) return false;
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  bool marked = false;
  if (enhancement != nullptr && enhancement->ExchangeFormMarksItem(item.ItemNo(), marked)) return marked;
  const IUIRarityAmplifyPort* amplify = FeaturePorts().rarityAmplify;
  if (amplify != nullptr && amplify->GreysItem(item, marked)) return marked;
  bool shiftMarks = false;
  if (enhancement != nullptr && enhancement->EnchantShiftMarksItem(position, shiftMarks)) return shiftMarks;
  if (IsWindowActive(L"SFRM_ARTICLE_REG_WIN")) {
    IUIShopPort* shops = FeaturePorts().shops;
    return shops != nullptr && !shops->IsMarketSellable(item);
  }
  if (const XUI::CXUI_Wnd* enchant = windows.FindActive(L"SFRM_ENCHANT_USE_ITEM"))
    return EnchantItemRefuses(*enchant, item);
  if (IsWindowActive(L"SFRM_SHINESTONE_LOTTERY"))
    return item.ItemNo() < kFirstLotteryStone || item.ItemNo() > kLastLotteryStone;
  if (IsWindowActive(L"SFRM_SOCKET_SYSTEM")) return SocketWindowRefuses(*definition, item);
  if (IsWindowActive(L"SFRM_COLLECT_ANTIQUE"))
    return enhancement == nullptr || !enhancement->IsAntiqueMaterial(kAntiqueStoreKind, item.ItemNo());
  if (IsWindowActive(L"SFRM_SOULABIL_TRANSFER")) return SoulTransferDims(*definition, item);
  if (JobSkill_IsTool(item.ItemNo())) return !JobSkill_CanUseTool(UIScriptServices().PlayerUnit(), item.ItemNo());
  if (definition->GetAbil(5019) == kCardType) return NoSocketForCard(*definition);
  // The enchant shift's mark, when it decided nothing, stands where no
  // later situation decides.
  if (IsWindowActive(L"SFRM_DIMENTION")) return shiftMarks;
  return PlayerCannotUse(*definition, item, shiftMarks);
}

}  // namespace

namespace UICantEquipMark {

bool UpdateCantEquipMark(XUI::CXUI_Wnd* icon, const QdBase_Item* item, const SItemPos& position) {
  XUI::CXUI_Wnd* mark = icon != nullptr ? icon->GetControl(L"FRM_CANT_EQUIP") : nullptr;
  if (mark == nullptr) return false;
  if (item == nullptr || item->IsEmpty()) {
    mark->VVisible(false);
    return false;
  }
  const bool cannot = CannotUse(*item, position);
  mark->VVisible(cannot);
  return !cannot;
}

}  // namespace UICantEquipMark
