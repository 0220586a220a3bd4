#pragma once
// The lists of two NPC shops: the emporia shop's goods lines with their buy
// button, and the job-skill shop's type filter and paged learn list.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIShopLists {

void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// One line per goods entry of the open store: icon, name, price, description.
void CallEmporiaShop(lwUIWnd shop);
// Buys the goods of the first line whose select button is checked.
void DoBuyEmporiaShop(lwUIWnd shop);
// Shows every goods entry (view group 1), then fills the type filter.
void CallJobSkillShop(lwUIWnd shop);
// An all-types line, then one line per main job skill that has a name.
void SetFilter_JobSkillShop(lwUIWnd shop);
// Page 0 keeps the page shown; a page past the last shows the last. Without
// flag the script's "OnShopPageView" hears of the page first.
void LearnFilter_JobSkillShop(bool flag, int32_t page);

}  // namespace UIShopLists
