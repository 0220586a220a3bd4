#pragma once
// The chat windows laid out by the player's preset: where they stand, what
// they may do and which chat they filter.
#include <cstdint>

#include "client/uiscript/QdUIScriptServices.h"

struct lua_State;

namespace UIChatWindowGlobals {

void Register(lua_State* L);

// Places "ChatOut", "SysChatOut" and "ChatBar" for the preset, enables the
// controls the preset allows, and hands the chosen filter and the mode to
// the chat scripts.
void CallChatWindow(int32_t mode);

// Where preset 0 to 3 puts the chat in the 1024 x 768 layout; preset 0's
// for any other number.
UIRect ChatPresetRect(int32_t preset);

}  // namespace UIChatWindowGlobals
