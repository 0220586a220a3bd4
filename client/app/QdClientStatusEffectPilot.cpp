#include "client/app/QdClientStatusEffectPilot.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientStatusEffectActor.h"

QdClientStatusEffectPilot::QdClientStatusEffectPilot(QdPilot& kPilot)
    : m_pkPilot(&kPilot), m_kGuid(kPilot.GetGuid()) {
  if (QdActor* pkActor = ActorOf(kPilot)) m_spActor = std::make_unique<QdClientStatusEffectActor>(*this, *pkActor);
}

QdClientStatusEffectPilot::~QdClientStatusEffectPilot() = default;

std::wstring QdClientStatusEffectPilot::GetName() const { return m_pkPilot->GetName(); }

CUnit* QdClientStatusEffectPilot::GetUnit() { return m_pkPilot->GetUnit(); }

IStatusEffectActor* QdClientStatusEffectPilot::GetActor() { return m_spActor.get(); }

bool QdClientStatusEffectPilot::Matches(const QdPilot* pkPilot) const {
  if (pkPilot != m_pkPilot || pkPilot->GetGuid() != m_kGuid) return false;
  const QdActor* pkActor = ActorOf(*pkPilot);
  return m_spActor ? pkActor == &m_spActor->GetActor() : pkActor == nullptr;
}

QdActor* QdClientStatusEffectPilot::ActorOf(const QdPilot& kPilot) {
  return dynamic_cast<QdActor*>(kPilot.GetWorldObject());
}
