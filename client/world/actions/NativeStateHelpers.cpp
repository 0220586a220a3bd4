/*
 * Small services shared by the native action states: reading numbers from script, reading clocks,
 * refreshing held direction keys, auto-firing the normal attack and passing values through action
 * parameters. The script readers take the script state's lock themselves and fall back to 0
 * without a state. Auto-fire combines several of them, with its last firing time kept in one
 * variable for the whole program.
 */
#include "client/world/actions/NativeStateHelpers.h"

#include <lua.hpp>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/IWorld.h"
#include "rules/skills/TextFunctions.h"
#include "rules/time/QdGameClock.h"

namespace {

// The one auto-fire time of the program; main thread only.
float g_fLastAutoFireTime = 0.0f;

constexpr uint32_t kAutoFireUKey = 1045;
constexpr uint32_t kDirectionUKeys[] = {1123, 1124, 1121, 1126};

}  // namespace

namespace nativestate {

float CallScriptFloat(const char* name) {
  // The guard lives until the function returns, so the state stays locked during the whole script
  // call.
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr ? lua_tinker::call<float>(guard.GetState(), name) : 0.0f;
}

float CallScriptFloat(const char* name, int32_t argument) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  return guard.GetState() != nullptr ? lua_tinker::call<float>(guard.GetState(), name, argument) : 0.0f;
}

float ScriptGlobalFloat(const char* name) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  if (L == nullptr) return 0.0f;
  lua_pushstring(L, name);
  // The raw read bypasses any metamethods on the globals table. Since the type is tested, a
  // numeric string such as "5" also yields 0.
  lua_rawget(L, LUA_GLOBALSINDEX);
  const float value = lua_type(L, -1) == LUA_TNUMBER ? static_cast<float>(lua_tonumber(L, -1)) : 0.0f;
  // Removes the value pushed by the read, leaving the stack as it was found.
  lua_pop(L, 1);
  return value;
}

float WorldTime() {
  const IWorld* world = IWorld::GetCurrent();
  return world != nullptr ? world->GetAccumTime() : 0.0f;
}

uint32_t ServerTime() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }

void RefreshDirectionKeys(IActionActor* actor) {
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (actor == nullptr || !actor->IsMyActor() || registry == nullptr) return;
  for (uint32_t ukey : kDirectionUKeys) {
    // Only keys that are down are reported; a key that is up is not switched off here.
    if (ActionSeams::BoundKeyDown(ukey)) registry->UpdateDirectionSlot(ukey, true);
  }
}

void Act_Idle_DoAutoFire(IActionActor* actor) {
  if (actor == nullptr || !actor->IsMyActor() || !ActionSeams::KeyIsDown(kAutoFireUKey)) return;
  const IActionPilot* pilot = actor->GetPilot();
  // The script chooses the delay by the base class of the unit's promotion line; without a pilot
  // it is asked with 0.
  const float delay = CallScriptFloat("GetAutoFireDelayTime", pilot != nullptr ? pilot->GetBaseClassID(-1) : 0);
  const float now = WorldTime();
  // The delay must be strictly exceeded: after a shot at 10.0 with a delay of 0.5, a call at 10.5
  // does nothing and one at 10.75 goes on.
  if (!(now - g_fLastAutoFireTime > delay)) return;
  const std::string attack = actor->GetNormalAttackActionID();
  // Tested before the time is stored, so a refused attack does not use up the delay and the next
  // call can try again.
  if (!QdAction::CheckCanEnterByName(actor, attack, false)) return;
  g_fLastAutoFireTime = now;
  actor->ReserveTransitAction(attack, 0);
}

void SkillHelpFunc_ApplyBanUserInput(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  if (SafeAtoi(action->GetScriptParam("BAN_USER_INPUT_SC_SKILL").c_str()) >= 1) action->SetParamInt(10814, 1);
}

void SkillHelpFunc_SetDividedHitCount(QdAction* action, int32_t count) {
  // Counts below 1 are stored as 1, so 0 or -3 both become 1. The getter still answers 0 for a
  // null action, which callers must handle before dividing by it.
  if (action != nullptr) action->SetParamInt(10008, count < 1 ? 1 : count);
}

int32_t SkillHelpFunc_GetDividedHitCount(const QdAction* action) {
  return action != nullptr ? action->GetParamInt(10008) : 0;
}

void AttachRunPuff(IActionActor* actor, const std::string& keyText) {
  // The random slot number makes it likely that successive puffs get different slots.
  if (actor != nullptr && keyText == "start") actor->AttachParticle(Kt::RandomInRange(-200, -100), "char_root", "e_run");
}

// Takes its argument by value, so the caller's vector keeps its length.
NiPoint3 UnitOf(NiPoint3 vector) {
  vector.Unitize();
  return vector;
}

bool StartsWith(const std::string& text, const char* prefix) {
  // A text shorter than the prefix compares unequal, and an empty prefix matches any text.
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (text == name) return true;
  }
  return false;
}

}  // namespace nativestate
