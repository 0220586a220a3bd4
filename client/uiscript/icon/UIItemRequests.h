#pragma once
// The requests of item icons: moves between containers, the guild and pet
// inventories and the quick-slot bar. Each is built and sent at once; the
// inventory changes when the server's item-change notice arrives. A null
// position sends nothing.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

// With the time and the safe's NPC; replacing a worn pet or a worn item of
// the two value slots by a weaker one asks first (text 269).
void SendItemMove(const SItemPos& source, const SItemPos& target);
// Into the first empty slot of the bag kind, with the bag window opened for
// it; a full bag is told (text 3074). True whenever it was called.
bool MoveItemToOwnBag(const SItemPos& source, int32_t bagKind);
// The move asked in a box of the text; its yes adds the time and the safe.
void AskItemMove(int32_t textNo, const SItemPos& source, const SItemPos& target);
// Into, out of or inside the guild inventory; neither flag sends nothing.
void SendGuildInvMove(const SItemPos& source, const SItemPos& target, bool fromGuild, bool toGuild);
// Between the pet's inventory and the player's; an item leaving the
// player's goes only to a pet that is out and ready.
void SendPetItemMove(const SItemPos& first, const SItemPos& second, uint8_t flag);
// A count of the stack at the position moved off by the split calculator
// (14124); none while the auction or the guild inventory is open.
void SendItemSellRequest(const SItemPos& position, int32_t itemNo, const Kt::GUID& guid, int32_t count);
// The actors' item creations (a crafting window splitting a stack) go out
// as that split.
void InstallItemCreationSender();
void SendQuickSlotSet(int32_t slotIndex, const QdQuickInventory::SlotInfo& entry);
// The item use (12422) of the item at the position, with the time.
Kt::Stream ItemUseRequest(const SItemPos& position);
void SendItemUse(const SItemPos& position);
