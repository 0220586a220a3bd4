#pragma once
// Item moves that would take extra inventory slots away. The worn pet (in
// the pet slot 7, 26) and the worn items of the slots (7, 10) and (7, 30)
// open extra rows by their ability 12110 (the pet's through its class);
// moving one out for one of lower value first asks the player.
#include <cstdint>

#include "rules/items/QdBase_Item.h"

struct SItemPos;

namespace Kt {
class Stream;
}

namespace UIExtendSlotMoves {

// Ability 12110 of the pet's class definition; 0 without pet information
// or definition.
int32_t PetExtendValue(const QdBase_Item& pet);
// Ability 12110 of the item's definition; 0 without one.
int32_t ItemExtendValue(const QdBase_Item& item);

// The worn pet the move between the two positions would replace by one of
// lower value; the empty item when the move leaves the pet slot alone or
// loses nothing, and without the player's unit or inventory.
QdBase_Item GetLosingExtendPet(const SItemPos& a, const SItemPos& b);
// The same for the worn items of the two value slots.
QdBase_Item GetLosingExtendItem(const SItemPos& a, const SItemPos& b);

// For a pet or an item that still counts (its use time not over, its value
// above 0): the tooltip closes and a yes/no box (text 269, type 27) holds
// the move for its yes; true. False, and nothing shown, otherwise.
bool ConfirmPetExtendSlotMove(const QdBase_Item& pet, const Kt::Stream& packet);
bool ConfirmItemExtendSlotMove(const QdBase_Item& item, const Kt::Stream& packet);

}  // namespace UIExtendSlotMoves
