#pragma once
// The texts of an option line as the enhancement windows list them.
#include <cstdint>
#include <string>

class CItemDef;
class QdBase_Item;
struct SOptionSlotAbil;

// The option ability's name; false when it has none.
bool GetOptionNameText(uint16_t usType, std::wstring& kOut);
// The value text of an option ability; false when it makes none.
bool GetOptionValueText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iValue,
                        std::wstring& kOut);
// The ability's name and the record's value text.
std::wstring GetOptionLineText(const QdBase_Item& kItem, const CItemDef* pkDef, const SOptionSlotAbil& kLine);
