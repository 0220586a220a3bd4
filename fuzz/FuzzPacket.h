#pragma once
// A received packet holding the fuzzer's bytes, read from its start: each
// reader of a packet target gets a fresh one.
#include <cstddef>
#include <cstdint>

#include "base/text/Stream.h"

namespace fuzz {

inline Kt::Stream PacketOf(const uint8_t* data, size_t size) {
  Kt::Stream kPacket;
  kPacket.Push(data, size);
  return kPacket;
}

}  // namespace fuzz
