/*
 * Puts status effects on pilots and takes them off for scripts, which name pilots by GUID. Each
 * adding or removing call first turns the GUID into a pilot through the current pilot registry,
 * then needs both a manager and a pilot before it acts. Both ways of adding remove the same effect
 * number first, so the order of those two calls matters.
 */
#include "client/script/action/lwStatusEffectManMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/IStatusEffectMan.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"

namespace {

// Null stands both for no current registry and for a GUID without a pilot, so callers need a
// single test.
IActionPilot* StatusEffectPilot(const lwGUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr ? registry->FindPilot(guid.GetGUID()) : nullptr;
}

}  // namespace

namespace lwStatusEffectManMethods {

lwStatusEffectMan GetStatusEffectMan() { return lwStatusEffectMan(IStatusEffectMan::GetCurrent()); }

bool IsNil(const lwStatusEffectMan& self) { return self.IsNil(); }

// The handle wraps the raw manager pointer, which is null when the value is over no manager.
lua_tinker::Handle<IStatusEffectMan> GetObject(const lwStatusEffectMan& self) { return {self.Get()}; }

void AddStatusEffect(const lwStatusEffectMan& self, lwGUID pilot, lwGUID caster, int32_t actionInstanceID,
                     int32_t effectNo, int32_t value) {
  // Written before the checks, so a call that goes on to do nothing still leaves its line in the
  // debug output.
  client::OutputDebug("lwStatusEffectMan::AddStatusEffect PilotGUID : %s EffectID : %d Value : %d\n",
                      pilot.GetString().c_str(), effectNo, value);
  IActionPilot* target = StatusEffectPilot(pilot);
  if (self.Get() == nullptr || target == nullptr) return;
  // Must come before the add: the other way round it would take off the effect just put on.
  self.Get()->RemoveStatusEffect(*target, effectNo);
  // The target is passed by reference and so had to be tested above. The caster goes as a pointer
  // and may be null, so an effect whose caster has no pilot is still added.
  self.Get()->AddStatusEffect(*target, StatusEffectPilot(caster), actionInstanceID, effectNo, value);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  // The registry needs no null test here: a target was found through it above, so there is a
  // current one. The notice is shown for the local player's own pilot and nobody else's.
  if (registry->IsMyPlayer(pilot.GetGUID())) self.Get()->ShowPlayerEffectNotice(effectNo);
}

void RemoveStatusEffect(const lwStatusEffectMan& self, lwGUID pilot, int32_t effectNo) {
  IActionPilot* target = StatusEffectPilot(pilot);
  if (self.Get() != nullptr && target != nullptr) self.Get()->RemoveStatusEffect(*target, effectNo);
}

int32_t AddStatusEffectToActor(const lwStatusEffectMan& self, lwGUID pilot, const char* name, int32_t effectNo,
                               int32_t scriptParam, int32_t value) {
  IActionPilot* target = StatusEffectPilot(pilot);
  // The name is tested as well, since it comes from the script and may be nil. The answer of -1
  // can be handed to RemoveStatusEffectFromActor2 without harm, as that function ignores negative
  // keys.
  if (self.Get() == nullptr || target == nullptr || name == nullptr) return -1;
  self.Get()->RemoveStatusEffectFromActor(*target, effectNo);
  return self.Get()->AddStatusEffectToActor(*target, name, effectNo, scriptParam, value);
}

void RemoveStatusEffectFromActor(const lwStatusEffectMan& self, lwGUID pilot, int32_t effectNo) {
  IActionPilot* target = StatusEffectPilot(pilot);
  if (self.Get() != nullptr && target != nullptr) self.Get()->RemoveStatusEffectFromActor(*target, effectNo);
}

void RemoveStatusEffectFromActor2(const lwStatusEffectMan& self, lwGUID pilot, int32_t key) {
  IActionPilot* target = StatusEffectPilot(pilot);
  if (self.Get() != nullptr && target != nullptr && key >= 0) self.Get()->RemoveStatusEffectFromActor2(*target, key);
}

void RemoveAllStatusEffect(const lwStatusEffectMan& self, lwGUID pilot) {
  IActionPilot* target = StatusEffectPilot(pilot);
  if (self.Get() != nullptr && target != nullptr) self.Get()->RemoveAllStatusEffect(*target);
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetStatusEffectMan", &GetStatusEffectMan);
  // Calling the class table builds a value from a manager handle, the kind of handle GetObject
  // gives out.
  lua_tinker::ClassChain<lwStatusEffectMan>(L, "StatusEffectMan")
      .SetCall(&actionscript::ConstructFromHandle<lwStatusEffectMan, IStatusEffectMan>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&AddStatusEffect>("AddStatusEffect")
      .AddFunction<&RemoveStatusEffect>("RemoveStatusEffect")
      .AddFunction<&AddStatusEffectToActor>("AddStatusEffectToActor")
      .AddFunction<&RemoveStatusEffectFromActor>("RemoveStatusEffectFromActor")
      .AddFunction<&RemoveStatusEffectFromActor2>("RemoveStatusEffectFromActor2")
      .AddFunction<&RemoveAllStatusEffect>("RemoveAllStatusEffect");
  return true;
}

}  // namespace lwStatusEffectManMethods
