#pragma once
// Warning lines from a text number or a script's text.
#include <cstdint>

#include "client/script/lwWString.h"

struct lua_State;

// The line of the interface text, at level 1.
void AddWarnDataTT(int32_t textNo, int32_t flag);
void AddWarnDataStr(lwWString text, int32_t level, int32_t flag);

namespace UIWarnLines {
void Register(lua_State* L);
}
