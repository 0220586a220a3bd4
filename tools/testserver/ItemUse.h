#pragma once
// What the modules that answer an item use (12422) share: reading its body
// and taking a used-up item away.
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

// The item's position and the client's server time, which no module
// checks; false when the body does not read whole.
bool ReadItemUse(Kt::Stream& body, SItemPos& place);

// Empties the place the used item held and tells the client with the item
// change that takes it away.
void TakeUsedItem(PlayerBags& bags, WorldStep& step, const SItemPos& place, const QdBase_Item& before);

}  // namespace testserver
