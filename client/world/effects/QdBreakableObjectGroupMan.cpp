/*
 * Keeps breakable pieces in groups keyed by GUID and works out a group's column anew after a
 * change. GetGroup creates a group on first use while FindGroup only looks, and adding or removing
 * a piece ends in Arrange, which does nothing without a ground probe. Groups hold plain pointers
 * they do not own, so a piece must leave its group before it is destroyed.
 */
#include "client/world/effects/QdBreakableObjectGroupMan.h"

#include <algorithm>

#include "base/util/NeutralRegistry.h"
#include "client/world/effects/IBreakableObject.h"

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
  // A new GUID gets an empty pointer from the map, filled here. The group lives on the heap, so
  // its address holds while the map grows, until Clear.
  if (spGroup == nullptr) spGroup = std::make_unique<Group>(kGuid);
  return spGroup.get();
}

void QdBreakableObjectGroupMan::Group::AddObject(IBreakableObject* pkObject) {
  if (pkObject == nullptr) return;
  const auto it = std::find_if(m_kObjects.begin(), m_kObjects.end(), [pkObject](const IBreakableObject* pkOther) {
    return pkOther->GetStackIndex() > pkObject->GetStackIndex();
  });
  // Ties keep arrival order: a new 2 among 1, 2, 2, 3 goes just before the 3.
  m_kObjects.insert(it, pkObject);
  Arrange();
}

void QdBreakableObjectGroupMan::Group::RemoveObject(IBreakableObject* pkObject) {
  if (m_kObjects.empty()) return;
  m_kObjects.remove(pkObject);
  Arrange();
}

// Only while a world is loaded (it installs the ground probe).
void QdBreakableObjectGroupMan::Group::Arrange() {
  const GroundProbe pfnProbe = QdBreakableObjectGroupMan::GetGroundProbe();
  if (pfnProbe == nullptr || m_kObjects.empty()) return;
  const NiPoint3 kFirst = m_kObjects.front()->GetPos();
  NiPoint3 kSlot = pfnProbe(kFirst, kProbeDistance);
  if (kSlot == NiPoint3(-1.0f, -1.0f, -1.0f)) kSlot = kFirst;
  kSlot.z += kSlotLift;
  for (IBreakableObject* pkObject : m_kObjects) {
    NiPoint3 kPos = pkObject->GetPos();
    if (kPos != kSlot) {
      // Read before the piece moves: one above its slot is only shifted sideways and keeps its
      // height for the pulldown.
      const bool bAbove = kPos.z > kSlot.z;
      kPos.x = kSlot.x;
      kPos.y = kSlot.y;
      pkObject->SetPosition(kPos);
      if (bAbove) {
        pkObject->ReserveTransitAction("a_breakable_object_pulldown", kSlot);
      } else {
        pkObject->ReserveTransitAction("a_idle", kSlot);
        pkObject->SetPosition(kSlot);
      }
    }
    // Ground at height 100 puts the first slot at 125; a piece of stack height 40 at scale 1.5
    // puts the next at 185.
    kSlot.z += pkObject->GetStackHeight() * pkObject->GetRootScale();
  }
}

NEUTRAL_HOOK(QdBreakableObjectGroupMan, SetGroundProbe,
             [] { return QdBreakableObjectGroupMan::GetGroundProbe() != nullptr; });
