#include "client/app/QdClientStatusEffectPilot.h"

#include <algorithm>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientStatusEffectActor.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"

QdClientStatusEffectPilot::QdClientStatusEffectPilot(QdPilot& kPilot)
    : m_pkPilot(&kPilot), m_kGuid(kPilot.GetGuid()) {
  if (QdActor* pkActor = ActorOf(kPilot)) m_spActor = std::make_unique<QdClientStatusEffectActor>(*this, *pkActor);
}

QdClientStatusEffectPilot::~QdClientStatusEffectPilot() = default;

std::wstring QdClientStatusEffectPilot::GetName() const { return m_pkPilot->GetName(); }

CUnit* QdClientStatusEffectPilot::GetUnit() { return m_pkPilot->GetUnit(); }

IStatusEffectActor* QdClientStatusEffectPilot::GetActor() { return m_spActor.get(); }

// Hidden instances go first, so that no removal shows another of its type
// only to take it off again. Each pass removes one; the count bounds it.
void QdClientStatusEffectPilot::DropEffects() {
  if (!m_spActor) return;
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  for (size_t uiLeft = m_spActor->GetStatusEffectInstances().size(); uiLeft > 0; --uiLeft) {
    const std::vector<QdStatusEffectInstance*>& kInstances = m_spActor->GetStatusEffectInstances();
    if (kInstances.empty()) return;
    const auto kHidden = std::find_if(kInstances.begin(), kInstances.end(),
                                      [](const QdStatusEffectInstance* pkInstance) { return !pkInstance->IsShown(); });
    kMan.RemoveStatusEffectFromActor2(this, (kHidden != kInstances.end() ? *kHidden : kInstances.front())->GetSerial());
  }
}

// The face keeps its old actor alive, so an actor made at the same address
// cannot pass for it.
void QdClientStatusEffectPilot::FollowActor() {
  QdActor* pkActor = ActorOf(*m_pkPilot);
  if (pkActor == (m_spActor ? &m_spActor->GetActor() : nullptr)) return;
  DropEffects();
  m_spActor.reset();
  if (pkActor != nullptr) m_spActor = std::make_unique<QdClientStatusEffectActor>(*this, *pkActor);
  QdStatusEffectMan::Instance().ReAddEveryEffect(this);
}

QdActor* QdClientStatusEffectPilot::ActorOf(const QdPilot& kPilot) {
  return dynamic_cast<QdActor*>(kPilot.GetWorldObject());
}
