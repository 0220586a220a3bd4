// Messenger event blocks: the first two bytes choose an event code of the
// library's table, the rest is the block the library hands out with it,
// taken by the event handler as the program's window pump does.
#include "fuzz/FuzzTarget.h"
#include "messenger/events/CZREventHandler.h"
#include "messenger/object/ZRCodeTable.h"
#include "platform/messenger/FakeMessenger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SZRCodeTable kCodes = ZREventCodes();
  const SZRCodeEntry& kEntry = kCodes.entries[(data[0] | data[1] << 8) % kCodes.count];
  uint8_t* block = FakeMessenger::Instance().HandOut(FakeMessenger::Bytes(data + 2, data + size));
  CZREventHandler handler;
  handler.ProcessEventMessage(kEntry.code, block);
  return 0;
}
