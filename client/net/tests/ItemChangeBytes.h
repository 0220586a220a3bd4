#pragma once
// The bytes of item-change events, field by field from their layout: an
// item (GUID, number u32, count u16, state u8, date u32, write flag u8), its
// position (kind, slot) and three bytes; an event (kind u32, flags u64,
// target and second GUID, the item after, the item before, the payload as a
// u32 count and its bytes).
#include <cstdint>

#include "base/text/GUID.h"
#include "testing/Fixture.h"

namespace nettest {

struct ItemBytes {
  Kt::GUID guid;
  uint32_t itemNo = 0;
  uint16_t count = 0;
  uint8_t kind = 0;
  uint8_t slot = 0;
  uint8_t state = 0;
  // Adds an enchant block whose only bit is the time limit.
  bool timeLimited = false;
};

struct EventBytes {
  uint32_t kind = 0;
  uint64_t flags = 0;
  ItemBytes after;
  ItemBytes before;
  vtest::Bytes payload;
  Kt::GUID target;
};

void PutItemWrapper(vtest::Bytes& out, const ItemBytes& item);
void PutItemEvent(vtest::Bytes& out, const EventBytes& event);
// Packet 12348's body: cause, actor, the event count and the events.
vtest::Bytes ItemChangeBody(uint32_t cause, const Kt::GUID& actor, std::initializer_list<EventBytes> events);

}  // namespace nettest
