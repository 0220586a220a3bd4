#pragma once
// The house's visit log a page at a time, with deleting an entry and
// befriending its visitor, the exchange of the visit count for experience,
// and sending a visitor's comment.
#include <cstdint>

struct lua_State;

namespace Kt {
class Stream;
}

namespace MyhomeVisitLog {

// Needs a loaded world.
void OpenMyhomeVisitList();

// False for a type that is not the visit log's.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace MyhomeVisitLog
