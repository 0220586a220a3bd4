#pragma once
// The town map: a town's plan with a button per plot showing whose house
// stands there (the player's own, in auction, closed or open to the
// player), the chosen plot's owner and address, and the town drop-down.
// The house list of the map kind opens it, at the picked house when one was
// picked.
#include <cstdint>

struct lua_State;

namespace Kt {
class GUID;
}

namespace HomeTownMap {

// House 0 chooses the first house shown.
void OpenTownMap(int32_t iTown, int32_t iHouse);
// Town 1, or the picked house's town and house.
void OnTownMapList();
void SetPickedHouse(const Kt::GUID& kHouse);

void Register(lua_State* L);

}  // namespace HomeTownMap
