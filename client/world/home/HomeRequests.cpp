/*
 * Packs each furniture request into a stream that starts with its type and hands it to the
 * client's packet sender. The order of the pushes is the wire layout, so it must not change on
 * this side alone.
 */
#include "client/world/home/HomeRequests.h"

#include "base/text/Stream.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"

namespace homerequests {

// The remainder is taken first, which keeps the result within -270 to 270: 5 turns give 90.
int16_t DegreesOf(int32_t iQuarterTurns) { return static_cast<int16_t>(iQuarterTurns % 4 * 90); }

void SendArrangement(uint16_t usType, const Kt::GUID& kHouse, const SItemPos& kItemPos, const NiPoint3& kAt,
                     int32_t iQuarterTurns, const Kt::GUID& kParentGuid, uint8_t byAttachIndex) {
  Kt::Stream kPacket(usType);
  kPacket.Push(kHouse);
  kPacket.Push(kItemPos);
  kPacket.Push(kAt.x);
  kPacket.Push(kAt.y);
  kPacket.Push(kAt.z);
  kPacket.Push(DegreesOf(iQuarterTurns));
  kPacket.Push(kParentGuid);
  kPacket.Push(byAttachIndex);
  client::SendPacket(kPacket);
}

void SendRemove(const Kt::GUID& kHouse, const SItemPos& kItemPos) {
  Kt::Stream kPacket(kRemove);
  kPacket.Push(kHouse);
  kPacket.Push(kItemPos);
  client::SendPacket(kPacket);
}

void SendUseItem(const SItemPos& kItemPos, const Kt::GUID& kHouse) {
  Kt::Stream kPacket(kUseItem);
  kPacket.Push(kItemPos);
  // The cast keeps the low 32 bits of the server's time.
  kPacket.Push(static_cast<uint32_t>(QdWorldServices::Get().GetServerElapsedMs()));
  kPacket.Push(kHouse);
  client::SendPacket(kPacket);
}

}  // namespace homerequests
