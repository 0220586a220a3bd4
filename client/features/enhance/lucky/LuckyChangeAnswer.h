#pragma once
// The server's answer to the lucky change request (17137): its result as a
// message box.
#include <cstdint>

namespace Kt {
class Stream;
}

namespace LuckyChangeAnswer {

// The text of a result; 0 for results that show nothing.
int32_t ResultText(int32_t iResult);
void RecvLuckyChangeAnswer(uint16_t usType, Kt::Stream& kPacket);

}  // namespace LuckyChangeAnswer
