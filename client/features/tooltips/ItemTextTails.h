#pragma once
// Lines that the item texts share: the level range and description of
// the special items, the price a shop pays or the source asks, the
// consumable notice and the stack line.
#include <cstdint>
#include <string>

#include "base/util/IntKey.h"

class CItemDef;
class QdBase_Item;
struct ToolTipSource;

// Option bits of the item texts: 0x1 hides the stack line, 0x2 the
// consumable sections.
constexpr int32_t kItemTextHideStack = 0x1;
constexpr int32_t kItemTextHideConsumable = 0x2;

// The name line of a special item: text 40102, the colour tag, the name
// (the item number after it with the debug display), text 40011 and a line
// break; a name that does not resolve leaves out all but the last two.
void AppendItemNameLine(const CItemDef& def, int32_t itemNo, const std::wstring& colour, std::wstring& body);
// Text 799681 with the item's level range and a line break.
std::wstring MakeItemLevelRangeLine(const CItemDef& def);
// The description (ability 5001) under its heading, set apart by a line
// break when asked; nothing without one.
void AppendItemDescription(const CItemDef& def, bool apart, std::wstring& text);
// True for a consumable whose sections the options do not hide.
bool ShowsConsumableSections(const CItemDef& def, const IntKey& options);
// Which price of the open stock shop's goods stands for the item.
enum class StockGoodsPrice { kMoney, kStock };

// The source's price, else (a shop window open) what the shop pays for
// the item: the definition's price, or the goods' price when the stock
// shop is open and sells the item; nothing without either.
void AppendItemPriceText(const QdBase_Item& item, const CItemDef& def, const ToolTipSource& source,
                         StockGoodsPrice goodsPrice, std::wstring& text);
// The notice of an item the item exchange takes (exchange kind 6).
void AppendExchangeNotice(int32_t itemNo, std::wstring& text);
void AppendConsumableNotice(const CItemDef& def, const IntKey& options, std::wstring& text);
void AppendStackLine(const CItemDef& def, const IntKey& options, std::wstring& text);
