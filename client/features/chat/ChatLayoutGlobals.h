#pragma once
// The script globals through which the chat scripts' presets lay the chat
// windows out: "LayoutChatWindows" (x, y, width, height, move) and
// "GetChatStation" (the screen the chat serves, which picks the preset).
struct lua_State;

void RegisterChatLayoutGlobals(lua_State* L);
