// Script packets: a received packet read by a script through the "Packet"
// class's pops: the first byte gives how many pops follow, the next bytes
// which pops (and the byte count of the counted ones), the rest is the
// packet.
#include <algorithm>

#include "base/text/Stream.h"
#include "client/script/lwByteBlock.h"
#include "client/script/lwDateTime.h"
#include "client/script/lwGUID.h"
#include "client/script/lwInt64.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"
#include "fuzz/FuzzTarget.h"

namespace {

void PopStep(lwPacket& kPacket, uint8_t step) {
  const uint32_t uiBytes = 1u << (step >> 4);
  switch (step & 0x0F) {
    case 0: kPacket.PopChar(); break;
    case 1: kPacket.PopByte(); break;
    case 2: kPacket.PopBool(); break;
    case 3: kPacket.PopShort(); break;
    case 4: kPacket.PopWord(); break;
    case 5: kPacket.PopInt(); break;
    case 6: kPacket.PopUInt(); break;
    case 7: kPacket.PopFloat(); break;
    case 8: kPacket.PopString(); break;
    case 9: kPacket.PopWString(); break;
    case 10: kPacket.PopWStringBuffer(uiBytes); break;
    case 11: kPacket.PopArray(uiBytes); break;
    case 12: kPacket.PopMemoryAddr(uiBytes); break;
    case 13: kPacket.PopGuid(); break;
    case 14: kPacket.PopInt64(); break;
    default:
      kPacket.PopPoint3();
      kPacket.PopDateTime();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t steps = std::min<size_t>(data[0] % 32, size - 1);
  auto* pkStream = new Kt::Stream;
  pkStream->Push(data + 1 + steps, size - 1 - steps);
  lwPacket kPacket(pkStream, true);
  for (size_t i = 0; i < steps; ++i) PopStep(kPacket, data[1 + i]);
  return 0;
}
