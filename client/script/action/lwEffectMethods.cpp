/*
 * Gives scripts access to a live CEffect. The reading and writing methods first go through
 * LiveEffect, which reports a missing effect under the method's name; they then test the pointer
 * again and skip the write or answer 0 or an empty GUID. IsNil and GetObject bypass that check, so
 * a script can test a value without causing a report.
 */
#include "client/script/action/lwEffectMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "rules/skills/CEffect.h"

namespace {

// The effect, or null after the check group naming the method.
CEffect* LiveEffect(const lwEffect& self, const char* function, int line) {
  // The format takes the function name and the line in this order. Callers pass their own
  // __LINE__, so the report points at the method and not at this helper.
  if (self.Get() == nullptr) actionscript::CheckGroup(function, line, "[%s]-[%d] m_pkEffect == NULL");
  // Null is still returned after the report, so each caller must test the result before using it.
  return self.Get();
}

}  // namespace

namespace lwEffectMethods {

bool IsNil(const lwEffect& self) { return self.IsNil(); }

lua_tinker::Handle<CEffect> GetObject(const lwEffect& self) { return {self.Get()}; }

int32_t GetValue(const lwEffect& self) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetValue", __LINE__);
  return effect != nullptr ? effect->GetValue() : 0;
}

void SetValue(const lwEffect& self, int32_t value) {
  if (CEffect* effect = LiveEffect(self, "lwEffect::SetValue", __LINE__)) effect->SetValue(value);
}

lwGUID GetCaster(const lwEffect& self) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetCaster", __LINE__);
  return effect != nullptr ? lwGUID(effect->GetCaster()) : lwGUID();
}

void SetCaster(const lwEffect& self, lwGUID caster) {
  if (CEffect* effect = LiveEffect(self, "lwEffect::SetCaster", __LINE__)) effect->SetCaster(caster.GetGUID());
}

// The type is narrowed to 16 bits before the lookup, as in the other ability getters.
int32_t GetAbil(const lwEffect& self, int32_t type) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetAbil", __LINE__);
  return effect != nullptr ? effect->GetAbil(static_cast<uint16_t>(type)) : 0;
}

int32_t GetEffectNo(const lwEffect& self) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetEffectNo", __LINE__);
  return effect != nullptr ? effect->GetEffectNo() : 0;
}

int32_t GetEndTime(const lwEffect& self) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetEndTime", __LINE__);
  return effect != nullptr ? effect->GetEndTime() : 0;
}

int32_t GetDurationTime(const lwEffect& self) {
  CEffect* effect = LiveEffect(self, "lwEffect::GetDurationTime", __LINE__);
  return effect != nullptr ? effect->GetDurationTime() : 0;
}

// Calling the class builds a value from a CEffect handle, the same handle type that GetObject
// returns.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwEffect>(L, "Effect")
      .SetCall(&actionscript::ConstructFromHandle<lwEffect, CEffect>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&GetValue>("GetValue")
      .AddFunction<&SetValue>("SetValue")
      .AddFunction<&GetCaster>("GetCaster")
      .AddFunction<&SetCaster>("SetCaster")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&GetEffectNo>("GetEffectNo")
      .AddFunction<&GetEndTime>("GetEndTime")
      .AddFunction<&GetDurationTime>("GetDurationTime");
  return true;
}

}  // namespace lwEffectMethods
