// Messenger event blocks: the first two bytes choose an event code of the
// library's table, the rest is the block that came with it, read into that
// event as the library's event pump does.
#include "fuzz/FuzzTarget.h"
#include "messenger/object/ZRCodeTable.h"
#include "messenger/object/ZREventFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SZRCodeTable kCodes = ZREventCodes();
  const SZRCodeEntry& kEntry = kCodes.entries[(data[0] | data[1] << 8) % kCodes.count];
  DecodeEventByCode(kEntry.code, data + 2, size - 2);
  return 0;
}
