/*
 * Answers the action core's questions about pilots by passing each one to the owning registry and
 * turning the result into the core's interface types. The adapter keeps no data beyond its
 * reference to the owner, so both sides see the same pilots and the same local player. Actions
 * come back the other way through Broadcast, where the core's pilot is cast down again before it
 * is sent.
 */
#include <cstring>

#include "base/util/Clock.h"
#include "client/actor/ActionPackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorSyncClock.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

// The pilot's world object as the action core sees it: only actors act.
IActionActor* ActionActorOf(const QdPilot* pilot) {
  // A null world object also gives null here, since dynamic_cast passes null through.
  return pilot != nullptr ? dynamic_cast<QdActor*>(pilot->GetWorldObject()) : nullptr;
}

}  // namespace

IActionPilot* QdPilotMan::ActionRegistry::FindPilot(const Kt::GUID& guid) const { return m_kOwner.FindPilot(guid); }

IActionActor* QdPilotMan::ActionRegistry::FindActor(const Kt::GUID& guid) const {
  return ActionActorOf(m_kOwner.FindPilot(guid));
}

IActionPilot* QdPilotMan::ActionRegistry::GetPlayerPilot() const { return m_kOwner.GetPlayerPilot(); }

bool QdPilotMan::ActionRegistry::GetPlayerPilotGuid(Kt::GUID& guid) const { return m_kOwner.GetPlayerPilotGuid(guid); }

bool QdPilotMan::ActionRegistry::FindUnitsInRange(uint32_t unitType, const NiPoint3& point, float distance,
                                                  UNIT_PTR_ARRAY& units) const {
  // The registry fills a plain vector, which is copied into the core's array only on success; on
  // false the caller's array is left untouched.
  std::vector<CUnit*> found;
  if (!m_kOwner.CollectUnitsInRange(unitType, point, distance, found)) return false;
  for (CUnit* unit : found) units.Add(unit, false, false, false);
  return true;
}

void QdPilotMan::ActionRegistry::RemoveReservePilotUnit(const Kt::GUID& guid, const char* function, uint32_t line) {
  QdPilotManUtil::RemoveReservePilotUnit(guid, function, line);
}

bool QdPilotMan::ActionRegistry::Broadcast(IActionPilot* pilot, QdAction* action, bool zeroElapsed) {
  return m_kOwner.Broadcast(dynamic_cast<QdPilot*>(pilot), action, zeroElapsed);
}
