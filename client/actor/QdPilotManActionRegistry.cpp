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
  std::vector<CUnit*> found;
  if (!m_kOwner.CollectUnitsInRange(unitType, point, distance, found)) return false;
  for (CUnit* unit : found) units.Add(unit, false, false, false);
  return true;
}

bool QdPilotMan::ActionRegistry::Broadcast(IActionPilot* pilot, QdAction* action, bool zeroElapsed) {
  if (pilot == nullptr || action == nullptr) return false;
  const uint32_t now = Kt::TimeGetTime();
  // Unsigned difference: right across the clock's wrap.
  const uint32_t elapsed = zeroElapsed || m_dwLastBroadcast == 0 ? 0 : now - m_dwLastBroadcast;
  m_dwLastBroadcast = now;

  SActionRequest request;
  SActionHeader& header = request.kHeader;
  header.kGuid = pilot->GetGuid();
  header.byEnable = action->GetEnable() ? 1 : 0;
  header.byDirection = action->GetDirection();
  IActionActor* actor = pilot->GetActor();
  if (actor != nullptr) {
    const NiPoint3 moving = actor->GetMovingDir();
    const NiPoint3 normal = actor->GetPathNormal();
    header.kMovingDir[0] = SActionHeader::Quantize(moving.x);
    header.kMovingDir[1] = SActionHeader::Quantize(moving.y);
    header.kMovingDir[2] = SActionHeader::Quantize(moving.z);
    header.kPathNormal[0] = SActionHeader::Quantize(normal.x);
    header.kPathNormal[1] = SActionHeader::Quantize(normal.y);
  }
  // The header is packed: its fields are written one by one, never bound.
  const NiPoint3& start = action->GetActionStartPos();
  header.kStartPos[0] = start.x;
  header.kStartPos[1] = start.y;
  header.kStartPos[2] = start.z;
  header.dwActionTerm = elapsed;
  header.dwActionNo = static_cast<uint32_t>(action->GetActionNo());
  header.dwInstanceID = static_cast<uint32_t>(action->GetActionInstanceID());
  header.byActionParam = action->GetActionParam();
  header.dwTimeStamp = action->GetCasterStamp();
  request.dwSyncTime = QdActorSyncClock::GetSynchronizedTime();
  request.bTargetsHidden = action->HasFlag(QdAction::FLAG_NO_BROADCAST_TARGET_LIST);
  for (const QdActionTargetInfo& target : action->GetTargetList().GetTargets()) {
    request.kTargets.push_back({target.kTarget, target.byABVIndex});
  }
  if (action->HasFlag(QdAction::FLAG_OVERRIDE_PACKET)) {
    request.writeExtra = [action, actor](Kt::Stream& packet) { action->OverridePacket(actor, packet); };
  }
  Kt::Stream packet = MakeActionRequest(request);
  return client::SendPacket(packet);
}

void QdPilotMan::ActionRegistry::RemoveReservePilotUnit(const Kt::GUID& guid, const char* function, uint32_t line) {
  QdPilotManUtil::RemoveReservePilotUnit(guid, function, line);
}
