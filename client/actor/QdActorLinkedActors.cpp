// Actors linked to this one act out what it broadcasts, each through its
// own pilot.
#include <algorithm>

#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/SActionHeader.h"
#include "client/world/actions/QdActionTargetList.h"

void QdActor::AddLinkedActor(const Kt::GUID& kGuid) {
  if (std::find(m_kLinkedActors.begin(), m_kLinkedActors.end(), kGuid) == m_kLinkedActors.end()) {
    m_kLinkedActors.push_back(kGuid);
  }
}

void QdActor::RemoveLinkedActor(const Kt::GUID& kGuid) {
  m_kLinkedActors.erase(std::remove(m_kLinkedActors.begin(), m_kLinkedActors.end(), kGuid), m_kLinkedActors.end());
}

void QdActor::ForwardToLinkedActors(const SActionHeader& kHeader) {
  if (m_bForwardingToLinked) return;
  m_bForwardingToLinked = true;
  // The request carries the feet; the actors stand above them.
  SActionHeader kOwn = kHeader;
  kOwn.kStartPos[2] += kFeetBelowPosition;
  // A copy: an action started here may change the links.
  const std::vector<Kt::GUID> kLinked = m_kLinkedActors;
  for (const Kt::GUID& kGuid : kLinked) {
    QdActor* pkLinked = FindRegisteredActor(kGuid);
    QdPilot* pkPilot = pkLinked != nullptr ? pkLinked->GetQdPilot() : nullptr;
    if (pkPilot == nullptr || pkPilot->IsFrozen() || pkLinked == this) continue;
    const QdActionTargetList kTargets(kGuid, static_cast<int32_t>(kOwn.dwInstanceID),
                                      static_cast<int32_t>(kOwn.dwActionNo), kOwn.dwTimeStamp);
    if (QdAction* pkAction = pkPilot->CreateAction(kOwn, kTargets, 0)) pkPilot->ProcessAction(pkAction, true);
  }
  m_bForwardingToLinked = false;
}
