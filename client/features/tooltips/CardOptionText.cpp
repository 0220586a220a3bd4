/*
 * Writes the option lines of an inserted card, then the skill link of the card's own item. The row
 * key selects a row of the shared option table, each used slot becomes one line through
 * MakeAbilString, and whether a line appeared decides who gets the heading.
 */
#include "client/features/tooltips/CardOptionText.h"

#include <iterator>

#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/ClassRecords.h"

namespace {

// True when a line was shown.
bool AppendRowOptions(const QdBase_Item& cardItem, const CItemDef* def, const tagTblDefItemAbil& row,
                      std::wstring& out, bool header, const QdBase_Item* infoItem) {
  bool shown = false;
  for (size_t slot = 0; slot < std::size(row.abilType); ++slot) {
    const int32_t type = row.abilType[slot];
    // The range check comes before the casts to 16 bits; without it 65537 would turn into type 1.
    if (type <= 0 || type > UINT16_MAX) continue;
    if (!shown && header) out += TTW(40068) + TTW(40021);
    shown = true;
    AppendOptionGroupName(static_cast<uint16_t>(type), out);
    MakeAbilString(cardItem, def, static_cast<uint16_t>(type), row.abilValue[slot], out, nullptr, infoItem, false,
                   true, 0, true, true, true);
  }
  return shown;
}

}  // namespace

void MakeCardOptionText(const QdBase_Item& cardItem, const CItemDef* def, int32_t rowKey, std::wstring& out,
                        bool header, const QdBase_Item* infoItem) {
  const CItemDef::CONT_ADDED_ABIL* rows = CItemDef::GetAddedAbilTable();
  if (rows == nullptr) return;
  const auto row = rows->find(rowKey);
  // The end test must stay first, as row is dereferenced only when it was found.
  const bool shown = row != rows->end() && AppendRowOptions(cardItem, def, row->second, out, header, infoItem);
  // The link comes from the definition of the card's own number, not from def, which only serves
  // the option lines.
  if (const CItemDef* own = FindItemDef(cardItem.ItemNo())) {
    MakeSkillLinkText(out, own->GetAbil(2059), own->GetAbil(2060), header && !shown);
  }
}
