#pragma once
// What the player sees and hears of one item change: chat lines of gained,
// lost, used and equipped items, the item-gain window, the use sounds and
// cool time, help triggers and the quick-inventory refresh. The inventory
// itself has been changed already.
#include <cstdint>

class QdBase_Item;

namespace Kt {
class GUID;
}

// Message kinds: 21 gained or lost, 22 used, 25 worn, 26 equipped, 27 taken
// off; 0 leaves the message to the cause. Nothing is told unless isMine.
void ModifyItem(int32_t cause, const Kt::GUID& actor, int32_t messageKind, const QdBase_Item& item,
                int32_t difference, bool isMine);
