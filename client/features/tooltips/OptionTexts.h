#pragma once
// The compact option lines of item tooltips: a label, a colon and a value
// text (or a whole sentence), the use-limit flags and the sign colours.
#include <cstdint>
#include <string>

#include "base/util/HResult.h"

class CItemDef;
class QdBase_Item;

// S_OK when a sentence replaced out, S_FALSE when a value text was
// appended, E_FAIL for a value of 0, no local player or type 7152.
Kt::HRESULT MakeOptionValueText(const QdBase_Item& item, const CItemDef* def, uint16_t type, int32_t value,
                                std::wstring& out);
// The further option abilities of the definition, one line each.
void MakeExtraAbilText(const QdBase_Item& item, const CItemDef* def, std::wstring& out);
// Text 1548 above 0, 89999 below, 1554 for 0.
const std::wstring& GetSignColorText(float value);
// The names of the set use-limit flags separated by "/".
void MakeLimitFlagsList(uint32_t flags, std::wstring& out);
// The heading and list of the definition's use-limit flags (ability 5009).
void AppendLimitFlagsText(std::wstring& out, const CItemDef* def);
// The label text, the ability's name, ":   " and its value text; false,
// nothing written, when the type has no name. A value text that makes
// nothing leaves the label and name standing.
bool MakeOptionLineText(const CItemDef* def, const QdBase_Item& item, uint16_t type, int32_t value,
                        int32_t labelTextNo, std::wstring& out);
