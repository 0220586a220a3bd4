#pragma once
// The element option section of an item tooltip: one line per element
// option of the definition, in a fixed display order, closed by text 1554.
// While an item is compared with the one worn in its slot, each line marks
// how its value stands against the worn item's.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/features/tooltips/QdOptionValueText.h"

class CItemDef;
class QdBase_Item;

// The 56 element option types in display order; a list that already holds
// types is left as it is.
void FillOptionTypeOrder(std::vector<uint16_t>& order);
// The value of each element option of the definition, by type, and with
// withText its line.
void CollectOptionTexts(const QdBase_Item& item, const CItemDef& def, std::map<uint16_t, QdOptionValueText>& lines,
                        bool withText);
// " (better by ...)", " (worse by ...)" or " (the same)", the first two
// after their colour switch.
void AppendCompareSuffix(const QdOptionValueText& record, int32_t otherValue, std::wstring& out);
// Empty without a definition, and while comparing without the player or
// the player's inventory.
std::wstring MakeOptionText(const QdBase_Item& item, const CItemDef* def);
