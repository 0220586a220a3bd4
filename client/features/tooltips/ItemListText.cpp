/*
 * Appends one formatted line per usable item to the caller's text and then the end text, which is
 * written for an empty list too.
 */
#include "client/features/tooltips/ItemListText.h"

#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/DefString.h"

namespace {

constexpr size_t kLineUnits = 260;

}  // namespace

void MakeItemListText(std::wstring& text, const WornOutEquips& items) {
  for (const auto& [index, item] : items) {
    const CItemDef* def = FindItemDef(item.ItemNo());
    const wchar_t* name = nullptr;
    if (item.IsEmpty() || def == nullptr || !GetDefString(def->GetNameNo(), name)) continue;
    // A broken item is listed with count 0, whatever count it still carries.
    const int32_t count = item.EnchantInfo().IsBroken() ? 0 : item.Count();
    text += FormatTTW(1292, kLineUnits, name, count, def->GetMaxAmount());
  }
  text += TTW(1282);
}
