/*
 * Gives scripts a value over world objects that implement IScriptPuppet. ToPuppet, GetPuppet and
 * the class call all wrap their object through PuppetOf, which turns anything else into an empty
 * value. Animation methods then cast back to the interface through Animated, while guid, particles
 * and event state use the world object directly. Each method tests for null on its own, since the
 * value may be empty.
 */
#include "client/script/actor/lwPuppetMethods.h"

#include <cstdint>

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwGUID.h"
#include "client/script/values/IScriptPuppet.h"
#include "client/script/values/lwPuppet.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "rules/time/QdGameClock.h"

namespace lwPuppetMethods {

namespace {

// Stands both for no current animation and for no world-event state.
constexpr int32_t kNoState = -1;
constexpr uint64_t kStateTimeUnit = 10000000;

lwPuppet PuppetOf(QdIWorldObject* object) {
  // The cast is only a test. The value keeps the world object pointer, from which Animated later
  // gets the interface again.
  return lwPuppet(dynamic_cast<IScriptPuppet*>(object) != nullptr ? object : nullptr);
}

IScriptPuppet* Animated(const lwPuppet& self) { return dynamic_cast<IScriptPuppet*>(self.Get()); }

int ToPuppet(lua_State* L) {
  // The argument sits at index 1 because this is a plain global function; ConstructPuppet reads
  // index 2, as Lua puts the called class itself first.
  lua_tinker::push(L, PuppetOf(actorscript::WorldObjectAt(L, 1)));
  return 1;
}

int ConstructPuppet(lua_State* L) {
  const lwPuppet* found = lua_tinker::FindSelf<lwPuppet>(L, 2);
  // An existing Puppet is copied as it is; any other argument is resolved to a world object and
  // must pass PuppetOf.
  lua_tinker::push(L, found != nullptr ? *found : PuppetOf(actorscript::WorldObjectAt(L, 2)));
  return 1;
}

lwPuppet GetPuppet(const char* name) {
  QdWorld* world = QdWorld::GetWorld();
  // A nil name arrives as null and is stopped here, as is a call made while there is no world.
  if (world == nullptr || name == nullptr) return lwPuppet();
  return PuppetOf(dynamic_cast<QdIWorldObject*>(world->FindInPuppetGroup(name)));
}

bool IsNil(const lwPuppet& self) { return self.IsNil(); }

lwGUID GetGuid(const lwPuppet& self) { return self.Get() != nullptr ? lwGUID(self.Get()->GetGuid()) : lwGUID(); }

bool PlayAnimation(const lwPuppet& self, int32_t sequenceID) {
  IScriptPuppet* puppet = Animated(self);
  return puppet != nullptr && puppet->PlayAnimation(sequenceID);
}

int32_t GetCurAnimation(const lwPuppet& self) {
  const IScriptPuppet* puppet = Animated(self);
  return puppet != nullptr ? puppet->GetCurAnimation() : kNoState;
}

bool TransitAction(const lwPuppet& self, const char* name) {
  IScriptPuppet* puppet = Animated(self);
  // The order matters: the puppet and the name are both tested before the call that uses them.
  return puppet != nullptr && name != nullptr && puppet->TransitAction(name);
}

bool ReloadNif(const lwPuppet& self) {
  IScriptPuppet* puppet = Animated(self);
  return puppet != nullptr && puppet->ReloadNif();
}

// A particle the puppet refuses is deleted on the worker thread; the answer
// stays true.
bool AttachParticle(const lwPuppet& self, int32_t slot, const char* node, const char* effect) {
  QdIWorldObject* puppet = self.Get();
  if (puppet == nullptr || effect == nullptr) return false;
  // The smart pointer holds a reference until the function returns, so the particle outlives a
  // refused attach long enough to be handed on below.
  NiPointer<QdParticle> particle = QdParticleMan::Instance().GetParticle(
      effect, QdParticle::OPTION_SCALE, 1.0f, false, true, 0.0f, false, false, false);
  // An effect that yields no particle answers false. A true answer therefore means the particle
  // was obtained, not that it hangs on the puppet.
  if (particle == nullptr) return false;
  // A nil node is passed on as empty text, leaving the decision to AttachTo.
  if (!puppet->AttachTo(slot, node != nullptr ? node : "", particle)) QdIWorldObject::ReleaseAttached(particle, true);
  return true;
}

int32_t GetWorldEventStateID(const lwPuppet& self) {
  return self.Get() != nullptr ? self.Get()->GetWorldEventStateID() : kNoState;
}

// A puppet that never had a state switches at once.
void SetWorldEventStateID(const lwPuppet& self, int32_t state, bool immediate) {
  QdIWorldObject* puppet = self.Get();
  if (puppet == nullptr) return;
  const int64_t time = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kStateTimeUnit);
  // While the state is -1, a call with state 4 and immediate false still passes true. Once the
  // puppet reports 4, a call with 5 and false passes false.
  puppet->SetWorldEventStateID(state, time, immediate || puppet->GetWorldEventStateID() == kNoState);
}

}  // namespace

bool RegisterWrapper(lua_State* L) {
  // ToPuppet handles the Lua stack itself and is registered raw; GetPuppet has ordinary C++
  // parameters, so lua_tinker converts them.
  lua_register(L, "ToPuppet", &ToPuppet);
  lua_tinker::def(L, "GetPuppet", &GetPuppet);
  lua_tinker::ClassChain<lwPuppet>(L, "Puppet")
      .SetCall(&ConstructPuppet)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&TransitAction>("TransitAction")
      .AddFunction<&AttachParticle>("AttachParticle")
      .AddFunction<&PlayAnimation>("PlayAnimation")
      .AddFunction<&GetCurAnimation>("GetCurAnimation")
      .AddFunction<&ReloadNif>("ReloadNif")
      .AddFunction<&GetGuid>("GetGuid")
      .AddFunction<&GetWorldEventStateID>("GetWorldEventStateID")
      .AddFunction<&SetWorldEventStateID>("SetWorldEventStateID");
  return true;
}

}  // namespace lwPuppetMethods
