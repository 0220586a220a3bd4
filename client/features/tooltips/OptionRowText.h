#pragma once
// The tooltip line of one option type at one level, from the row of the
// item option table that fits the item's equip limit and option group.
#include <cstdint>
#include <string>

class CItemDef;
class QdBase_Item;

// The first fitting row only; nothing without a definition, a fitting row
// or a level inside the row.
void MakeOptionRowText(const QdBase_Item& item, const CItemDef* def, int32_t optionType, int32_t index,
                       std::wstring& out);
// One named line per filled slot of the option table's row; nothing
// without the table or the row.
void MakeOptionTableText(const QdBase_Item& item, const CItemDef* def, int32_t rowKey, std::wstring& out, bool colour,
                         bool noMarker);
