/*
 * Option values are first collected into a map keyed by option type, then printed by walking a
 * fixed list of types, so the order in the definition does not affect the display. The same
 * collector serves the item shown and the worn item it is compared with; the worn side needs just
 * the values. MakeOptionText ties these steps together and adds the comparison suffix to each type
 * both items have.
 */
#include "client/features/tooltips/ElementOptionTexts.h"

#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "platform/crt/Format.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr size_t kElementSuffixUnits = 29;

// Lists a block of 20 types row by row, although the numbers run down the columns: from 30011 it
// gives 30011, 30021, 30031, 30041, then 30012, 30022 and so on up to 30045.
void AppendGrid(std::vector<uint16_t>& order, uint16_t first) {
  for (uint16_t row = 0; row < 5; ++row) {
    for (uint16_t column = 0; column < 4; ++column) order.push_back(static_cast<uint16_t>(first + row + 10 * column));
  }
}

// While comparing, the options of the other item the player wears in the
// item's slot; false when nothing is compared, and false with `unavailable`
// set when there is no player or inventory to look in.
bool CollectWornOptions(const QdBase_Item& item, const CItemDef& def, std::map<uint16_t, QdOptionValueText>& worn,
                        bool& unavailable) {
  unavailable = false;
  if (!CompareWithEquipped) return false;
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr || !UIScriptServices().HasInventory()) {
    unavailable = true;
    return false;
  }
  QdBase_Item wornItem;
  // A worn item equal to the one shown counts as nothing to compare, so an item gets no marks
  // against itself.
  if (!FindWornInSameSlot(player, def, wornItem) || !(wornItem != item)) return false;
  const CItemDef* wornDef = FindItemDef(wornItem.ItemNo());
  if (wornDef == nullptr) return false;
  CollectOptionTexts(wornItem, *wornDef, worn, false);
  return true;
}

}  // namespace

// Two grids of 20 and two runs of 8 make up the 56 types. The early return keeps a list that lives
// across calls from growing each time.
void FillOptionTypeOrder(std::vector<uint16_t>& order) {
  if (!order.empty()) return;
  AppendGrid(order, 30011);
  order.insert(order.end(), {30180, 30181, 30190, 30191, 30200, 30201, 30210, 30211});
  AppendGrid(order, 30051);
  order.insert(order.end(), {30220, 30221, 30230, 30231, 30240, 30241, 30250, 30251});
}

void CollectOptionTexts(const QdBase_Item& item, const CItemDef& def, std::map<uint16_t, QdOptionValueText>& lines,
                        bool withText) {
  SAbilIterator it;
  def.FirstAbil(&it);
  while (def.NextAbil(&it)) {
    const int32_t caption = OptionGroupCaption(it.wType);
    // Caption 0 marks an ability that is no element option; it gets no record.
    if (caption == 0) continue;
    const int32_t value = static_cast<int32_t>(it.iValue);
    std::wstring line;
    if (withText) MakeOptionLineText(&def, item, it.wType, value, caption, line);
    // The record is keyed by type, so an ability type met twice writes to the same record and
    // still gives one line.
    lines[it.wType].SetValueText(value, line);
  }
}

void AppendCompareSuffix(const QdOptionValueText& record, int32_t otherValue, std::wstring& out) {
  // Taken in 64 bits, because two 32-bit values of opposite sign can lie further apart than 32
  // bits hold; the negation below relies on this too.
  const int64_t difference = int64_t{record.value} - otherValue;
  std::wstring part;
  if (difference == 0) {
    part = crt::Format(L" (%s)", TTW(5002).c_str());
  } else {
    const bool higher = difference > 0;
    const int64_t size = higher ? difference : -difference;
    // The colour switch goes straight to the output, so it takes nothing from the unit limit that
    // is applied to the bracketed part.
    out += TTW(higher ? 89999 : 89998);
    const wchar_t* word = TTW(higher ? 5000 : 5001).c_str();
    // Percent values are held in hundredths: a difference of 250 prints as 2.5, while a plain one
    // prints as 250.
    part = record.percent ? crt::Format(L" (%s %.1f)", word, static_cast<double>(size) * 0.01)
                          : crt::Format(L" (%s %I64d)", word, size);
  }
  FitTextBuffer(part, kElementSuffixUnits);
  out += part;
}

std::wstring MakeOptionText(const QdBase_Item& item, const CItemDef* def) {
  if (def == nullptr) return std::wstring();
  std::map<uint16_t, QdOptionValueText> worn;
  bool unavailable = false;
  const bool compared = CollectWornOptions(item, *def, worn, unavailable);
  if (unavailable) return std::wstring();
  // Kept between calls and filled by the first one that gets this far.
  static std::vector<uint16_t> order;
  FillOptionTypeOrder(order);
  std::map<uint16_t, QdOptionValueText> lines;
  CollectOptionTexts(item, *def, lines, true);
  std::wstring text;
  for (uint16_t type : order) {
    const auto found = lines.find(type);
    if (found == lines.end()) continue;
    text += found->second.text;
    // A type the worn item lacks keeps its line without a suffix, and a type found just on the
    // worn item gets no line at all.
    const auto other = compared ? worn.find(type) : worn.end();
    if (other != worn.end()) AppendCompareSuffix(found->second, other->second.value, text);
    text += L"\n";
  }
  // The closing text is added even when no line was written, so an item without element options
  // still yields text 1554.
  return text + TTW(1554);
}
