/*
 * Binds the skill-set functions to global names in a Lua state. Functions whose parameters suit
 * the scripts are bound directly; the others go through small wrappers that unpack a window
 * object, drop an argument or take a point by value.
 */
#include "client/features/skillset/SkillSetScripts.h"

#include "client/features/skillset/BasicSkillSets.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/script/LuaClass.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/skills/GetClassLevel.h"

namespace {

void ScriptSkillSetInit(lwUIWnd kWnd) { SkillSetInit(kWnd.GetWnd()); }
bool ScriptCheckUseSkillSetWnd(lwUIWnd kWnd, bool bAll) { return CheckUseSkillSetWnd(kWnd.GetWnd(), bAll); }
// The second argument is accepted so that script calls passing it still fit, but it has no effect.
void ScriptSetQuickInvBasicSkillSet(int32_t iPosition, int32_t) { SetQuickInvBasicSkillSet(iPosition); }
// The window passed in is not used, as GetHelpSkillSetNo finds the help window by its name.
int32_t ScriptGetHelpSkillSetNo(lwUIWnd) { return GetHelpSkillSetNo(); }
void ScriptCallHelpSkillSetToolTip(int32_t iSetNo, lwPoint2 kPoint) { CallHelpSkillSetToolTip(iSetNo, kPoint); }

}  // namespace

// The strings are the names scripts call, so renaming one breaks its callers even though the C++
// still builds.
void RegisterSkillSetScript(lua_State* L) {
  lua_tinker::def(L, "SkillSetInit", &ScriptSkillSetInit);
  lua_tinker::def(L, "SkillSetClose", &SkillSetClose);
  lua_tinker::def(L, "SkillSetSave", &SkillSetSave);
  lua_tinker::def(L, "GetClassLevel", &GetClassLevel);
  lua_tinker::def(L, "ChangeSaveState", &ChangeSaveState);
  lua_tinker::def(L, "ClearBasicSkillSet", &ClearBasicSkillSet);
  lua_tinker::def(L, "SetBasicSkillSet", &SetBasicSkillSet);
  lua_tinker::def(L, "ApplyBasicSkillSetToSkillSet", &ApplyBasicSkillSetToSkillSet);
  lua_tinker::def(L, "CheckUseSkillSetWnd", &ScriptCheckUseSkillSetWnd);
  lua_tinker::def(L, "CheckUseSkillSetNo", &CheckUseSkillSetNo);
  lua_tinker::def(L, "CallHelpBasicSkillSet", &CallHelpBasicSkillSet);
  lua_tinker::def(L, "SetQuickInvBasicSkillSet", &ScriptSetQuickInvBasicSkillSet);
  lua_tinker::def(L, "GetHelpSkillSetNo", &ScriptGetHelpSkillSetNo);
  lua_tinker::def(L, "CallHelpSkillSetToolTip", &ScriptCallHelpSkillSetToolTip);
}
