// Received packets as the main thread applies them: the 16-bit type, then
// the body, handed to HandlePacket with every case group registered and no
// port installed, so each case reads what it reads before it asks a port.
#include "client/net/HandlePacket.h"
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool bReady = InitPacketDispatch();
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  uint16_t usType = 0;
  if (!bReady || !kPacket.Pop(usType)) return 0;
  HandlePacket(usType, kPacket);
  return 0;
}
