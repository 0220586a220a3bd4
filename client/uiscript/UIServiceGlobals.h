#pragma once
// Window-layer globals over services of other parts of the client: movies,
// texture sizes, screen breaks, emoticon fonts, reviving for money, buff
// removal with a confirmation box, the player's flags, and the home-size
// tooltip the house windows call.
#include <cstdint>

#include "client/script/lwPoint2.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

void ShowHomeSizeToolTip();

namespace UIServiceGlobals {

void Register(lua_State* L);

int32_t PlayMovie(const char* id);
lwPoint2 GetImgSizeFromPath(const char* path);
// Both arguments are numbers truncated to integers: a boolean flag reads 0.
bool SendSpendMoneyAction(lua_State* L);
void RemoveBuffEffect(lwUIWnd window);
lwWString ChangeIndexToSysEmoFont(int32_t index);

}  // namespace UIServiceGlobals
