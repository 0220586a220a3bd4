/*
 * Handles the two header kinds the generic template does not fit: one carries packet bytes in its
 * header, the other announces no length.
 */
#include "net/core/ExtractPacket.h"

#include <cstring>

namespace Tesk {

eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_QUORVAT& header,
                       uint32_t bodyLimit) {
  const eExtract result = ExtractFrame(chain, packet, header, bodyLimit, sizeof(header.Prefix));
  // The lead reserved this room, so even an empty body leaves 4 bytes to write into.
  if (result == eExtract::Packet) std::memcpy(packet.Data().data(), header.Prefix, sizeof(header.Prefix));
  return result;
}

eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_NoHeader& /*header*/,
                       uint32_t /*bodyLimit*/) {
  packet.Reset();
  const uint64_t buffered = chain.BufferedBytes();
  // DeliverPackets asks again after each packet; the drained chain ends its loop here.
  if (buffered == 0) return eExtract::NeedMore;
  packet.Reserve(buffered);
  chain.AppendRecvBytes(packet.Data(), buffered);
  packet.PosAdjust();
  return eExtract::Packet;
}

}  // namespace Tesk
