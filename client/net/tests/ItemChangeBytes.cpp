/*
 * Writes the body of an item-change packet for tests by nesting three writers: the body holds its
 * events, and each event holds two items and a payload. Everything is appended to one byte buffer,
 * so the order of the calls is the wire order.
 */
#include "client/net/tests/ItemChangeBytes.h"

#include "client/net/tests/DispatchTestSupport.h"

namespace nettest {

void PutItemWrapper(vtest::Bytes& out, const ItemBytes& item) {
  PutGuid(out, item.guid);
  vtest::PutU32(out, item.itemNo);
  vtest::PutU16(out, item.count);
  out.push_back(item.state);
  vtest::PutU32(out, 0);
  out.push_back(item.timeLimited ? 0x01 : 0x00);
  // The write flag and the block go together: a plain item takes 33 bytes, a time-limited one 65,
  // with bit 0 of byte 12 set in the block.
  if (item.timeLimited) {
    vtest::Bytes enchant(32, 0);
    enchant[12] = 0x01;
    out.insert(out.end(), enchant.begin(), enchant.end());
  }
  out.push_back(item.kind);
  out.push_back(item.slot);
  out.insert(out.end(), 3, 0);
}

void PutItemEvent(vtest::Bytes& out, const EventBytes& event) {
  vtest::PutU32(out, event.kind);
  vtest::PutU64(out, event.flags);
  PutGuid(out, event.target);
  PutGuid(out, Kt::GUID());
  // The item after the change precedes the one before it.
  PutItemWrapper(out, event.after);
  PutItemWrapper(out, event.before);
  vtest::PutU32(out, static_cast<uint32_t>(event.payload.size()));
  out.insert(out.end(), event.payload.begin(), event.payload.end());
}

vtest::Bytes ItemChangeBody(uint32_t cause, const Kt::GUID& actor, std::initializer_list<EventBytes> events) {
  vtest::Bytes body;
  vtest::PutU32(body, cause);
  PutGuid(body, actor);
  vtest::PutU32(body, static_cast<uint32_t>(events.size()));
  for (const EventBytes& event : events) PutItemEvent(body, event);
  return body;
}

}  // namespace nettest
