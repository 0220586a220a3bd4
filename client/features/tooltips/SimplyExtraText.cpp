/*
 * Builds the option block in order: a heading, the amplification level if there is one, then the
 * ability list or a closing text for an item without options.
 */
#include "client/features/tooltips/SimplyExtraText.h"

#include "client/features/tooltips/ItemGradeText.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemProcessChecks.h"
#include "rules/items/QdBase_Item.h"

std::wstring MakeSimplyExtraText(const QdBase_Item& item, const CItemDefMgr& defs) {
  const CItemDef* def = defs.GetDef(item.ItemNo());
  if (def == nullptr) return std::wstring();
  CONT_OPTION_SLOT_ABIL options;
  CollectEnchantOptionAbils(item, options, false);
  // In the short form an item without options shows nothing, even if it is amplified.
  if (options.empty() && IsShortToolTipForm()) return std::wstring();
  std::wstring text = TTW(40012) + TTW(5036) + TTW(40011) + L"\n";
  const uint32_t amplified = item.EnchantInfo().GetAmplifyLevel();
  if (amplified != 0) text += TTW(1546) + std::to_wstring(amplified) + TTW(226) + L"\n";
  if (options.empty()) {
    // Drops the heading and level already built when the check returns nonzero.
    if (CheckRarityUpgradeItem(item, 0) != 0) return std::wstring();
    if (amplified == 0) text += TTW(5039) + L"\n";
    return text;
  }
  text += MakeAbilListText(item, def, options, false, true, true);
  // The closing text and the cut mark go only with an amplified item that has options.
  if (amplified != 0) text += TTW(750010) + TTW(749992) + L"\n" + kCutToolTipMark2;
  return text;
}
