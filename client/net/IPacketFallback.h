#pragma once
// A feature manager that dispatches packet types of its own: offered every
// type that has no case, in the fallback chain's order. It answers true when
// it took the type; a type it does not take stays unread.
#include <cstdint>

namespace Kt {
class Stream;
}

class IPacketFallback {
 public:
  virtual ~IPacketFallback() = default;
  virtual bool ProcessPacket(uint16_t type, Kt::Stream& packet) = 0;
};
