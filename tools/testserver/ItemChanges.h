#pragma once
// The item-change notice (12348) that tells the client what changed in the
// player's inventory: the neutral cause, the player's GUID, the events.
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdItemChangeEvent.h"

namespace testserver {

Kt::Stream MakeItemChange(const Kt::GUID& player, const std::vector<QdItemChangeEvent>& events);

}  // namespace testserver
