#include "client/uiscript/icon/UICantEquipMark.h"

#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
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
// equip position, and gender; then the seal.
bool PlayerCannotUse(const CItemDef& definition, const QdBase_Item& item) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  const int32_t classNo = player->GetAbil(2);
  const bool inClass = classNo >= 0 && classNo < 64 &&
                       (static_cast<uint64_t>(definition.GetAbil64(2024)) & (uint64_t{1} << classNo)) != 0;
  if (!inClass) return true;
  const int32_t allowance = player->GetAbil(static_cast<uint16_t>(kLevelAllowanceBase + definition.GetEquipPos()));
  if (player->GetAbil(1) + allowance < definition.GetAbil(2025)) return true;
  if ((definition.GetAbil(5005) & player->GetAbil(3)) == 0) return true;
  return item.EnchantInfo().Get(SEnchantInfo::kSealMarkB) != 0;
}

// The soul transfer window's answer, unless the item's definition exempts it.
bool SoulTransferDims(const CItemDef& definition, const QdBase_Item& item) {
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  bool dimmed = false;
  if (enhancement != nullptr) enhancement->SoulTransDimsItem(item, dimmed);
  return dimmed && definition.GetAbil(kNeverDimmedAbil) == 0;
}

// The first situation that applies decides; the windows of features this
// client does not have yet are never open.
bool CannotUse(const QdBase_Item& item, const SItemPos& position) {
  const CItemDef* definition = UIIconLayers::ItemDefinition(item.ItemNo());
  if (definition == nullptr) return false;
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  bool marked = false;
  if (enhancement != nullptr && enhancement->ExchangeFormMarksItem(item.ItemNo(), marked)) return marked;
  if (enhancement != nullptr && enhancement->EnchantShiftMarksItem(position, marked)) return marked;
  if (IsWindowActive(L"SFRM_ARTICLE_REG_WIN")) {
    IUIShopPort* shops = FeaturePorts().shops;
    return shops != nullptr && !shops->IsMarketSellable(item);
  }
  if (IsWindowActive(L"SFRM_SHINESTONE_LOTTERY"))
    return item.ItemNo() < kFirstLotteryStone || item.ItemNo() > kLastLotteryStone;
  if (IsWindowActive(L"SFRM_COLLECT_ANTIQUE"))
    return enhancement == nullptr || !enhancement->IsAntiqueMaterial(kAntiqueStoreKind, item.ItemNo());
  if (IsWindowActive(L"SFRM_SOULABIL_TRANSFER")) return SoulTransferDims(*definition, item);
  if (IsWindowActive(L"SFRM_DIMENTION")) return false;
  return PlayerCannotUse(*definition, item);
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
