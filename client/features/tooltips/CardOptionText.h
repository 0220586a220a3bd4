#pragma once
// The options an inserted card gives an item, from the card's option row,
// and the skill the item links to.
#include <cstdint>
#include <string>

class CItemDef;
class QdBase_Item;

// Nothing without the option table; a row missing from it leaves only the
// skill link. header puts the option heading before the first line, or
// hands it to the skill link when no option was shown. The lines of an
// infoItem whose cards have expired are marked inactive.
void MakeCardOptionText(const QdBase_Item& cardItem, const CItemDef* def, int32_t rowKey, std::wstring& out,
                        bool header, const QdBase_Item* infoItem = nullptr);
