#pragma once
// The achievement notifier's script functions, called by the layouts of
// its windows.
struct lua_State;

namespace lwAchieveNfyMgr {

void RegisterScript(lua_State* L);

}  // namespace lwAchieveNfyMgr
