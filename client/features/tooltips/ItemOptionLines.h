#pragma once
// An item's option lines as the enhancement windows list them: the
// abilities each of its four soul option sets gives, and the text of one
// line.
#include <cstdint>
#include <string>
#include <vector>

class CItemDef;
class QdBase_Item;

struct SItemOptionLine {
  int32_t equipSlot = 0;
  int32_t grade = 0;
  uint16_t abilType = 0;
  int32_t value = 0;
  // Which of the four option sets, 0 to 3.
  int32_t slot = 0;
};
using CONT_ITEM_OPTION_LINE = std::vector<SItemOptionLine>;

// Appends the lines of the item's soul option sets, in set order; nothing
// without the item's definition.
void CollectItemOptions(const QdBase_Item& kItem, CONT_ITEM_OPTION_LINE& kOut);
// The option ability's name; false when it has none.
bool GetOptionNameText(uint16_t usType, std::wstring& kOut);
// The value text of an option ability; false when it makes none.
bool GetOptionValueText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iValue,
                        std::wstring& kOut);
// The ability's name and the line's value text.
std::wstring GetOptionLineText(const QdBase_Item& kItem, const CItemDef* pkDef, const SItemOptionLine& kLine);
