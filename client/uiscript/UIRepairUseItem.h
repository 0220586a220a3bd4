#pragma once
// The repair window opened by a repair item: the item becomes its
// material, and the window keeps what the item repairs.
class QdBase_Item;

namespace UIRepairUseItem {

// Opens "SFRM_REPAIR_USE_ITEM": the window's custom data holds the item
// definition's abilities 5020 and 5023 (two 32-bit values), its material
// icon the item's number and GUID. Nothing without the window, its icon or
// the item's definition.
void CallRepairUseItemWnd(const QdBase_Item& item);

}  // namespace UIRepairUseItem
