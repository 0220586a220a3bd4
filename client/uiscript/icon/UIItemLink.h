#pragma once
// An item named into the focused edit box as a coloured link that carries
// the item's position, as the chat sends it.
#include "rules/items/SItemPos.h"

class QdBase_Item;

// Nothing without a focused edit, a definition or room for the link.
void InsertItemLink(const QdBase_Item& item, const SItemPos& position);
