#pragma once
// The emotion answers of the map server: a refused request's message box
// (19012), and the emotion or balloon another character performs (19013).
#include <cstdint>

namespace Kt {
class Stream;
}

void RecvEmotiPacket(uint16_t type, Kt::Stream& packet);
