#pragma once
// The closing lines that every item text shares: the price a shop pays
// or the source asks, the consumable notice and the stack line.
#include <string>

#include "base/util/IntKey.h"

class CItemDef;
class QdBase_Item;
struct ToolTipSource;

// Option bits of the item texts: 0x1 hides the stack line, 0x2 the
// consumable sections.
constexpr int32_t kItemTextHideStack = 0x1;
constexpr int32_t kItemTextHideConsumable = 0x2;

// True for a consumable whose sections the options do not hide.
bool ShowsConsumableSections(const CItemDef& def, const IntKey& options);
// The source's price, else (a shop window open) what the shop pays for
// the item; nothing without either.
void AppendItemPriceText(const QdBase_Item& item, const CItemDef& def, const ToolTipSource& source,
                         std::wstring& text);
void AppendConsumableNotice(const CItemDef& def, const IntKey& options, std::wstring& text);
void AppendStackLine(const CItemDef& def, const IntKey& options, std::wstring& text);
