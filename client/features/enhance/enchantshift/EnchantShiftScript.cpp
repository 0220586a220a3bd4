#include "client/features/enhance/enchantshift/EnchantShiftScript.h"

#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/RuntimeGlobals.h"

namespace EnchantShiftScript {
namespace {

// The window's layout calls it on every tick while it is open.
void UpdateEnchantShift() { QdEnchantShiftMgr::Instance().Tick(RuntimeGlobals::GetAccumTime()); }

}  // namespace

void RegisterScript(lua_State* L) { lua_tinker::def(L, "UpdateEnchantShift", &UpdateEnchantShift); }

}  // namespace EnchantShiftScript
