#include "net/core/ExtractPacket.h"

namespace Tesk {

eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_QUORVAT& header,
                       uint32_t bodyLimit) {
  Kt::Stream body;
  const eExtract result = ExtractFrame(chain, body, header, bodyLimit);
  if (result != eExtract::Packet) return result;
  packet.Reset();
  packet.Push(header.Prefix, sizeof(header.Prefix));
  packet.Push(body);
  packet.PosAdjust();
  return result;
}

eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_NoHeader& /*header*/,
                       uint32_t /*bodyLimit*/) {
  packet.Reset();
  const uint64_t buffered = chain.BufferedBytes();
  if (buffered == 0) return eExtract::NeedMore;
  packet.Resize(buffered);
  chain.ReadRecvBytes(packet.Data().data(), buffered, true);
  packet.PosAdjust();
  return eExtract::Packet;
}

}  // namespace Tesk
