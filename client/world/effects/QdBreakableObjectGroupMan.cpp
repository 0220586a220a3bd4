#include "client/world/effects/QdBreakableObjectGroupMan.h"

#include <algorithm>

#include "client/world/effects/IBreakablePiece.h"

namespace {

constexpr float kProbeDistance = 100000.0f;
constexpr float kSlotLift = 25.0f;

}  // namespace

QdBreakableObjectGroupMan& QdBreakableObjectGroupMan::Instance() {
  static QdBreakableObjectGroupMan kInstance;
  return kInstance;
}

QdBreakableObjectGroupMan::Group* QdBreakableObjectGroupMan::FindGroup(const Kt::GUID& kGuid) {
  const auto it = m_kGroups.find(kGuid);
  return it != m_kGroups.end() ? it->second.get() : nullptr;
}

QdBreakableObjectGroupMan::Group* QdBreakableObjectGroupMan::GetGroup(const Kt::GUID& kGuid) {
  std::unique_ptr<Group>& spGroup = m_kGroups[kGuid];
  if (spGroup == nullptr) spGroup = std::make_unique<Group>(kGuid);
  return spGroup.get();
}

void QdBreakableObjectGroupMan::Group::AddObject(IBreakablePiece* pkPiece) {
  if (pkPiece == nullptr) return;
  const auto it = std::find_if(m_kPieces.begin(), m_kPieces.end(), [pkPiece](const IBreakablePiece* pkOther) {
    return pkOther->GetStackIndex() > pkPiece->GetStackIndex();
  });
  m_kPieces.insert(it, pkPiece);
  Arrange();
}

void QdBreakableObjectGroupMan::Group::RemoveObject(IBreakablePiece* pkPiece) {
  if (m_kPieces.empty()) return;
  m_kPieces.remove(pkPiece);
  Arrange();
}

// Only while a world is loaded (it installs the ground probe).
void QdBreakableObjectGroupMan::Group::Arrange() {
  const GroundProbe pfnProbe = QdBreakableObjectGroupMan::GetGroundProbe();
  if (pfnProbe == nullptr || m_kPieces.empty()) return;
  const NiPoint3 kFirst = m_kPieces.front()->GetPos();
  NiPoint3 kSlot = pfnProbe(kFirst, kProbeDistance);
  if (kSlot == NiPoint3(-1.0f, -1.0f, -1.0f)) kSlot = kFirst;
  kSlot.z += kSlotLift;
  for (IBreakablePiece* pkPiece : m_kPieces) {
    NiPoint3 kPos = pkPiece->GetPos();
    if (kPos != kSlot) {
      const bool bAbove = kPos.z > kSlot.z;
      kPos.x = kSlot.x;
      kPos.y = kSlot.y;
      pkPiece->SetPosition(kPos);
      if (bAbove) {
        pkPiece->ReserveTransitAction("a_breakable_object_pulldown", kSlot);
      } else {
        pkPiece->ReserveTransitAction("a_idle", kSlot);
        pkPiece->SetPosition(kSlot);
      }
    }
    kSlot.z += pkPiece->GetStackHeight() * pkPiece->GetRootScale();
  }
}
