#pragma once
// The event list of the item-change notifications (types 12348 and 19105).
#include <vector>

#include "rules/items/QdItemChangeEvent.h"

namespace Kt {
class Stream;
}

using ItemChangeEventList = std::vector<QdItemChangeEvent>;

// Pops the count and the events. A count above 0x7FFFFFFF, or one whose
// events cannot fit in the bytes left (a new event's smallest size each),
// reads no event and answers false; each event reads on past a failed
// field (a short packet leaves the later fields at their initial values).
bool ReadItemChangeEvents(Kt::Stream& packet, ItemChangeEventList& events);
