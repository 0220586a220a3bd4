// Item packets: an item record, and a whole inventory with and without its
// items, each read from the same bytes and written back when it read.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kt::Stream kItemPacket = fuzz::PacketOf(data, size);
  QdBase_Item kItem;
  if (kItem.ReadFromPacket(kItemPacket)) {
    Kt::Stream kOut;
    kItem.WriteToPacket(kOut);
  }
  for (uint16_t uiFlags : {uint16_t{0}, QdInventory::kWithoutItems}) {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdInventory kInventory;
    if (kInventory.ReadFromPacket(kPacket, uiFlags)) {
      Kt::Stream kOut;
      kInventory.WriteToPacket(kOut, uiFlags);
    }
  }
  return 0;
}
