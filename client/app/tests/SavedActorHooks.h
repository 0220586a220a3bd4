#pragma once
// The actor installers set process-wide hooks (actor, skill, NPC and name
// services, the status-effect world): a test that installs them keeps one
// of these, which puts back what it found.
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/effects/IStatusEffectWorld.h"

namespace apptest {

class SavedActorHooks {
 public:
  SavedActorHooks() = default;
  SavedActorHooks(const SavedActorHooks&) = delete;
  SavedActorHooks& operator=(const SavedActorHooks&) = delete;
  ~SavedActorHooks() {
    ActorServices::Get() = m_kActor;
    SkillServices::Get() = m_kSkill;
    NpcServices::Get() = m_kNpc;
    ActorNameServices::Get() = m_kNames;
    IStatusEffectWorld::SetCurrent(m_pkWorld);
  }

 private:
  ActorServices m_kActor = ActorServices::Get();
  SkillServices m_kSkill = SkillServices::Get();
  NpcServices m_kNpc = NpcServices::Get();
  ActorNameServices m_kNames = ActorNameServices::Get();
  IStatusEffectWorld* m_pkWorld = IStatusEffectWorld::GetCurrent();
};

}  // namespace apptest
