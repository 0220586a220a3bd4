#pragma once
// What the road answers a session with: packets to send, now or after a
// delay, and sessions to close, carried out by the caller outside the
// road's lock.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "net/core/SESSION_KEY.h"

namespace testserver {

// One packet to send, now or after the delay, or a session to close.
struct Outgoing {
  Tesk::SESSION_KEY key;
  Kt::Stream packet;
  bool close = false;
  uint32_t delayMs = 0;
};
using Outgoings = std::vector<Outgoing>;

}  // namespace testserver
