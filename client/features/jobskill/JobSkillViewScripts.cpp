/*
 * Binds two job-skill functions into a Lua state under their script names, one directly and one
 * through a wrapper that hands the slot window and the point on unchanged.
 */
#include "client/features/jobskill/JobSkillViewScripts.h"

#include "client/features/jobskill/JobSkillView.h"
#include "client/script/LuaClass.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

void ScriptCallToolTipEnableSubTool(lwUIWnd kWnd, lwPoint2 kPoint) { ShowSubToolToolTip(kWnd, kPoint); }

}  // namespace

void RegisterJobSkillViewScript(lua_State* L) {
  lua_tinker::def(L, "CallJobSkillViewUI", &RefreshJobSkillView);
  lua_tinker::def(L, "CallToolTip_EnableSubTool", &ScriptCallToolTipEnableSubTool);
}
