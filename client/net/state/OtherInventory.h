#pragma once
// The inventory shown in another character's information window: one
// program-wide inventory, apart from the player's own.
class QdInventory;

QdInventory& OtherCharacterInventory();
