#include "client/script/actor/lwActorEffectMethods.h"

#include <cstdint>
#include <string>

#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwAttackEffect.h"
#include "rules/units/CUnit.h"

namespace lwActorEffectMethods {

using actorscript::AskActor;

bool AddEffect(const lwActor& self, int32_t effectNo, int32_t value, lwGUID caster, int32_t instanceID,
               uint32_t syncStamp, bool unconfirmed) {
  return AskActor(self, false, [&](QdActor& a) {
    if (a.IsIgnoreEffect(effectNo)) return false;
    return a.AddEffect(effectNo, value, 0.0f, caster.GetGUID(), instanceID, syncStamp, unconfirmed, nullptr);
  });
}

bool AttachAttackEffect(const lwActor& self, const char* name, int32_t slot) {
  return AskActor(self, false, [&](QdActor& a) { return a.AttachAttackEffect(name, slot); });
}

lwAttackEffect GetAttackEffect(const lwActor& self, const char* name) {
  if (name == nullptr) return lwAttackEffect();
  return AskActor(self, lwAttackEffect(), [&](QdActor& a) { return lwAttackEffect(a.GetAttackEffect(name)); });
}

std::string GetDamageEffectID(const lwActor& self, bool critical) {
  return AskActor(self, std::string(), [critical](QdActor& a) { return a.GetDamageEffectID(critical); });
}

// The actor keeps no status-effect instances of its own yet: none matches.
std::string GetStartParamID(const lwActor&, const char*) { return std::string(); }
int32_t GetStartEffectSave(const lwActor&, const char*) { return 0; }
lwWString GetStatusEffectParam(const lwActor&, int32_t, const char*) { return lwWString(); }
void SetStatusEffectParam(const lwActor&, int32_t, const char*, const char*) {}
bool CheckStatusEffectTypeExist(const lwActor&, int32_t) { return false; }

std::string GetDieParticleID(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieParticleID(); });
}
std::string GetDieParticleNode(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieParticleNode(); });
}
float GetDieParticleScale(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetDieParticleScale(); });
}
std::string GetDieSoundID(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetDieSoundID(); });
}

bool CheckEffectExist(const lwActor& self, int32_t effectNo, bool inProgress) {
  const CUnit* unit = actorscript::UnitOf(self);
  return unit != nullptr && unit->GetEffect(effectNo, inProgress) != nullptr;
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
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
