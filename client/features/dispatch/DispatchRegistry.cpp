/*
 * Finds pilots, actors and the loaded world for the packet cases and wraps them in views, with
 * QdPilotMan as the source of truth. Pilot look-ups run through ViewOf, which keeps one view per
 * GUID and binds it again each time. Input locks, reserved pilots and their buffered packets are
 * passed on to the pilot manager without being stored here.
 */
#include "client/features/dispatch/DispatchRegistry.h"

#include <iterator>

#include "client/actor/QdJobSkillSaveIdxQueue.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/net/ports/SEventParam.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/IWorld.h"

namespace {

// Value 1 locks moving; any other value the keys.
SPlayerInputLock LockOf(const SEventParam& event) {
  SPlayerInputLock lock;
  lock.iLockType = event.iType;
  lock.bMove = event.iValue == 1;
  return lock;
}

}  // namespace

CUnit* DispatchRegistry::GetPlayerUnit() { return QdPilotMan::Get().GetPlayerUnit(); }

bool DispatchRegistry::GetPlayerPilotGuid(Kt::GUID& out) {
  // Without a player pilot the answer is false and out is not touched.
  if (QdPilotMan::Get().GetPlayerPilot() == nullptr) return false;
  return QdPilotMan::Get().GetPlayerPilotGuid(out);
}

bool DispatchRegistry::FindPilotName(const Kt::GUID& guid, std::wstring& name) {
  const QdPilot* pilot = QdPilotMan::Get().FindPilot(guid);
  if (pilot == nullptr) return false;
  name = pilot->GetName();
  return true;
}

bool DispatchRegistry::GetJobSkillGuideName(int32_t guideNo, std::wstring& name) {
  return GetJobSkillSaveIdxBookName(guideNo, name);
}

void DispatchRegistry::LockPlayerInput(const SEventParam& event) { QdPilotMan::Get().LockPlayerInput(LockOf(event)); }

void DispatchRegistry::UnlockPlayerInput(const SEventParam& event) { QdPilotMan::Get().UnlockPlayerInput(LockOf(event)); }

// A returned view lives until its GUID is looked up in vain or pruned, so callers should not keep
// it across look-ups. The map holds the views by unique_ptr, so adding other entries does not move
// them.
IDispatchPilot* DispatchRegistry::ViewOf(QdPilot* pilot, const Kt::GUID& guid) {
  if (pilot == nullptr) {
    m_kViews.erase(guid);
    return nullptr;
  }
  // Prunes just when a new entry is about to be added to a map already at the limit; a look-up of
  // a known GUID skips the sweep. It has to come before the reference below is taken, as erasing
  // could invalidate it.
  if (m_kViews.count(guid) == 0 && m_kViews.size() >= kViewsBeforePrune) PruneViews();
  std::unique_ptr<DispatchPilot>& view = m_kViews[guid];
  if (!view) view = std::make_unique<DispatchPilot>();
  // Done for old views too, since the pilot's unit or world object may have changed since the last
  // look-up.
  view->Bind(pilot);
  return view.get();
}

void DispatchRegistry::PruneViews() {
  for (auto it = m_kViews.begin(); it != m_kViews.end();) {
    // erase returns the entry after the removed one, so the loop has no step of its own. Views
    // whose pilots are still registered stay, so the map can remain above the limit.
    it = QdPilotMan::Get().FindPilot(it->first) == nullptr ? m_kViews.erase(it) : std::next(it);
  }
}

IDispatchPilot* DispatchRegistry::FindPilot(const Kt::GUID& guid) { return ViewOf(QdPilotMan::Get().FindPilot(guid), guid); }

IDispatchActor* DispatchRegistry::FindActor(const Kt::GUID& guid) {
  IDispatchPilot* pilot = FindPilot(guid);
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}

IDispatchPilot* DispatchRegistry::GetPlayerPilot() {
  QdPilot* pilot = QdPilotMan::Get().GetPlayerPilot();
  return pilot != nullptr ? ViewOf(pilot, pilot->GetGuid()) : nullptr;
}

IDispatchActor* DispatchRegistry::GetPlayerActor() {
  IDispatchPilot* pilot = GetPlayerPilot();
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}

bool DispatchRegistry::IsMyPlayer(const Kt::GUID& guid) { return QdPilotMan::Get().IsMyPlayer(guid); }

bool DispatchRegistry::IsReservedPilot(const Kt::GUID& guid) { return QdPilotMan::Get().IsReservedPilot(guid); }

bool DispatchRegistry::BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream& packet, int32_t code) {
  return QdPilotMan::Get().BufferReservedPilotPacket(guid, &packet, code);
}

bool DispatchRegistry::BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID& guid, uint32_t unitType,
                                                                  const Kt::Stream& packet, const char* caller,
                                                                  int32_t line) {
  return QdPilotManUtil::BufferReservedPilotPacket_NotUnitTypeRemove(guid, static_cast<int32_t>(unitType), &packet,
                                                                     caller, static_cast<uint32_t>(line));
}

void DispatchRegistry::RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, int32_t line) {
  QdPilotManUtil::RemoveReservePilotUnit(guid, caller, static_cast<uint32_t>(line));
}

// The registry keeps a copy of the local player's premium record, which
// scripts read the service number from.
void DispatchRegistry::SetPremiumInfo(IDispatchPlayer& player) {
  // The premium record is built from the concrete player, which the port interface does not
  // expose; another implementation or an unbound view is ignored.
  const auto* view = dynamic_cast<DispatchPlayer*>(&player);
  if (view == nullptr || view->Player() == nullptr) return;
  QdPilotMan::Get().SetPremiumRecord(DispatchPlayer::PremiumRecord(*view->Player()));
}

bool DispatchRegistry::HasWorld() { return IWorld::GetCurrent() != nullptr; }

bool DispatchRegistry::IsGroundAttr(uint32_t mask) {
  const IWorld* world = IWorld::GetCurrent();
  // Without a loaded world no ground attribute matches.
  return world != nullptr && world->IsGroundAttr(static_cast<int32_t>(mask));
}

IDispatchWorld* DispatchRegistry::GetWorld() {
  // The single world view is bound again on each call, so a pointer obtained earlier also shows
  // the world found last.
  m_kWorld.Bind(QdWorld::GetWorld());
  return m_kWorld.World() != nullptr ? &m_kWorld : nullptr;
}
