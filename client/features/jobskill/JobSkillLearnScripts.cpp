/*
 * Binds two Lua function names to the C++ functions behind them, so a script call runs those
 * functions directly.
 */
#include "client/features/jobskill/JobSkillLearnScripts.h"

#include "client/features/jobskill/JobSkillLearn.h"
#include "client/script/LuaClass.h"

void RegisterJobSkillLearnScript(lua_State* L) { lua_tinker::def(L, "CallJobSkillLearnUI", &FillJobSkillLearnWindow); }

void RegisterJobSkillNfyScript(lua_State* L) { lua_tinker::def(L, "JSNfySaveIdx_UpdateUI", &ShowNextNotifySaveIdx); }
