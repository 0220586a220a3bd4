#pragma once
// Ways between the home towns and the player's house: the town list, the
// town map's request, and going home.
#include <cstdint>

struct lua_State;

namespace Kt {
class Stream;
}

namespace HomeTownTravel {

// The go-home answer; false for another type.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace HomeTownTravel
