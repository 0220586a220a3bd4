/*
 * Builds the body of a monster card's tooltip as one long string and opens it in a form with a
 * picture. MakeMonsterCardToolTip looks up the definition, then lets a chain of helpers append
 * their sections to the same body, so the order of the calls is the order on screen. Sections that
 * do not apply add nothing, which lets the chain run without checks between the steps.
 * AppendCardMaterialText can also be called on its own, with just a definition.
 */
#include "client/features/tooltips/MonsterCardToolTip.h"

#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/CardOptionText.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/ToolTipImages.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/DefString.h"

namespace {

// A material line: its name (a definition string) and count; nothing when
// the text table has no template.
void AppendMaterialLine(int32_t textNo, int32_t nameNo, int32_t count, std::wstring& text) {
  std::wstring line = TTW(textNo);
  if (line.empty()) return;
  const wchar_t* name = nullptr;
  // A name number without a definition string gives an empty name, so the placeholder disappears
  // instead of showing in the line.
  ReplaceAll(line, L"#NAME#", Kt::vstring(GetDefString(nameNo, name) ? std::wstring(name) : std::wstring()));
  ReplaceAll(line, L"#COUNT#", Kt::vstring(count));
  text += line;
}

void AppendSlotUse(const CItemDef& def, std::wstring& body) {
  const int32_t slotUse = def.GetAbil(599);
  if (slotUse == 0) return;
  body += L"\n" + TTW(790157) + TTW(40051) + L"\n";
  std::wstring line = TTW(790158);
  // Without a template the heading above still stands, followed by an empty line.
  if (!line.empty()) ReplaceAll(line, L"#NUM#", Kt::vstring(slotUse));
  body += line + L"\n";
}

void AppendCardOptions(const QdBase_Item& item, const CItemDef& def, std::wstring& body) {
  // A grade of -2 suppresses the card options altogether, before any text is built.
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item) == -2) return;
  std::wstring part;
  // The options go into their own string first, so that the line break in front is written only
  // when there is something to follow it.
  MakeCardOptionText(item, &def, def.GetItemAbil(2051, item), part, true);
  if (!part.empty()) body += L"\n" + part;
}

}  // namespace

void AppendCardMaterialText(const CItemDef& def, std::wstring& text) {
  // One nonzero material number is enough to write the heading and go through both lines; the
  // section is skipped only when 628 and 630 are both 0.
  if (def.GetAbil(628) == 0 && def.GetAbil(630) == 0) return;
  // Without a collection table no card is in a group, so the general heading.
  text += TTW(790178) + L"\n" + TTW(790179) + L"\n" + TTW(40011);
  AppendMaterialLine(790180, def.GetAbil(628), def.GetAbil(629), text);
  text += L"\n";
  AppendMaterialLine(790181, def.GetAbil(630), def.GetAbil(631), text);
  text += L"\n";
}

void MakeMonsterCardToolTip(const QdBase_Item& item, const POINT2& position, const IntKey& options) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return;
  std::wstring body = TTW(40002);
  // The same ability 7 is handed to OpenPicturedToolTip at the end, so the blank lines and the
  // picture number depend on one value.
  if (def->GetAbil(7) > 0) body += L" \n\n\n";  // room for the picture
  std::wstring name;
  MakeItemName(item.ItemNo(), item.EnchantInfo(), name);
  body += name + TTW(40011) + L"\n\n" + MakeItemLevelRangeLine(*def);
  AppendLimitFlagsText(body, def);
  AppendItemDescription(*def, true, body);
  AppendSlotUse(*def, body);
  // Ability 5002 holds the equip positions; at 0 or below the whole line is left out, label
  // included.
  if (def->GetAbil(5002) > 0) {
    body += L"\n" + TTW(40069) + TTW(40021);
    AppendEquipPosNames(def->GetAbil(5002), body);
    body += L"\n";
  }
  AppendCardOptions(item, *def, body);
  AppendCardMaterialText(*def, body);
  AppendItemPriceText(item, *def, EmptyToolTipSource(), StockGoodsPrice::kMoney, body);
  AppendConsumableNotice(*def, options, body);
  AppendStackLine(*def, options, body);
  OpenPicturedToolTip(L"ToolTipMonsterCard", def->GetAbil(7), body, position);
}
