#pragma once
// Whether an inventory item may leave its owner through a trade or a mail.
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class CUnit;

// Reads the item at the position into out; true only for an item that may
// be traded: not the experience card in use nor one that is not yet full,
// not of a kept type, and neither marked untradable nor bound.
bool IsTradableItem(const SItemPos& pos, CUnit* pkUnit, QdBase_Item& out);
