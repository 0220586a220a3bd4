#pragma once
// A pilot of the registry as the status effects see it, with the face of
// its actor, which keeps the instances shown on it. The status-effect world
// hands these out and drops each when the registry lets its pilot go, so a
// face never outlives its pilot; the actor lives as long as its face.
#include <memory>
#include <string>

#include "client/world/effects/IStatusEffectPilot.h"

class QdActor;
class QdClientStatusEffectActor;
class QdPilot;

class QdClientStatusEffectPilot : public IStatusEffectPilot {
 public:
  explicit QdClientStatusEffectPilot(QdPilot& kPilot);
  ~QdClientStatusEffectPilot() override;
  QdClientStatusEffectPilot(const QdClientStatusEffectPilot&) = delete;
  QdClientStatusEffectPilot& operator=(const QdClientStatusEffectPilot&) = delete;

  const Kt::GUID& GetGuid() const override { return m_kGuid; }
  std::wstring GetName() const override;
  CUnit* GetUnit() override;
  // Null while the pilot's world object is no actor.
  IStatusEffectActor* GetActor() override;

  // Every instance off the actor, with all it changed in the actor, the
  // world, the input and the unit.
  void DropEffects();
  // When the pilot's actor changed: the instances leave the old actor and
  // the unit's effects show again on the new one.
  void FollowActor();

 private:
  static QdActor* ActorOf(const QdPilot& kPilot);

  QdPilot* m_pkPilot;
  Kt::GUID m_kGuid;
  std::unique_ptr<QdClientStatusEffectActor> m_spActor;
};
