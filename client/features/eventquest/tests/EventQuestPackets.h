#pragma once
// Received packets of the event quest tests, from hand-written bytes, and
// the dispatcher's table, made once per program.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/net/HandlePacket.h"
#include "testing/Fixture.h"

// The read position stands behind the type, as the network leaves it.
inline Kt::Stream EventQuestPacket(uint16_t usType, const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket(usType);
  kPacket.Push(kBytes.data(), kBytes.size());
  uint16_t usRead = 0;
  kPacket.Pop(usRead);
  return kPacket;
}

inline bool DispatchReady() {
  static const bool s_bDispatchReady = InitPacketDispatch();
  return s_bDispatchReady;
}
