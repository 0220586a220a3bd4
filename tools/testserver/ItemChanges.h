#pragma once
// The item-change notice (12348) that tells the client what changed in the
// player's inventory: the neutral cause, the player's GUID, the events.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"

namespace testserver {

// The item change that puts an item into an inventory position: a count
// change of the position.
constexpr uint64_t kCountChange = 0x8;

Kt::Stream MakeItemChange(const Kt::GUID& player, const std::vector<QdItemChangeEvent>& events);

// A position as the log writes it: "(3, 20)".
std::string PosText(const SItemPos& pos);

}  // namespace testserver
