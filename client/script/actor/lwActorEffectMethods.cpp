/*
 * Gives scripts access to an actor's effects: adding them, attaching and finding attack effects,
 * reading and writing status-effect parameters, and looking up death visuals. Calls go through
 * AskActor or TellActor to the QdActor, with an empty string, 0 or false as the answer for a
 * missing actor. CheckEffectExist alone asks the CUnit instead. Text is returned as a string
 * object by value, so a result does not depend on a later call.
 */
#include "client/script/actor/lwActorEffectMethods.h"

#include <cstdint>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwAttackEffect.h"
#include "rules/units/CUnit.h"

namespace lwActorEffectMethods {

using actorscript::AskActor;

// The result tells whether the effect was added; false may mean that there is no actor, that the
// actor ignores this effect, or that adding it failed.
bool AddEffect(const lwActor& self, int32_t effectNo, int32_t value, lwGUID caster, int32_t instanceID,
               uint32_t syncStamp, bool unconfirmed) {
  return AskActor(self, false, [&](QdActor& a) {
    // Tested before adding, so an ignored effect never reaches the actor's AddEffect.
    if (a.IsIgnoreEffect(effectNo)) return false;
    // Scripts can't set the 0.0f or the trailing null; both are fixed for effects added this way.
    return a.AddEffect(effectNo, value, 0.0f, caster.GetGUID(), instanceID, syncStamp, unconfirmed, nullptr);
  });
}

bool AttachAttackEffect(const lwActor& self, const char* name, int32_t slot) {
  return AskActor(self, false, [&](QdActor& a) { return a.AttachAttackEffect(name, slot); });
}

// An empty handle answers for a null name or an absent actor, so scripts should test the handle
// before using it.
lwAttackEffect GetAttackEffect(const lwActor& self, const char* name) {
  if (name == nullptr) return lwAttackEffect();
  return AskActor(self, lwAttackEffect(), [&](QdActor& a) { return lwAttackEffect(a.GetAttackEffect(name)); });
}

std::string GetDamageEffectID(const lwActor& self, bool critical) {
  return AskActor(self, std::string(), [critical](QdActor& a) { return a.GetDamageEffectID(critical); });
}

std::string GetStartParamID(const lwActor& self, const char* id) {
  if (id == nullptr) return std::string();
  return AskActor(self, std::string(), [id](QdActor& a) { return a.GetStartParamID(id); });
}

// A null id reads 0, which looks the same as a saved value of 0.
int32_t GetStartEffectSave(const lwActor& self, const char* id) {
  if (id == nullptr) return 0;
  return AskActor(self, int32_t{0}, [id](QdActor& a) { return a.GetStartEffectSave(id); });
}

// Parameters are held as narrow text and widened by UNI on the way out, while SetStatusEffectParam
// passes its narrow value on unconverted.
lwWString GetStatusEffectParam(const lwActor& self, int32_t effectNo, const char* name) {
  if (name == nullptr) return lwWString();
  return AskActor(self, lwWString(),
                  [=](QdActor& a) { return lwWString(UNI(a.GetStatusEffectParam(effectNo, name))); });
}

void SetStatusEffectParam(const lwActor& self, int32_t effectNo, const char* name, const char* value) {
  // Both pointers are needed: a null value does not erase the parameter, it makes the call do
  // nothing.
  if (name == nullptr || value == nullptr) return;
  actorscript::TellActor(self, [=](QdActor& a) { a.SetStatusEffectParam(effectNo, name, value); });
}

// The type tested is fixed; scripts pass one that takes no part.
constexpr uint8_t kTestedEffectType = 2;

// A script passing 5 and one passing 2 get the same answer, since both test type 2.
bool CheckStatusEffectTypeExist(const lwActor& self, int32_t) {
  return AskActor(self, false, [](QdActor& a) { return a.CheckStatusEffectTypeExist(kTestedEffectType); });
}

std::string GetDieParticleID(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieParticleID(); });
}
std::string GetDieParticleNode(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieParticleNode(); });
}
// Reads 0 without an actor, so a script that scales a particle by it would shrink the particle to
// nothing.
float GetDieParticleScale(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetDieParticleScale(); });
}
std::string GetDieSoundID(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieSoundID(); });
}

// Asks the unit directly, so an actor without a unit answers false. The inProgress flag is passed
// on to narrow or widen the unit's search.
bool CheckEffectExist(const lwActor& self, int32_t effectNo, bool inProgress) {
  const CUnit* unit = actorscript::UnitOf(self);
  return unit != nullptr && unit->GetEffect(effectNo, inProgress) != nullptr;
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Binds each function under its own C++ name on the lwActor class; the macro is undefined after
// the list to keep it local.
#define VAELORN_ACTOR_EFFECT_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_EFFECT_METHOD(AddEffect);
  VAELORN_ACTOR_EFFECT_METHOD(AttachAttackEffect);
  VAELORN_ACTOR_EFFECT_METHOD(GetAttackEffect);
  VAELORN_ACTOR_EFFECT_METHOD(GetDamageEffectID);
  VAELORN_ACTOR_EFFECT_METHOD(GetStartParamID);
  VAELORN_ACTOR_EFFECT_METHOD(GetStartEffectSave);
  VAELORN_ACTOR_EFFECT_METHOD(GetStatusEffectParam);
  VAELORN_ACTOR_EFFECT_METHOD(SetStatusEffectParam);
  VAELORN_ACTOR_EFFECT_METHOD(GetDieParticleID);
  VAELORN_ACTOR_EFFECT_METHOD(GetDieParticleNode);
  VAELORN_ACTOR_EFFECT_METHOD(GetDieParticleScale);
  VAELORN_ACTOR_EFFECT_METHOD(GetDieSoundID);
  VAELORN_ACTOR_EFFECT_METHOD(CheckStatusEffectTypeExist);
  VAELORN_ACTOR_EFFECT_METHOD(CheckEffectExist);
#undef VAELORN_ACTOR_EFFECT_METHOD
}

}  // namespace lwActorEffectMethods
