#pragma once
// The pop-up menus on a chat room's members and on the room list's rooms:
// whispering, inviting, befriending, handing the room over and removing a
// member.
struct lua_State;

namespace MyhomeChatMenus {

void Register(lua_State* L);

}  // namespace MyhomeChatMenus
