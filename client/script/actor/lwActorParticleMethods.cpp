/*
 * Attaches particle effects, trails and sounds to actors for Lua scripts, and offers the node and
 * point attaches to C++ callers through ActorServices. An attach finds the actor, makes a scaled
 * particle, prepares it, offers it to the actor for a slot and passes the outcome to Hand, which
 * releases a refused particle. Slot numbers link the calls: later ones use them to restart,
 * retexture or query an effect. The true or false results differ in meaning between functions,
 * since some report that the actor accepted and others that the particle was made.
 */
#include "client/script/actor/lwActorParticleMethods.h"

#include <cstdint>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/ParticleNodeTexture.h"
#include "client/world/effects/QdParticleProcessorCamFrontParticle.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMatrix3.h"
#include "rules/units/CUnit.h"

namespace lwActorParticleMethods {

using actorscript::FullActorOf;
using actorscript::LogNullActor;

constexpr uint32_t kNpcUnitType = 0x10;

// Turns null into an empty string, because building a std::string from null is undefined. Where
// callers take c_str() of the result, the temporary lives until the end of that full expression,
// so the pointer must not be stored for later.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// A null id gives a null particle, which callers must test before use. An empty id is not filtered
// here and goes on to the manager.
NiPointer<QdParticle> MakeParticle(const char* id, float scale) {
  if (id == nullptr) return nullptr;
  return QdParticleMan::Instance().GetScaledParticle(id, scale);
}

// A particle the actor refused is deleted on the worker thread, never left
// alive.
bool Hand(bool accepted, QdParticle* particle) {
  // Passes the actor's answer through, so a caller can return it directly. After a refusal the
  // particle has been given up for release and must not be used again; any setup belongs before
  // this call.
  if (!accepted) QdIWorldObject::ReleaseAttached(particle, true);
  return accepted;
}

bool AttachParticleS(const lwActor& self, int32_t slot, const char* node, const char* id, float scale) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleS", __LINE__);
    return false;
  }
  // Empty names are refused before a particle is made, so there is nothing to release. The variant
  // with rotation has no such test and lets an empty node name reach the actor.
  if (node == nullptr || *node == '\0' || id == nullptr || *id == '\0') return false;
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  return Hand(actor->AttachTo(slot, node, particle), particle);
}

bool AttachParticle(const lwActor& self, int32_t slot, const char* node, const char* id) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticle", __LINE__);
    return false;
  }
  // The actor is checked here because its effect scale is read at once; AttachParticleS then
  // resolves the wrapper again for itself. The scale is the one difference between the two.
  return AttachParticleS(self, slot, node, id, actor->QdIWorldObject::GetEffectScale());
}

bool AttachParticleWithRotate(const lwActor& self, int32_t slot, const char* node, const char* id, float scale,
                              bool fixedRotation) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleWithRotate", __LINE__);
    return false;
  }
  // A scale of 0 or less asks for the actor's own effect scale: with an actor scale of 1.5,
  // passing -1 gives 1.5 and passing 2 stays 2. AttachParticleS makes no such substitution.
  if (scale <= 0.0f) scale = actor->QdIWorldObject::GetEffectScale();
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  // Set before the attach, while the particle is certain to be held and not yet released by Hand.
  particle->SetNoFollowParentRotation(fixedRotation);
  // The answer of Hand is dropped on purpose of the return value: true here says that the particle
  // was made, even if the actor refused it.
  Hand(actor->AttachTo(slot, Text(node).c_str(), particle), particle);
  return true;
}

bool AttachParticleToPointS(const lwActor& self, int32_t slot, lwPoint3 point, const char* id, float scale) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleToPointS", __LINE__);
    return false;
  }
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  // The result is the actor's own answer, unlike the variant with rotation below, which reports
  // true once the particle exists.
  return Hand(actor->AttachToPoint(slot, point(), particle), particle);
}

bool AttachParticleToPoint(const lwActor& self, int32_t slot, lwPoint3 point, const char* id) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleToPoint", __LINE__);
    return false;
  }
  return AttachParticleToPointS(self, slot, point, id, actor->QdIWorldObject::GetEffectScale());
}

bool AttachParticleToPointWithRotate(const lwActor& self, int32_t slot, lwPoint3 point, const char* id,
                                     lwQuaternion rotation, float scale) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleToPointWithRotate", __LINE__);
    return false;
  }
  // The same rule as in AttachParticleWithRotate: 0 or a negative scale falls back to the actor's
  // effect scale.
  if (scale <= 0.0f) scale = actor->QdIWorldObject::GetEffectScale();
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  NiMatrix3 matrix;
  rotation().ToRotation(matrix);
  particle->SetRotate(matrix);
  // A particle with the auto-ground processor gets the matrix as its base rotation as well as its
  // current one. Both are set before the attach, so the particle starts out turned.
  if (particle->GetProcessor(QdParticle::PROCESSOR_AUTO_GROUND) != nullptr) particle->SetBaseRotation(matrix);
  Hand(actor->AttachToPoint(slot, point(), particle), particle);
  return true;
}

bool AttachParticleToCameraFront(const lwActor& self, int32_t slot, lwPoint3 offset, const char* id, float scale) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::AttachParticleToCameraFront", __LINE__);
    return false;
  }
  NiPointer<QdParticle> particle = MakeParticle(id, scale < 0.0f ? 0.0f : scale);
  // A negative scale becomes 0 here and does not select the actor's effect scale: -1 gives 0, and
  // 0.5 stays 0.5.
  if (particle == nullptr) return false;
  // The offset goes to the processor, and the attach point itself is zero. The processor is added
  // before the attach, so the particle has it from the start.
  particle->AddProcessor(new QdParticleProcessorCamFrontParticle(offset()));
  return Hand(actor->AttachToPoint(slot, NiPoint3::ZERO, particle), particle);
}

bool IsAttachParticleSlot(const lwActor& self, int32_t slot) {
  const QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return false;
  return actor->IsAttachParticleSlot(slot);
}

// Restarts every time controller of the slot's effect from the world's
// time, each timed from its own start; a slot whose effect has the given
// name is not found (scripts pass "").
bool ParticleStartAnimation(const lwActor& self, int32_t slot, const char* name) {
  const QdActor* actor = FullActorOf(self);
  const IWorld* world = IWorld::GetCurrent();
  if (actor == nullptr || world == nullptr) return false;
  NiAVObject* found = actor->FindAttachedObject(slot, Text(name).c_str());
  if (found == nullptr) return false;
  // True means that an effect was found in the slot; it does not say whether that effect had any
  // controllers to restart.
  NiTimeController::RestartAnimationsFromStart(found, world->GetAccumTime());
  return true;
}

bool ChangeParticleGeneration(const lwActor& self, int32_t slot, bool on) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return false;
  // The actor's call yields no result here, so true means that the actor exists, not that the slot
  // held an effect.
  actor->ChangeParticleGeneration(slot, on);
  return true;
}

void ReleaseAllParticles(const lwActor& self) {
  actorscript::TellActor(self, [](QdActor& a) { a.ReleaseAllParticles(); });
}

void SetParticleAlphaGroup(const lwActor& self, int32_t slot, int32_t group) {
  actorscript::TellActor(self, [slot, group](QdActor& a) { a.SetParticleAlphaGroup(slot, group); });
}

// The texture becomes the first shader map of the child geometry of the
// named node inside the slot's effect (found as ParticleStartAnimation
// finds it); the effect then takes the change.
void ChangeParticleTexture(const lwActor& self, int32_t slot, const char* name, const char* node, int32_t child,
                           const char* texturePath) {
  const QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::ChangeParticleTexture", __LINE__);
    return;
  }
  NiAVObject* particle = actor->FindAttachedObject(slot, Text(name).c_str());
  // An effect that is not found is passed over without a log line, whereas a missing actor is
  // logged above.
  if (particle != nullptr) ChangeParticleNodeTexture(*particle, node, child, Text(texturePath));
}

lwPoint3 GetParticleNodeWorldPos(const lwActor& self, int32_t slot, const char* node) {
  const QdActor* actor = FullActorOf(self);
  if (actor == nullptr) {
    LogNullActor("lwActor::GetParticleNodeWorldPos", __LINE__);
    return lwPoint3();
  }
  // A null node name gives the same default point as a missing actor, so a script cannot tell
  // either from a real position with those coordinates.
  return node != nullptr ? lwPoint3(actor->GetParticleNodeWorldPos(slot, node)) : lwPoint3();
}

bool StartTrail(const lwActor& self, int32_t slot, const char* texture, int32_t totalTime, int32_t brightTime) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return false;
  return actor->StartTrail(slot, Text(texture), totalTime, brightTime);
}

bool EndTrail(const lwActor& self, int32_t slot) {
  QdActor* actor = FullActorOf(self);
  return actor != nullptr && actor->EndTrail(slot);
}

void StartWeaponTrail(const lwActor& self) {
  actorscript::TellActor(self, [](QdActor& a) { a.StartWeaponTrail(); });
}

void EndWeaponTrail(const lwActor& self) {
  actorscript::TellActor(self, [](QdActor& a) { a.EndWeaponTrail(); });
}

// Sounds of a hidden NPC stay silent.
bool SoundGateOpen(const QdActor& actor) {
  const CUnit* unit = actor.GetUnit();
  // All three conditions must hold to close the gate. An actor without a unit passes, and so does
  // a hidden actor whose unit is of another type.
  return !(unit != nullptr && unit->IsUnitType(kNpcUnitType) && actor.IsHide());
}

bool AttachSound(const lwActor& self, int32_t, const char* id, float volume, float minDistance, float maxDistance) {
  QdActor* actor = FullActorOf(self);
  // True is returned on every path, including a missing actor, a null id and a closed gate, so the
  // result does not tell whether a sound was started. The slot argument is unused.
  if (actor == nullptr || id == nullptr || !SoundGateOpen(*actor)) return true;
  actor->AttachToSound(0, id, volume, minDistance, maxDistance);
  return true;
}

bool AttachSoundToPoint(const lwActor&, int32_t, const char* id, lwPoint3 point, float volume, float minDistance,
                        float maxDistance) {
  QdWorld* world = QdWorld::GetWorld();
  QdEffectSound* sound = QdEffectSound::GetCurrent();
  // The sound belongs to the scene root and not to an actor, so the wrapper is ignored and the
  // hidden NPC gate does not apply.
  if (world == nullptr || sound == nullptr || id == nullptr) return false;
  // The call below takes this point by address, so it needs a named local that lives through the
  // call.
  const NiPoint3 at = point();
  return sound->PlayAudioSourceByID(0, id, volume, minDistance, maxDistance, world->GetSceneRoot(), &at, true);
}

bool PlaySlotSound(const lwActor& self, const char* name) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return false;
  // A closed gate counts as success, so a script sees true for a hidden NPC even if the name has
  // no animation.
  if (!SoundGateOpen(*actor)) return true;
  const QdActionSlot* slot = actor->GetActionSlot();
  int32_t sequence = 0;
  // The name must lead to an animation before its sound is looked up. The sequence number is a
  // required output of the lookup and is not used afterwards.
  if (slot == nullptr || name == nullptr || !slot->GetAnimation(name, sequence, true)) return false;
  QdActionSlot::SSound played;
  // An animation without sound information still returns true; it simply starts no sound.
  if (slot->GetSoundInfo(name, played)) {
    actor->AttachToSound(0, played.kSoundID.c_str(), played.fVolume, played.fMinDistance, played.fMaxDistance);
  }
  return true;
}

void PlayWeaponSound(const lwActor& self, int32_t kind, lwActor weaponActor, const char* name, float volume,
                     lwActionTargetInfo target) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return;
  // The wrapper may hold no list, and the list may have no entry for the index. In both cases the
  // weapon sound is requested with a null result.
  const QdActionTargetInfo* info = target.List() != nullptr ? target.List()->GetTargetInfo(target.Index()) : nullptr;
  // The weapon actor is not checked here, so PlayWeaponSound can receive null for it as well as
  // for the hit result.
  actor->PlayWeaponSound(kind, FullActorOf(weaponActor), Text(name), volume, info != nullptr ? &info->kResult : nullptr);
}

// The actor of the first non-player character of the name; null without.
QdActor* NpcActorNamed(const char* name) {
  if (name == nullptr) return nullptr;
  // The cast also gives null when the object found is not a QdActor, so callers have one case to
  // test.
  return dynamic_cast<QdActor*>(QdPilotMan::Get().FindNpcActor(UNI(name)));
}

bool AttatchParticleToActorNode(const char* name, int32_t slot, const char* node, const char* id, float scale) {
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  QdActor* actor = NpcActorNamed(name);
  // The particle is made before the character is looked up, so an unknown name must still go
  // through Hand, which releases the particle and supplies the false result.
  if (actor == nullptr) return Hand(false, particle);
  Hand(actor->AttachTo(slot, Text(node).c_str(), particle), particle);
  return true;
}

bool AttatchParticleToActorPos(const char* name, int32_t slot, lwPoint3 offset, const char* id, float scale) {
  NiPointer<QdParticle> particle = MakeParticle(id, scale);
  if (particle == nullptr) return false;
  QdActor* actor = NpcActorNamed(name);
  if (actor == nullptr) return Hand(false, particle);
  // The offset is added to the character's position at the time of the call: (0, 0, 2) with the
  // character at (10, 5, 0) attaches at (10, 5, 2). The script method AttachParticleToPoint adds
  // nothing to its point.
  Hand(actor->AttachToPoint(slot, offset() + actor->GetPos(), particle), particle);
  return true;
}

// Must run before C++ code uses these two services. The functions wrap the actor in an lwActor and
// call the script versions, so both kinds of caller share the same checks and release rules.
void InstallActorAttach() {
  ActorServices& kServices = ActorServices::Get();
  kServices.attachParticleAtNode = [](QdActor& kActor, int32_t iSlot, const std::string& kNode, const std::string& kID,
                                      float fScale) {
    // The scale is passed as given, so a value of 0 or less does not select the actor's effect
    // scale here, while the point service below does apply that fallback.
    return AttachParticleS(lwActor(&kActor), iSlot, kNode.c_str(), kID.c_str(), fScale);
  };
  kServices.attachParticleAtPoint = [](QdActor& kActor, int32_t iSlot, const NiPoint3& kPoint,
                                       const NiMatrix3& kRotation, const std::string& kID, float fScale) {
    // The script method takes a quaternion, so the matrix is converted here and turned back into a
    // matrix there.
    NiQuaternion kTurn;
    kTurn.FromRotation(kRotation);
    return AttachParticleToPointWithRotate(lwActor(&kActor), iSlot, lwPoint3(kPoint), kID.c_str(), lwQuaternion(kTurn),
                                           fScale);
  };
}

void RegisterMethods(lua_State* L) {
  // These two take a character name in place of an actor, so they are registered as globals and
  // not as methods. Scripts call them by exactly this spelling.
  lua_tinker::def(L, "AttatchParticleToActorNode", &AttatchParticleToActorNode);
  lua_tinker::def(L, "AttatchParticleToActorPos", &AttatchParticleToActorPos);
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// One name serves as Lua method and C++ function, so a function renamed here disappears for
// scripts that use the old name.
#define VAELORN_ACTOR_PARTICLE_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticle);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleS);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleWithRotate);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleToPoint);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleToPointS);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleToPointWithRotate);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachParticleToCameraFront);
  VAELORN_ACTOR_PARTICLE_METHOD(IsAttachParticleSlot);
  VAELORN_ACTOR_PARTICLE_METHOD(ParticleStartAnimation);
  VAELORN_ACTOR_PARTICLE_METHOD(ChangeParticleGeneration);
  VAELORN_ACTOR_PARTICLE_METHOD(ReleaseAllParticles);
  VAELORN_ACTOR_PARTICLE_METHOD(SetParticleAlphaGroup);
  VAELORN_ACTOR_PARTICLE_METHOD(ChangeParticleTexture);
  VAELORN_ACTOR_PARTICLE_METHOD(GetParticleNodeWorldPos);
  VAELORN_ACTOR_PARTICLE_METHOD(StartTrail);
  VAELORN_ACTOR_PARTICLE_METHOD(EndTrail);
  VAELORN_ACTOR_PARTICLE_METHOD(StartWeaponTrail);
  VAELORN_ACTOR_PARTICLE_METHOD(EndWeaponTrail);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachSound);
  VAELORN_ACTOR_PARTICLE_METHOD(AttachSoundToPoint);
  VAELORN_ACTOR_PARTICLE_METHOD(PlaySlotSound);
  VAELORN_ACTOR_PARTICLE_METHOD(PlayWeaponSound);
#undef VAELORN_ACTOR_PARTICLE_METHOD
}

}  // namespace lwActorParticleMethods
