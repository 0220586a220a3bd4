#pragma once
// The house's visit log a page at a time, with deleting an entry and
// befriending its visitor, the exchange of the visit count for experience,
// and sending a visitor's comment.
#include <cstdint>

struct lua_State;
struct SHouseInfo;

namespace Kt {
class Stream;
}

namespace MyhomeVisitLog {

// Needs a loaded world.
void OpenMyhomeVisitList();
// Asks for the record of the house the player stands in; its answer opens
// the comment window.
bool ReserveMyhomeVisitComment();
// The comment window for the house of the record, its buff list emptied:
// false when the house unit is not in the world or the window lacks a part.
bool OnCallMyhomeVisitComment(const SHouseInfo& kHouse);

// False for a type that is not the visit log's.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace MyhomeVisitLog
