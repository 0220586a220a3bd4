#pragma once
// The element option section of an item tooltip: one line per element
// option of the definition, in a fixed display order, closed by text 1554.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CItemDef;
class QdBase_Item;

// The 56 element option types in display order; a list that already holds
// types is left as it is.
void FillOptionTypeOrder(std::vector<uint16_t>& order);
// The line of each element option of the definition, by type.
void CollectOptionTexts(const QdBase_Item& item, const CItemDef& def, std::map<uint16_t, std::wstring>& lines);
// Empty without a definition.
std::wstring MakeOptionText(const QdBase_Item& item, const CItemDef* def);
