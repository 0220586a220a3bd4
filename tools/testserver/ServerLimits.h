#pragma once
// How long the test server waits for a session and how many it holds at
// once. A session must send its first whole packet within the handshake
// time of connecting, and then each packet within the idle time of the
// one before; a silent peer or a frame left half-sent is closed so. The
// idle time is long: a player standing on the map sends nothing. Times are
// read from the road's clock, which a test may replace.
#include <chrono>
#include <cstdint>
#include <functional>

namespace testserver {

struct ServerLimits {
  uint32_t handshakeMs = 5000;
  uint32_t idleMs = 600000;
  uint32_t maxConnections = 300;  // both listeners together
};

// Milliseconds on a monotonic clock.
using RoadClock = std::function<uint64_t()>;

inline uint64_t SteadyMilliseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace testserver
