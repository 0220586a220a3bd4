#pragma once
// The visit history of the player's house: its request, the newest visits
// in the history window's slots, selecting one, forgetting it or asking it
// as a friend.
struct lua_State;

namespace HomeVisitWindows {

// Opens the history window (or takes the open one) and fills it from the
// kept visits.
void OpenVisitHistory();

void Register(lua_State* L);

}  // namespace HomeVisitWindows
