/*
 * Gives scripts read access to effect definitions, found by number through ActionEffectDef or
 * built from a handle. Getters answer 0 when the value holds no definition, so a script needs
 * IsNil to tell that from a real 0.
 */
#include "client/script/action/lwEffectDefMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/world/actions/ActionDefs.h"
#include "rules/skills/CEffectDef.h"

namespace lwEffectDefMethods {

lwEffectDef GetEffectDefByNo(int32_t effectNo) { return lwEffectDef(ActionEffectDef(effectNo)); }

// Returns the value itself. The global lookup has another C++ name so that each address taken
// below means exactly one function.
lwEffectDef GetEffectDef(const lwEffectDef& self) { return self; }

int32_t GetAbil(const lwEffectDef& self, int32_t type) {
  return self.Get() != nullptr ? self.Get()->GetAbil(static_cast<uint16_t>(type)) : 0;
}

int32_t GetDurationTime(const lwEffectDef& self) {
  return self.Get() != nullptr ? self.Get()->GetDurationTime() : 0;
}

bool IsNil(const lwEffectDef& self) { return self.IsNil(); }

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetEffectDef", &GetEffectDefByNo);
  lua_tinker::ClassChain<lwEffectDef>(L, "EffectDef")
      .SetCall(&actionscript::ConstructFromHandle<lwEffectDef, const CEffectDef>)
      .AddFunction<&GetEffectDef>("GetEffectDef")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&GetDurationTime>("GetDurationTime")
      .AddFunction<&IsNil>("IsNil");
  return true;
}

}  // namespace lwEffectDefMethods
