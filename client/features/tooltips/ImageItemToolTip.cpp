/*
 * Assembles the body in display order, from name through description, notices and stack line to
 * price, then opens it in the picture form. The definition found at the start feeds each later
 * step.
 */
#include "client/features/tooltips/ImageItemToolTip.h"

#include <string>

#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/ToolTipImages.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"

void MakeImageItemToolTip(const QdBase_Item& item, const POINT2& position, const ToolTipSource& source,
                          const IntKey& options) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return;
  std::wstring body = TTW(40002);
  // The same ability goes to the form as its picture value below, so space is kept just for a
  // value above zero.
  if (def->GetAbil(7) > 0) body += L" \n\n\n\n\n";  // room for the picture
  std::wstring name;
  // The name stays empty when its string does not resolve; the rest of the tooltip is still built.
  MakeItemName(item.ItemNo(), item.EnchantInfo(), name);
  body += name + TTW(40011) + L"\n";
  AppendItemDescription(*def, false, body);
  AppendConsumableNotice(*def, options, body);
  AppendStackLine(*def, options, body);
  AppendItemPriceText(item, *def, source, StockGoodsPrice::kMoney, body);
  OpenPicturedToolTip(L"ToolTipSuperGirl", def->GetAbil(7), body, position);
}
