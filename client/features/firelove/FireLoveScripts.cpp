/*
 * Lets Lua drive the message queue through free functions that forward to the manager singleton,
 * so a script needs no object to call them on.
 */
#include "client/features/firelove/FireLoveScripts.h"

#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/script/LuaClass.h"

bool Show_FireLoveRemainSMS() { return QdFireLoveSMSMgr::Instance().ShowRemain(); }

void Clear_FireLoveRemainSMS() { QdFireLoveSMSMgr::Instance().Clear(); }

void RegisterFireLoveSMSScript(lua_State* L) {
  lua_tinker::def(L, "Show_FireLoveRemainSMS", &Show_FireLoveRemainSMS);
  lua_tinker::def(L, "Clear_FireLoveRemainSMS", &Clear_FireLoveRemainSMS);
}
