#pragma once
// The minimap's notices from the map server: an alarm ping shown on the big
// map (15751) and a player standing in (15753) or leaving (15755) a
// trigger, which the minimap's team rules read.
#include <cstdint>

namespace Kt {
class Stream;
}

void HandleMiniMapPacket(uint16_t usType, Kt::Stream& kPacket);
