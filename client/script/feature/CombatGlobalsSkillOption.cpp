/*
 * Reads and writes a skill's option for scripts with raw Lua functions, since the value to set may
 * be a boolean or a number.
 */
#include "client/script/feature/CombatGlobals.h"

#include <lua.hpp>

#include "client/script/LuaConvert.h"
#include "client/script/lwBase.h"
#include "client/world/skill/QdSkillOptionMan.h"

int CombatGlobals::SetSkillOption(lua_State* L) {
  // The type is tested before reading: true becomes 1, while the number 5 is handed on as 5.
  const int32_t iValue = lua_isboolean(L, 2) ? (lua_toboolean(L, 2) ? 1 : 0) : lua_tinker::ReadInt(L, 2);
  QdSkillOptionMan::SetSkillOption(static_cast<int32_t>(lua_tinker::ReadUInt(L, 1)), iValue);
  return 0;
}

int CombatGlobals::GetSkillOption(lua_State* L) {
  lua_pushboolean(L, QdSkillOptionMan::GetSkillOption(static_cast<int32_t>(lua_tinker::ReadUInt(L, 1))) != 0);
  return 1;
}

void CombatGlobals::InstallSkillOptions() {
  lwBase::SetBody("SetSkillOption", &SetSkillOption);
  lwBase::SetBody("GetSkillOption", &GetSkillOption);
}
