/*
 * Connects the skill library with its two kinds of caller. Scripts come in through thin wrappers
 * that unwrap the lw values to raw pointers and pass them to skilllib; native code comes in
 * through the hooks of SkillFuncSeams, which mostly point straight at the same skilllib functions.
 * Both paths therefore share one implementation, and a change in a callback reaches both.
 * StartUpSkillScripts fills the hooks and services, then hands RegisterSkillScriptGlobals over for
 * script states. The wrappers keep no state of their own; settings such as the spin speed are
 * stored as parameters of the action.
 */
#include "client/script/skill/SkillGlobals.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/DeathSnatch.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillHits.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillSettings.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwProjectile.h"
#include "client/world/actions/SkillFuncSeams.h"

namespace {

// The script values hand over what they hold; the library tests for null.
IActionActor* A(const lwActor& actor) { return actor.Get(); }
QdAction* Act(const lwAction& action) { return action.Get(); }

// lua_tinker reads the script arguments by the wrapper's signature, so the parameter types and
// their order here are what scripts must follow. Changing one changes the script call even when
// skilllib stays the same.
bool OnCheckCanEnter(lwActor actor, lwAction action) { return skilllib::SkillFunc_OnCheckCanEnter(A(actor), Act(action)); }
bool OnEnter(lwActor actor, lwAction action) { return skilllib::SkillFunc_OnEnter(A(actor), Act(action)); }
bool OnCastingCompleted(lwActor actor, lwAction action) {
  return skilllib::SkillFunc_OnCastingCompleted(A(actor), Act(action));
}
bool OnUpdate(lwActor actor, lwAction action, float accumTime, float frameTime) {
  return skilllib::SkillFunc_OnUpdate(A(actor), Act(action), accumTime, frameTime);
}
bool OnLeave(lwActor actor, lwAction next, bool cancel) { return skilllib::SkillFunc_OnLeave(A(actor), Act(next), cancel); }
bool OnCleanUp(lwActor actor, lwAction next) { return skilllib::SkillFunc_OnCleanUp(A(actor), Act(next)); }
// textKey is handed on as the raw pointer, a null one included, so the callback has to deal with
// null itself.
bool OnEvent(lwActor actor, const char* textKey, int32_t seqID) {
  return skilllib::SkillFunc_OnEvent(A(actor), textKey, seqID);
}
bool OnTimer(lwActor actor, lwAction action, float accumTime, int32_t timerID) {
  return skilllib::SkillFunc_OnTimer(A(actor), Act(action), accumTime, timerID);
}
int32_t OnFindTarget(lwActor actor, lwAction action, lwActionTargetList targets) {
  return skilllib::SkillFunc_OnFindTarget(A(actor), Act(action), targets.Get());
}
void OnTargetListModified(lwActor actor, lwAction action, bool isBefore) {
  skilllib::SkillFunc_OnTargetListModified(A(actor), Act(action), isBefore);
}
bool ChangeActorAction(lwActor actor, const char* name) {
  // The null test must come first: the callee takes the name as a string, and building a
  // std::string from null is undefined. A null name answers false and changes nothing.
  return name != nullptr && skilllib::TryMustChangeActorAction(A(actor), name);
}
// A script that leaves out the last arguments reads them as 0 and false.
bool ChangeSubPlayerAction(lwActor actor, const char* name, int32_t direction, int32_t coolTimeSkillNo,
                                  bool allowSame) {
  // The direction arrives as a 32-bit number and is cut to its low 8 bits: 257 becomes 1 and -1
  // becomes 255. Scripts should stay within 0 to 255.
  return name != nullptr && skilllib::TryMustChangeSubPlayerAction(A(actor), name, static_cast<uint8_t>(direction),
                                                                   coolTimeSkillNo, allowSame);
}
// Writes the flag that IsReActionByTrapSkill reads. It is stored as 1 or 0 on the action itself,
// so it belongs to that one action and not to the actor.
void SetReActionByTrapSkill(lwAction action, bool on) {
  skillparam::SetInt(Act(action), skillparam::TRAP_SKILL_REACTION, on ? 1 : 0);
}
void SetSpinDegPerSec(lwAction action, float degrees) {
  skillparam::SetFloat(Act(action), skillparam::SPIN_DEG_PER_SEC, degrees);
}
void ProcessEtc(lwActor actor, lwAction action, int32_t kind) { skilllib::ProcessEtc(A(actor), Act(action), kind); }
bool InitSpinDegPerSec(lwAction action) { return skilllib::SkillFunc_InitSpinDegPerSec(Act(action)); }
// Reads back the same key that SetSpinDegPerSec writes; both must keep using one key and the float
// type.
float GetSpinDegPerSec(lwAction action) { return skillparam::GetFloat(Act(action), skillparam::SPIN_DEG_PER_SEC); }
bool InitUseDmgEffect(lwAction action) { return skilllib::SkillFunc_InitUseDmgEffect(Act(action)); }
bool IsReActionByTrapSkill(lwAction action) {
  return skillparam::GetInt(Act(action), skillparam::TRAP_SKILL_REACTION) > 0;
}

// The entry the target info names, or null.
const QdActionTargetInfo* EntryOf(const lwActionTargetInfo& info) {
  // The entry is looked up anew from list and index at every call. The pointer leads into the
  // list, so it holds only as long as the list is not changed; callers must test it for null.
  return info.List() != nullptr ? info.List()->GetTargetInfo(info.Index()) : nullptr;
}

// Lets a script strike with a result other than the one stored in the list. Without an entry or
// without a result nothing happens at all.
void DefaultDoDamage(lwActor caster, lwActor target, lwActionResult result, lwActionTargetInfo info) {
  const QdActionTargetInfo* entry = EntryOf(info);
  const QdActionResult* outcome = result.Resolve();
  if (entry == nullptr || outcome == nullptr) return;
  // Works on a copy, so the replaced result reaches only this call and the entry in the target
  // list keeps its own.
  QdActionTargetInfo hit = *entry;
  hit.kResult = *outcome;
  skilllib::SkillHelpFunc_DefaultDoDamage(A(caster), A(target), hit);
}
void DefaultHitOneTime(lwActor actor, lwAction action, bool fullApply) {
  skilllib::SkillHelpFunc_DefaultHitOneTime(A(actor), Act(action), fullApply);
}
void DoDividedDamage(lwActor actor, lwAction action, int32_t hitIndex) {
  skilllib::SkillHelpFunc_DoDividedDamage(A(actor), Act(action), hitIndex);
}
void PlayHitSound(lwActor actor, lwAction action) { skilllib::SkillHelpFunc_PlayHitSound(A(actor), Act(action)); }
void PlayWeaponSound(lwActor caster, lwAction action, bool critical, lwActor target, lwActionTargetInfo info) {
  // Unlike DefaultDoDamage, a missing entry does not stop the call: the sound is still requested,
  // with a default-built entry in its place. The temporary lives until the call returns, which is
  // long enough for the reference parameter.
  const QdActionTargetInfo* entry = EntryOf(info);
  skilllib::SkillHelpFunc_PlayWeaponSound(A(caster), Act(action), critical, A(target),
                                          entry != nullptr ? *entry : QdActionTargetInfo());
}
// A raw Lua function rather than a typed wrapper, because it answers either a string or nil and so
// pushes its result by hand.
int GetSummonedHitSound(lua_State* L) {
  // An argument that yields no lwActor gives null here; the library then answers an empty string,
  // which the script sees as nil.
  const lwActor* actor = lua_tinker::FindSelf<lwActor>(L, 1);
  const std::string sound = skilllib::GetSummonedHitSound(actor != nullptr ? actor->Get() : nullptr);
  if (sound.empty()) {
    lua_pushnil(L);
  } else {
    // Lua makes its own copy of the text, so the local string may go away on return.
    lua_pushstring(L, sound.c_str());
  }
  // Tells Lua that one value was pushed; both branches above push exactly one.
  return 1;
}
bool ProcessHitMsg(lwActor actor, lwAction action) { return skilllib::SkillFunc_ProcessHitMsg(A(actor), Act(action)); }
void MobMeleeAttack(lwActor monster, lwAction action) {
  skilllib::Actor_Mob_Base_DoDefaultMeleeAttack(A(monster), Act(action));
}
void MonMeleeDoDamage(lwActor monster, lwAction action) { skilllib::Act_Mon_Melee_DoDamage(A(monster), Act(action)); }
bool ProjectileHitOneTime(lwProjectile projectile) { return skilllib::SkillFunc_ProjectileHitOneTime(projectile.Get()); }
bool QuakeCamera(lwAction action, int32_t kind) { return skilllib::SkillFunc_QuakeCamera(Act(action), kind); }
void InitUseTrail(lwAction action) { skilllib::SkillFunc_InitUseTrail(Act(action)); }
void ProcessTrail(lwActor actor, lwAction action, int32_t kind) {
  skilllib::SkillFunc_ProcessTrail(A(actor), Act(action), kind);
}

}  // namespace

// The quoted names are what scripts call, so renaming one breaks scripts, while the C++ wrapper
// names are free to change. Several differ: Actor_Mob_Base_DoDefaultMeleeAttack, for example, runs
// MobMeleeAttack.
void RegisterSkillScriptGlobals(lua_State* L) {
  lua_tinker::def(L, "SkillFunc_OnCheckCanEnter", &OnCheckCanEnter);
  lua_tinker::def(L, "SkillFunc_OnEnter", &OnEnter);
  lua_tinker::def(L, "SkillFunc_OnCastingCompleted", &OnCastingCompleted);
  lua_tinker::def(L, "SkillFunc_OnUpdate", &OnUpdate);
  lua_tinker::def(L, "SkillFunc_OnLeave", &OnLeave);
  lua_tinker::def(L, "SkillFunc_OnCleanUp", &OnCleanUp);
  lua_tinker::def(L, "SkillFunc_OnEvent", &OnEvent);
  lua_tinker::def(L, "SkillFunc_OnTimer", &OnTimer);
  lua_tinker::def(L, "SkillFunc_OnFindTarget", &OnFindTarget);
  lua_tinker::def(L, "SkillFunc_OnTargetListModified", &OnTargetListModified);
  lua_tinker::def(L, "TryMustChangeActorAction", &ChangeActorAction);
  lua_tinker::def(L, "TryMustChangeSubPlayerAction", &ChangeSubPlayerAction);
  lua_tinker::def(L, "SkillHelpFunc_SetReActionByTrapSkill", &SetReActionByTrapSkill);
  lua_tinker::def(L, "SkillFunc_SetSpinDegPerSec", &SetSpinDegPerSec);
  lua_tinker::def(L, "ProcessEtc", &ProcessEtc);
  lua_tinker::def(L, "SkillFunc_InitSpinDegPerSec", &InitSpinDegPerSec);
  lua_tinker::def(L, "SkillFunc_GetSpinDegPerSec", &GetSpinDegPerSec);
  lua_tinker::def(L, "SkillFunc_InitUseDmgEffect", &InitUseDmgEffect);
  lua_tinker::def(L, "SkillHelpFunc_IsReActionByTrapSkill", &IsReActionByTrapSkill);
  lua_tinker::def(L, "SkillHelpFunc_DefaultDoDamage", &DefaultDoDamage);
  lua_tinker::def(L, "SkillHelpFunc_DefaultHitOneTime", &DefaultHitOneTime);
  lua_tinker::def(L, "SkillHelpFunc_DoDividedDamage", &DoDividedDamage);
  lua_tinker::def(L, "SkillHelpFunc_PlayHitSound", &PlayHitSound);
  lua_tinker::def(L, "SkillHelpFunc_PlayWeaponSound", &PlayWeaponSound);
  // Goes through lua_register since the function already has the plain Lua signature and handles
  // the stack itself; a typed def would treat lua_State as an ordinary argument.
  lua_register(L, "GetSummonedHitSound", &GetSummonedHitSound);
  lua_tinker::def(L, "SkillFunc_ProcessHitMsg", &ProcessHitMsg);
  lua_tinker::def(L, "Actor_Mob_Base_DoDefaultMeleeAttack", &MobMeleeAttack);
  lua_tinker::def(L, "Act_Mon_Melee_DoDamage", &MonMeleeDoDamage);
  lua_tinker::def(L, "SkillFunc_ProjectileHitOneTime", &ProjectileHitOneTime);
  lua_tinker::def(L, "SkillFunc_QuakeCamera", &QuakeCamera);
  lua_tinker::def(L, "SkillFunc_InitUseTrail", &InitUseTrail);
  lua_tinker::def(L, "SkillFunc_ProcessTrail", &ProcessTrail);
  deathsnatch::RegisterGlobals(L);
}

// Writes into the one object that SkillFuncSeams::Get returns. A second call just assigns the same
// targets again.
void InstallSkillFuncSeams() {
  SkillFuncSeams& seams = SkillFuncSeams::Get();
  seams.onEnter = &skilllib::SkillFunc_OnEnter;
  seams.onCheckCanEnter = &skilllib::SkillFunc_OnCheckCanEnter;
  seams.onUpdate = &skilllib::SkillFunc_OnUpdate;
  seams.onCleanUp = &skilllib::SkillFunc_OnCleanUp;
  seams.onLeave = &skilllib::SkillFunc_OnLeave;
  seams.onTimer = &skilllib::SkillFunc_OnTimer;
  seams.onFindTarget = &skilllib::SkillFunc_OnFindTarget;
  seams.onTargetListModified = &skilllib::SkillFunc_OnTargetListModified;
  seams.onEvent = &skilllib::SkillFunc_OnEvent;
  // The lambda drops the bool answer, so native code does not learn it; the script wrapper
  // OnCastingCompleted returns it.
  seams.onCastingCompleted = [](IActionActor* actor, QdAction* action) {
    skilllib::SkillFunc_OnCastingCompleted(actor, action);
  };
  // This callback is reached through the hook alone: RegisterSkillScriptGlobals gives it no script
  // name.
  seams.onOverridePacket = &skilllib::SkillFunc_OnOverridePacket;
  seams.defaultHitOneTime = &skilllib::SkillHelpFunc_DefaultHitOneTime;
  // Here too the answer is dropped. The name is already a std::string, so the null test of the
  // script wrapper is not needed.
  seams.tryMustChangeActorAction = [](IActionActor* actor, const std::string& name) {
    skilllib::TryMustChangeActorAction(actor, name);
  };
  seams.tryMustChangeSubPlayerAction = [](IActionActor* actor, const std::string& name, uint8_t direction,
                                          int32_t coolTime, bool allowSame) {
    skilllib::TryMustChangeSubPlayerAction(actor, name, direction, coolTime, allowSame);
  };
}

// Must run before the script states that need these globals are opened, because a state opened
// earlier does not receive them.
void StartUpSkillScripts() {
  InstallSkillFuncSeams();
  InstallSkillServices();
  // Passes the function's address; the state to fill is supplied later, by whoever calls the
  // registration.
  AddScriptRegistration(&RegisterSkillScriptGlobals);
}
