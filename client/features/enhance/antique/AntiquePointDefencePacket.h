#pragma once
// The one receiver of the antique and item exchange answers, the point copy
// machine's notices and the defence answers.
#include <cstdint>

namespace Kt {
class Stream;
}

void RecvAntiquePointDefencePacket(uint16_t usType, Kt::Stream& kPacket);
