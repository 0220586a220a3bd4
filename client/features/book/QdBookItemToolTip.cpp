/*
 * Shows an item tooltip for an icon of the book and empties the icons of the recommended items.
 * Show builds a temporary item from the number in the icon's custom data and one of the fixed
 * enchant presets. ClearBestItems removes that custom data again.
 */
#include "client/features/book/QdBookItemToolTip.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/ToolTipSource.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Low and high halves of the first word, then of the second.
struct SBookEnchantPreset {
  uint32_t auiHalves[4];
};

// The row is the iKind that the script passes, so reordering rows changes what existing scripts
// show.
constexpr SBookEnchantPreset kBookEnchantPresets[] = {
    {{0, 0, 0, 0}},
    {{0xE060003A, 0, 0, 0}},
    {{0xA0400054, 0x00000E06, 0, 0}},
    {{0x0020005A, 0x00006A05, 0x00000703, 0}},
    {{0x00200064, 0x00408A05, 0x00000703, 0}},
    {{0x00020400, 0, 0, 0}},
    {{0x00020800, 0, 0, 0}},
};
constexpr int32_t kBookEnchantPresetCount = static_cast<int32_t>(sizeof kBookEnchantPresets / sizeof kBookEnchantPresets[0]);
constexpr int32_t kRecommendedSlots = 16;

}  // namespace

bool QdBookItemToolTip::SetEnchantPreset(int32_t iKind, SEnchantInfo& kEnchant) {
  if (iKind < 0 || iKind >= kBookEnchantPresetCount) return false;
  const SBookEnchantPreset& kPreset = kBookEnchantPresets[iKind];
  for (uint8_t ucWord = 0; ucWord < 2; ++ucWord) {
    // Kind 3 puts 0x0020005A into the low half of word 0, 0x00006A05 into its high half and
    // 0x00000703 into the low half of word 1.
    kEnchant.Set(SEnchantInfo::Field{ucWord, 0, 32}, kPreset.auiHalves[2 * ucWord]);
    kEnchant.Set(SEnchantInfo::Field{ucWord, 32, 32}, kPreset.auiHalves[2 * ucWord + 1]);
  }
  return true;
}

bool QdBookItemToolTip::Show(const XUI::CXUI_Wnd* pkIcon, int32_t iKind, const POINT2& kAt) {
  int32_t iItemNo = 0;
  // Without an icon the item number stays 0.
  if (pkIcon != nullptr) pkIcon->CopyCustomDataTo(&iItemNo, sizeof iItemNo);
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(0);
  if (!SetEnchantPreset(iKind, kItem.EnchantInfo())) return false;
  // Clamped before the cast: 70000 shows as 65535, where the cast alone would give 4464. An item
  // without a definition keeps the count 0.
  if (const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo)) {
    // A maximum beyond what a stack's count holds shows as the largest count.
    kItem.SetCount(static_cast<uint16_t>(std::clamp(pkDef->GetMaxAmount(), 0, 0xFFFF)));
  }
  CallItemToolTip(&kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 0);
  return true;
}

void QdBookItemToolTip::ClearBestItems(XUI::CXUI_Wnd* pkPage) {
  if (pkPage == nullptr) return;
  // Covers FRM_EQUIP0 to FRM_EQUIP15; a slot or icon the page lacks is skipped and the rest are
  // still cleared.
  for (int32_t i = 0; i < kRecommendedSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = pkPage->GetControl(L"FRM_EQUIP" + std::to_wstring(i));
    XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICN_EQUIP") : nullptr;
    if (pkIcon != nullptr) pkIcon->ClearCustomData();
  }
}
