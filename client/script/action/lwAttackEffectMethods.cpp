/*
 * Lets scripts read one attack-effect record through null-checked getters that are bound to the
 * "AttackEffect" class by RegisterWrapper. The text getters return pointers into the record's own
 * strings, so a result is good only while the record lives unchanged.
 */
#include "client/script/action/lwAttackEffectMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/values/QdAttackEffect.h"

namespace lwAttackEffectMethods {

bool IsNil(const lwAttackEffect& self) { return self.IsNil(); }

const char* GetActionID(const lwAttackEffect& self) {
  return self.Get() != nullptr ? self.Get()->kActionID.c_str() : nullptr;
}

const char* GetNodeName(const lwAttackEffect& self) {
  return self.Get() != nullptr ? self.Get()->kNodeName.c_str() : nullptr;
}

const char* GetEffectName(const lwAttackEffect& self) {
  return self.Get() != nullptr ? self.Get()->kEffectName.c_str() : nullptr;
}

// The fallback is 1 rather than 0, so multiplying by it changes nothing.
float GetScale(const lwAttackEffect& self) { return self.Get() != nullptr ? self.Get()->fScale : 1.0f; }

bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwAttackEffect>(L, "AttackEffect")
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetActionID>("GetActionID")
      .AddFunction<&GetNodeName>("GetNodeName")
      .AddFunction<&GetEffectName>("GetEffectName")
      .AddFunction<&GetScale>("GetScale");
  return true;
}

}  // namespace lwAttackEffectMethods
