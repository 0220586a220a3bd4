// The table packet: the tables a server sends, read into a table manager.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/tables/CTableDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  CTableDataManager kManager;
  kManager.DataFromPacket(kPacket);
  return 0;
}
