#pragma once
// A pilot of the registry as the status effects see it, with the face of
// its actor, which keeps the instances shown on it. The status-effect world
// hands these out and checks them against the registry on every look-up,
// so a face never reaches a pilot or actor that has gone.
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

  QdPilot* GetPilot() const { return m_pkPilot; }
  // Whether the face still stands for this pilot and its current actor.
  bool Matches(const QdPilot* pkPilot) const;

 private:
  static QdActor* ActorOf(const QdPilot& kPilot);

  QdPilot* m_pkPilot;
  Kt::GUID m_kGuid;
  std::unique_ptr<QdClientStatusEffectActor> m_spActor;
};
