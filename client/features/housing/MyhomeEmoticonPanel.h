#pragma once
// The chat room's emoticon panel: the emoticons of the first group, one a
// cell; a chosen cell goes to the room's script.
struct lua_State;

namespace MyhomeEmoticonPanel {

// Closes the open panel, or opens it filled.
void CallMyhomeEmoticonUI();

void Register(lua_State* L);

}  // namespace MyhomeEmoticonPanel
