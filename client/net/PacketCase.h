#pragma once
// One case of the dispatcher: it reads what it needs behind the packet's
// type and tells whether the packet was applied.
#include <cstdint>

namespace Kt {
class Stream;
}

using PacketCase = bool (*)(uint16_t type, Kt::Stream& packet);
