/*
 * Forwards each script call straight to the one BuffList instance, so scripts and the client share
 * the same list. RegisterBuffScripts binds the four functions under their C++ names, which are the
 * names scripts must use.
 */
#include "client/features/buffs/BuffScripts.h"

#include "client/features/buffs/BuffList.h"
#include "client/script/LuaClass.h"

void SetBuffWnd(lwUIWnd kWindow) { BuffList::Instance().SetBuffWnd(kWindow.GetWnd()); }

void DeleteBuff(int32_t iEffectNo) { BuffList::Instance().DeleteBuff(iEffectNo); }

void UpdateBuffWnd() { BuffList::Instance().UpdateBuffWnd(); }

int32_t GetBuffEffectNo(int32_t iPosition) { return BuffList::Instance().GetBuffEffectNo(iPosition); }

void RegisterBuffScripts(lua_State* L) {
  lua_tinker::def(L, "SetBuffWnd", &SetBuffWnd);
  lua_tinker::def(L, "DeleteBuff", &DeleteBuff);
  lua_tinker::def(L, "UpdateBuffWnd", &UpdateBuffWnd);
  lua_tinker::def(L, "GetBuffEffectNo", &GetBuffEffectNo);
}
