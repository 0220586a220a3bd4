/*
 * Appends the tooltip of a premium item to the body piece by piece, in the order in which it is
 * read. The entry point works out the item's grade once and uses it for the name colour, the title
 * and the grade line. The helpers then add level range and equip position, base options and
 * limits, and shared functions finish with description and price. Blank lines between the blocks
 * are written by the helpers themselves, so moving a call also moves its spacing.
 */
#include "client/features/tooltips/PremiumItemToolTipText.h"

#include <cstdint>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/OptionRowText.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"

namespace {

// Option slots are numbered from 1, so the loop that uses this runs from 1 up to and including 4.
constexpr int kBaseOptionSlots = 4;

// Service regions 3 and 7 show every premium item from level 1.
int32_t PremiumMinimumLevel(const CItemDef& def) {
  const int32_t region = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  // Either region gives 1 whatever the definition holds; elsewhere the minimum is ability 2025.
  return region == 3 || region == 7 ? 1 : def.GetAbil(2025);
}

void AppendPremiumGradeLine(int32_t grade, uint32_t rarity, std::wstring& body) {
  AppendGradeColor(grade, false, body);
  body += TTW(261) + L":   " + TTW(40003);
  // The grade is an offset into a run of texts: grade 2 reads text 50302. A new grade therefore
  // needs a text at the matching number.
  const std::wstring part = L"  /  " + TTW(262) + L":   " + TTW(50300 + grade);
  body += std::to_wstring(rarity) + part + TTW(40011) + L"\n";
}

void AppendPremiumLevelAndPosition(const CItemDef& def, std::wstring& body) {
  const int32_t level = def.GetAbil(2025);
  // Ability 2025 at 0 means no range line, but the equip line below is still written.
  if (level != 0) {
    std::wstring range = TTW(799881);
    ReplaceAll(range, L"#MIN#", Kt::vstring(PremiumMinimumLevel(def)));
    // The upper end is based on the definition's level, not on the minimum shown. Level 50 gives
    // 50 to 60, and in regions 3 and 7 it gives 1 to 60.
    ReplaceAll(range, L"#MAX#", Kt::vstring(level + 10));
    body += range + L"\n";
  }
  std::wstring equip = TTW(799634);
  std::wstring position;
  AppendEquipPosName(def.GetAbil(5002), false, position);
  if (!position.empty()) ReplaceAll(equip, L"#EQUIP#", Kt::vstring(position));
  body += equip + L"\n";
}

// A graded item lists what each of its base option slots gives at its level.
void AppendPremiumBaseOptions(const QdBase_Item& item, const CItemDef& def, std::wstring& body) {
  const SEnchantInfo& enchant = item.EnchantInfo();
  // The rarity is tested before the heading is written, so an item of rarity 0 shows no empty
  // options block.
  if (enchant.GetRarity() == 0) return;
  body += TTW(799880) + TTW(40021) + L"\n";
  for (int slot = 1; slot <= kBaseOptionSlots; ++slot) {
    const auto type = static_cast<int32_t>(enchant.GetOptionType(slot));
    // Type 0 marks an unused slot. Such slots are skipped one by one, so a gap does not hide the
    // slots after it.
    if (type != 0) MakeOptionRowText(item, &def, type, static_cast<int32_t>(enchant.GetOptionLevel(slot)), body);
  }
}

void AppendPremiumLimits(const CItemDef& def, std::wstring& body) {
  // Comes before the flag test, so the description that follows is set apart even when the item
  // has no limits.
  body += L"\n";
  const int32_t flags = def.GetAbil(5009);
  if (flags == 0) return;
  std::wstring limits;
  MakeLimitFlagsList(static_cast<uint32_t>(flags), limits);
  body += TTW(40013) + TTW(2501) + TTW(40011) + L"\n";
  // The heading depends on the flags, not on the list, so flags that yield no names still show the
  // heading.
  if (!limits.empty()) body += limits + L"\n";
  body += L"\n";
}

}  // namespace

void MakePremiumServiceItemToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                       const ToolTipSource& source) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return;
  const int32_t grade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
  // The colour is kept in its own string because both the name line and the title need it. The
  // title receives nothing else here.
  std::wstring colour;
  AppendGradeColor(grade, false, colour);
  AppendItemNameLine(*def, item.ItemNo(), colour, body);
  title += colour;
  body += L"\n";
  AppendPremiumGradeLine(grade, item.EnchantInfo().GetRarity(), body);
  AppendPremiumLevelAndPosition(*def, body);
  AppendPremiumBaseOptions(item, *def, body);
  AppendPremiumLimits(*def, body);
  AppendItemDescription(*def, true, body);
  AppendItemPriceText(item, *def, source, StockGoodsPrice::kStock, body);
}
