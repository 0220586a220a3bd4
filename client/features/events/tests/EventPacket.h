#pragma once
// A packet body of hand-written hex bytes.
#include <string>

#include "base/text/Stream.h"
#include "testing/Fixture.h"

namespace eventtest {

inline Kt::Stream Packet(const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket;
  if (!kBytes.empty()) kPacket.Push(kBytes.data(), kBytes.size());
  return kPacket;
}

}  // namespace eventtest
