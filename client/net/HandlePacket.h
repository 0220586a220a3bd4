#pragma once
// The one function through which the client applies a packet a game server
// sent: called on the main thread with the packet's read position behind
// its 16-bit type. True when the type was handled; false sends the caller to
// its script fallback, with the read position back behind the type.
#include <cstdint>

namespace Kt {
class Stream;
}

bool HandlePacket(uint16_t type, Kt::Stream& packet);

// Start-up: registers every case group into the program's dispatcher and
// freezes its routing table. False is a start-up error (a type registered
// twice).
bool InitPacketDispatch();
