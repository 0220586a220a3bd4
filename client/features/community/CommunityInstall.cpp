#include "client/features/community/CommunityInstall.h"

#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

namespace {

void CallYesNoMsgBox(lwWString kText, lwGUID kOwner, int32_t iBoxType, int32_t iCustomValue, bool bPositionBound) {
  ShowYesNoMsgBox(kText.GetWString(), kOwner.GetGUID(), iBoxType, iCustomValue, bPositionBound);
}

void RegisterCommunityScripts(lua_State* L) { lua_tinker::def(L, "CallYesNoMsgBox", &CallYesNoMsgBox); }

}  // namespace

void InstallCommunity() { AddScriptRegistration(&RegisterCommunityScripts); }
