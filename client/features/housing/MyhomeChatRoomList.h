#pragma once
// The house chat room list a page at a time, entering a room from it (with
// the password box for a private room), and the window that makes a room
// or changes the shown one.
struct lua_State;

namespace MyhomeChatRoomList {

// Opens the list (or takes the open one) and fills its page and strip.
void OpenMyhomeChatRoomList();

void Register(lua_State* L);

}  // namespace MyhomeChatRoomList
