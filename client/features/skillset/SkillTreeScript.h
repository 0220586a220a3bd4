#pragma once
// The skill window's script face of the skill tree: the class "SkillTree"
// with its methods, the learned-skill questions, the two strategy skill
// tabs (packet 190) and the combo list entry points.
#include <cstdint>

struct lua_State;

constexpr uint16_t PT_C_M_REQ_CHANGE_STRATEGY_SKILL = 190;

void RegisterSkillTreeScript(lua_State* L);
// Switches to the tab when it is open and not the current one.
void OnClickStrategySkill(int32_t iTab);
void SwapStrategySkill();
