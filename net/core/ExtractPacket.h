#pragma once
// Cuts the next complete frame off the front of a receive chain: the header
// goes into the header argument, the body into the packet stream. Nothing is
// consumed unless a whole frame is buffered.
#include <cstddef>
#include <cstdint>

#include "base/text/Stream.h"
#include "net/core/CRecvChain.h"
#include "net/core/tagCorePacketHeader_NoHeader.h"
#include "net/core/tagCorePacketHeader_QUORVAT.h"

namespace Tesk {

enum class eExtract {
  NeedMore,  // no complete frame buffered
  Packet,    // one frame cut out
  BadFrame,  // the header holds no sound length: the connection must end
};

// Header kinds with a length field: the frame is the header and the body
// length it announces. bodyLimit caps the kinds whose field reaches 4 GiB.
// The body lands after lead bytes the caller fills.
template <class H>
eExtract ExtractFrame(CRecvChain& chain, Kt::Stream& packet, H& header, uint32_t bodyLimit, size_t lead = 0) {
  if (!chain.ReadRecvBytes(&header, H::kSize, false)) return eExtract::NeedMore;
  uint32_t body = 0;
  if (!header.RecvBodySize(bodyLimit, body)) return eExtract::BadFrame;
  if (chain.BufferedBytes() < uint64_t{H::kSize} + body) return eExtract::NeedMore;
  packet.Reset();
  chain.ReadRecvBytes(&header, H::kSize, true);
  if (lead + body > 0) {
    packet.Reserve(lead + body);
    packet.Resize(lead);
    chain.AppendRecvBytes(packet.Data(), body);
    packet.PosAdjust();
  }
  return eExtract::Packet;
}

template <class H>
eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, H& header, uint32_t bodyLimit) {
  return ExtractFrame(chain, packet, header, bodyLimit);
}

// The packet is delivered as the sender handed it over: the 4 bytes carried
// in the header, then the body.
eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_QUORVAT& header,
                       uint32_t bodyLimit);

// Everything buffered is one frame.
eExtract ExtractPacket(CRecvChain& chain, Kt::Stream& packet, tagCorePacketHeader_NoHeader& header,
                       uint32_t bodyLimit);

}  // namespace Tesk
