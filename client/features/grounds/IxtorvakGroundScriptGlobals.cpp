/*
 * Binds the Ixtorvak entry functions to Lua names. A script first opens the window with a ground
 * key and a text, which the manager keeps; entering a mode later checks against that ground and
 * passes that text on.
 */
#include "client/features/grounds/IxtorvakGroundScriptGlobals.h"

#include "client/features/grounds/IxtorvakBless.h"
#include "client/features/grounds/QdIxtorvakGroundEnterUIMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

namespace {

void CallIxtorvakUI(int32_t iGroundKey, const char* pcText) {
  QdIxtorvakGroundEnterUIMgr::Instance().CallUI(iGroundKey, pcText);
}

void EnterIxtorvakDungeon(int32_t iMode) {
  // A refused mode ends here without a script call; where a warning is due, the check has already
  // shown it.
  if (!CanEnterIxtorvakMode(iMode)) return;
  CallScript("OnIxtorvakDungeonEnter", lwWString(QdIxtorvakGroundEnterUIMgr::Instance().GetText()), iMode);
}

void ScriptReqIxtorvakBless(lwGUID kNpc) { ReqIxtorvakBless(kNpc.GetGUID()); }

}  // namespace

void RegisterIxtorvakGroundScript(lua_State* L) {
  lua_tinker::def(L, "CallIxtorvakUI", &CallIxtorvakUI);
  lua_tinker::def(L, "EnterIxtorvakDungeon", &EnterIxtorvakDungeon);
  lua_tinker::def(L, "ReqIxtorvakBless", &ScriptReqIxtorvakBless);
}
