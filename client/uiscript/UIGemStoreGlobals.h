#pragma once
// The gem store window: its list selection, icons and trade requests. The
// store itself keeps its goods and pages.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIGemStoreGlobals {

void Register(lua_State* L);

bool IsNotEmptyDefGemStore(lwGUID npc, int32_t menu);
// The button's custom data is its list index (from 1); the parent's
// "IMG_SELECT" marks and keeps the selected one. Clicking the selected
// entry again deselects it.
void ClickGemStoreListItem(lwUIWnd button);

}  // namespace UIGemStoreGlobals
