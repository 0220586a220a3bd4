/*
 * Reads a counted list of events, checking the count against the remaining bytes before reserving
 * memory.
 */
#include "client/net/state/ItemChangeEvents.h"

#include "base/text/Stream.h"

bool ReadItemChangeEvents(Kt::Stream& packet, ItemChangeEventList& events) {
  uint32_t count = 0;
  static const uint64_t kNewEventSize = QdItemChangeEvent().MinWireSize();
  if (!packet.PopCount(count, kNewEventSize)) return false;
  // Events are appended, so entries already in the list stay.
  events.reserve(events.size() + count);
  for (uint32_t i = 0; i < count; ++i) {
    events.emplace_back();
    events.back().ReadFromPacket(packet);
  }
  return true;
}
