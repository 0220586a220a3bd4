#pragma once
// The script side of the apartment buildings' name boards: asking for the
// owners of the map's apartments, putting them on the boards, and one name
// tag set by hand.
struct lua_State;

namespace MyhomeBoardNames {

// On a map with apartment buildings: every tag gets its owner's name.
void SetBuildNameBoard();

void Register(lua_State* L);

}  // namespace MyhomeBoardNames
