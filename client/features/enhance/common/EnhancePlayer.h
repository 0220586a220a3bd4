#pragma once
// What the enhancement windows read of the game: the local player's
// inventory, item definitions, the items at inventory positions and item
// names.
#include <cstdint>
#include <string>

class CItemDef;
class QdBase_Item;
class QdInventory;
struct SItemPos;

namespace EnhancePlayer {

// Null without the player's unit or its inventory.
QdInventory* Inventory();
const CItemDef* ItemDef(int32_t iItemNo);
// A non-empty item at the position.
bool ItemAt(const QdInventory& kInventory, const SItemPos& kPosition, QdBase_Item& kItem);
// The definition string of the definition's name; empty when the item or
// its name is unknown.
std::wstring ItemName(int32_t iItemNo);

}  // namespace EnhancePlayer
