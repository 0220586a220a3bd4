/*
 * Lets Lua scripts play, time, speed up and query an actor's animations, and reserve or create its
 * actions. Most functions resolve the lwActor handle through AskActor or TellActor and forward to
 * one QdActor method; AskActor is also given the answer to use when there is no actor to ask.
 * Functions that need more than one forwarded call fetch the QdActor with FullActorOf and test it
 * themselves. Temporary actions are handled by GUID: one call creates the action and returns its
 * GUID, and later calls look it up or remove it. RegisterMethods must run on a Lua state before
 * its scripts can use these names.
 */
#include "client/script/actor/lwActorAnimationMethods.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwAction.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionSlot.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeController.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

namespace lwActorAnimationMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::LogNullActor;
using actorscript::TellActor;

// The null test has to come first, because && stops there and keeps *a.GetAction() from
// dereferencing null. An actor with no current action answers false, the same as a slot that did
// not play.
bool PlayCurrentSlot(const lwActor& self, bool firstOnly) {
  return AskActor(self, false, [firstOnly](QdActor& a) {
    return a.GetAction() != nullptr && a.PlaySlot(*a.GetAction(), firstOnly);
  });
}

// Shares PlayNeighbourSlot with PlayPrev; the flag alone picks the side, true for next and false
// for previous.
bool PlayNext(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.PlayNeighbourSlot(true); });
}

bool PlayPrev(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.PlayNeighbourSlot(false); });
}

// A null name leaves the present target animation as it is; it does not clear it.
void SetTargetAnimation(const lwActor& self, const char* name) {
  if (name == nullptr) return;
  TellActor(self, [name](QdActor& a) { a.SetTargetAnimation(name, true, false); });
}

bool ActivateAnimation(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.ActivateAnimation(true); });
}

void IncTimeToAniObj(const lwActor& self, int32_t milliseconds) {
  QdActor* actor = FullActorOf(self);
  NiAVObject* root = actor != nullptr ? actor->GetNIFRoot() : nullptr;
  // Negative times must be refused before the cast below: -1 as uint64_t would become
  // 18446744073709551615 milliseconds. Zero is let through.
  if (root == nullptr || milliseconds < 0) return;
  QdWorld::AddTimeToAnimations(root, static_cast<uint64_t>(milliseconds));
}

bool IsAnimationLoop(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsAnimationLoop(); });
}

bool HaveAnimationTextKey(const lwActor& self, const char* key, const char* name) {
  return AskActor(self, false, [key, name](QdActor& a) { return a.HaveAnimationTextKey(key, name); });
}

// 0 is the answer for a null name as well as for an absent actor, so a script should not divide by
// the result untested.
float GetAnimationTime(const lwActor& self, const char* name) {
  if (name == nullptr) return 0.0f;
  return AskActor(self, 0.0f, [name](QdActor& a) { return a.GetAnimationTime(name); });
}

float GetAnimationStartTime(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetAnimationStartTime(); });
}

void SetAnimationStartTime(const lwActor& self, float time) {
  TellActor(self, [time](QdActor& a) { a.SetAnimationStartTime(time); });
}

// The value in the method's own text, valid until its next call; nil when
// none is found.
const char* AnimationInfo(std::string& buffer, const QdActor& actor, const QdAction* action, const char* key,
                          int32_t sequenceID) {
  // Sequence 0 stands for the one the actor is in now: with the actor at sequence 3, passing 0
  // looks up 3, while passing 5 looks up 5. Sequence 0 itself therefore can't be asked for
  // explicitly. The text is copied into the caller's buffer because the returned pointer must
  // outlive this call.
  buffer = actor.GetAnimationInfoOf(action, key, sequenceID != 0 ? sequenceID : actor.GetAniSequenceID());
  return buffer.empty() ? nullptr : buffer.c_str();
}

const char* GetAnimationInfo(const lwActor& self, const char* key, int32_t sequenceID) {
  // Static so that the returned pointer stays good after the return. GetAnimationInfoFromAction
  // has its own buffer, so a call to one does not overwrite text handed out by the other.
  static std::string buffer;
  const QdActor* actor = FullActorOf(self);
  // No action is named here; null is passed on in its place, and only the key and sequence steer
  // the lookup.
  return actor != nullptr && key != nullptr ? AnimationInfo(buffer, *actor, nullptr, key, sequenceID) : nullptr;
}

const char* GetAnimationInfoFromAction(const lwActor& self, const char* key, lwAction action, int32_t sequenceID) {
  static std::string buffer;
  const QdActor* actor = FullActorOf(self);
  // The action handle may be empty, and it has to be refused here: a null action passed on would
  // turn this into the same query as GetAnimationInfo.
  if (actor == nullptr || key == nullptr || action.Get() == nullptr) return nullptr;
  return AnimationInfo(buffer, *actor, action.Get(), key, sequenceID);
}

// Looks the key up by animation name in the actor's action slot instead of by action and sequence.
// The result is a wide string returned by value, so it needs no static buffer, and failure gives
// an empty lwWString where the two functions above give nil.
lwWString GetAnimationInfoFromAniName(const lwActor& self, const char* key, const char* animation) {
  QdActor* actor = FullActorOf(self);
  const QdActionSlot* slot = actor != nullptr ? actor->GetActionSlot() : nullptr;
  if (slot == nullptr || key == nullptr || animation == nullptr) return lwWString();
  std::string value;
  // The lookup reports success separately from the text, so value is converted only after it
  // returned true.
  if (!slot->GetAnimationInfo(animation, -1, key, value)) return lwWString();
  return lwWString(UNI(value));
}

void SetAnimSpeed(const lwActor& self, float speed) {
  TellActor(self, [speed](QdActor& a) { a.SetAnimSpeed(speed); });
}

// Reads 0 when there is no actor, which a script can't tell from an animation whose speed is
// really 0.
float GetAnimSpeed(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetAnimSpeed(); });
}

// The lambda copies both arguments, so it does not depend on this function's parameters.
void SetAnimSpeedInPeriod(const lwActor& self, float speed, int32_t milliseconds) {
  TellActor(self, [=](QdActor& a) { a.SetAnimSpeedInPeriod(speed, milliseconds); });
}

void SetAnimOriginalSpeed(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.SetAnimOriginalSpeed(); });
}

void SetUseSubAnimation(const lwActor& self, bool use) {
  // Resolved by hand rather than through TellActor so that a missing actor is logged under this
  // method's script name before the call is dropped.
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::SetUseSubAnimation", __LINE__);
    return;
  }
  actor->SetUseSubActorManager(use);
}

// The shared definitions carry no die-animation flags yet.
bool GetExistDieAnimation(const lwActor& self) {
  if (FullActorOf(self) == nullptr) LogNullActor("lwActor::GetExistDieAnimation", __LINE__);
  return false;
}

bool GetUseDieAnimation(const lwActor& self) {
  if (FullActorOf(self) == nullptr) LogNullActor("lwActor::GetUseDieAnimation", __LINE__);
  return false;
}

int32_t GetAniSequenceID(const lwActor& self) {
  return AskActor(self, int32_t{0}, [](QdActor& a) { return a.GetAniSequenceID(); });
}

// Works in two steps: the action name is turned into a skill number by the shared skill
// definitions, then the actor reserves a transition to that number. An empty lwAction comes back
// if either the actor or the name is missing.
lwAction ReserveTransitActionIgnoreCase(const lwActor& self, const char* name, int32_t direction) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr || name == nullptr) return lwAction();
  const CSkillDefMgr& skills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  const int32_t skillNo = skills.GetSkillNoFromActionName(UNI(name), false);
  // Zero and negative numbers mean the name matched no skill, so nothing is reserved for them.
  if (skillNo <= 0) return lwAction();
  // The direction keeps only its low 8 bits: 2 stays 2, 258 also becomes 2, and -1 becomes 255.
  return lwAction(actor->ReserveTransitActionByActionNo(skillNo, static_cast<uint8_t>(direction)));
}

// Goes through the actor's general TransitAction with both flags false, no pointer and a zero,
// leaving the name as the only thing a script chooses.
bool UntransitAction(const lwActor& self, const char* name) {
  if (name == nullptr) return false;
  return AskActor(self, false, [name](QdActor& a) { return a.TransitAction(name, false, nullptr, 0, false); });
}

// The script receives the new action's GUID, not the action. It must keep that GUID, since
// GetTempAction and RemoveTempAction find the action by it.
lwGUID CreateTempActionByActionNo(const lwActor& self, int32_t actionNo) {
  return AskActor(self, lwGUID(), [actionNo](QdActor& a) { return lwGUID(a.CreateTempActionByActionNo(actionNo)); });
}

// The lambda holds guid by reference, which is valid only because it runs before this function
// returns; it must not be stored for later.
lwAction GetTempAction(const lwActor& self, lwGUID guid) {
  return AskActor(self, lwAction(), [&](QdActor& a) { return lwAction(a.GetTempAction(guid.GetGUID())); });
}

void RemoveTempAction(const lwActor& self, lwGUID guid) {
  TellActor(self, [&](QdActor& a) { a.RemoveTempAction(guid.GetGUID()); });
}

int32_t GetActionState(const lwActor&, const char*) { return 0; }
void ClearActionState(const lwActor&) {}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The macro uses one token both as the Lua name and as the function's address, so renaming a
// function here also renames it for scripts. A new function stays unreachable from Lua until it
// gets a line below.
#define VAELORN_ACTOR_ANIMATION_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_ANIMATION_METHOD(PlayCurrentSlot);
  VAELORN_ACTOR_ANIMATION_METHOD(PlayNext);
  VAELORN_ACTOR_ANIMATION_METHOD(PlayPrev);
  VAELORN_ACTOR_ANIMATION_METHOD(SetTargetAnimation);
  VAELORN_ACTOR_ANIMATION_METHOD(ActivateAnimation);
  VAELORN_ACTOR_ANIMATION_METHOD(IsAnimationLoop);
  VAELORN_ACTOR_ANIMATION_METHOD(HaveAnimationTextKey);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimationTime);
  VAELORN_ACTOR_ANIMATION_METHOD(IncTimeToAniObj);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimationStartTime);
  VAELORN_ACTOR_ANIMATION_METHOD(SetAnimationStartTime);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimationInfo);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimationInfoFromAction);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimationInfoFromAniName);
  VAELORN_ACTOR_ANIMATION_METHOD(SetAnimSpeed);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAnimSpeed);
  VAELORN_ACTOR_ANIMATION_METHOD(SetAnimSpeedInPeriod);
  VAELORN_ACTOR_ANIMATION_METHOD(SetAnimOriginalSpeed);
  VAELORN_ACTOR_ANIMATION_METHOD(SetUseSubAnimation);
  VAELORN_ACTOR_ANIMATION_METHOD(GetExistDieAnimation);
  VAELORN_ACTOR_ANIMATION_METHOD(GetUseDieAnimation);
  VAELORN_ACTOR_ANIMATION_METHOD(GetAniSequenceID);
  VAELORN_ACTOR_ANIMATION_METHOD(ReserveTransitActionIgnoreCase);
  VAELORN_ACTOR_ANIMATION_METHOD(UntransitAction);
  VAELORN_ACTOR_ANIMATION_METHOD(CreateTempActionByActionNo);
  VAELORN_ACTOR_ANIMATION_METHOD(GetTempAction);
  VAELORN_ACTOR_ANIMATION_METHOD(RemoveTempAction);
  VAELORN_ACTOR_ANIMATION_METHOD(GetActionState);
  VAELORN_ACTOR_ANIMATION_METHOD(ClearActionState);
#undef VAELORN_ACTOR_ANIMATION_METHOD
}

}  // namespace lwActorAnimationMethods
