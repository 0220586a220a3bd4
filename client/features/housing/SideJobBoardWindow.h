#pragma once
// The side-job board: a paged list of the side jobs the houses of the home
// towns offer, dearest first, with its town and type drop-downs, and the
// way to a listed house.
struct lua_State;

namespace SideJobBoardWindow {

// Opens the board (or takes the open one) with its filters shown at all
// towns and all types, and fills it.
void OpenSideJobBoard();

void Register(lua_State* L);

}  // namespace SideJobBoardWindow
