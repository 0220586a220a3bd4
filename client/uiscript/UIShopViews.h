#pragma once
// The NPC shop's goods views: the open store filtered by goods group and
// class mask, the bag tab that goes with the group, and the job-skill
// shop's type filter.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIShopViews {

void Register(lua_State* L);

// Group 4 shows the consumables tab, 5 the cash tab (the view group then
// becomes 3); every other group the equipment tab.
void ChangeShopViewGroup(int32_t group);
// The class mask as decimal text; false without an open store.
bool ChangeShopViewSubOrder(const char* mask);
// The line's 4-byte custom data is the goods group (0: all); false without
// an open store.
bool SelectFilter_JobSkillShop(lwUIWnd line);

}  // namespace UIShopViews
