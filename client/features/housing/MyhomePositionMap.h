#pragma once
// The apartments' position map: the ten apartments of one town as buttons
// with their owners and states, an arrow on the town's place in the row of
// towns and the chosen apartment blinking; opened from a home's detail
// button or from the town drop-down of the map.
#include <cstdint>

struct lua_State;

namespace MyhomePositionMap {

// House 0 chooses the first apartment shown.
void OpenMyhomePosition(int32_t iTown, int32_t iHouse);

void Register(lua_State* L);

}  // namespace MyhomePositionMap
