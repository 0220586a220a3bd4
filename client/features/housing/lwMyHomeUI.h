#pragma once
// The native side of the home towns' windows: their packets and script
// functions.
#include <cstdint>

struct lua_State;

namespace Kt {
class Stream;
}

namespace lwMyHomeUI {

void Register(lua_State* L);
// False for a type the module does not take, so the next handler gets it.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

}  // namespace lwMyHomeUI
