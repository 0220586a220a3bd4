/*
 * Builds and sends what the server must know of the local player's acts: action requests, changes
 * of facing and floor reports. Both the action and the direction packet carry a term counted from
 * m_dwLastBroadcast, which only an enabled action moves on. Vectors travel quantized to bytes, and
 * a facing shares one byte with a moving code. An action's header also goes to the linked actors,
 * and a new facing is applied to the actor itself before its packet leaves.
 */
#include "base/util/Clock.h"
#include "client/actor/ActionPackets.h"
#include "client/actor/ActorServices.h"
#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorSyncClock.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"

namespace {

void QuantizeInto(const NiPoint3& vector, int8_t (&out)[3]) {
  out[0] = SActionHeader::Quantize(vector.x);
  out[1] = SActionHeader::Quantize(vector.y);
  out[2] = SActionHeader::Quantize(vector.z);
}

// The path normal travels without its height.
void QuantizeNormal(const QdActor& actor, int8_t (&out)[2]) {
  const NiPoint3 normal = actor.GetPathNormal();
  out[0] = SActionHeader::Quantize(normal.x);
  out[1] = SActionHeader::Quantize(normal.y);
}

// Along a path only left and right; moving freely one of the eight ways.
uint8_t MovingCode(const QdActor& actor, const NiPoint3& moving) {
  return actor.GetPhysics().bFreeMove ? actor.GetDirFromMovingVector8Way(moving) : actor.GetDirFromMovingVector(moving);
}

}  // namespace

bool QdPilotMan::Broadcast(QdPilot* pilot, QdAction* action, bool fresh) {
  if (pilot == nullptr || action == nullptr) {
    client::AssertLine("QdPilotMan::Broadcast", __LINE__, pilot == nullptr ? "pkPilot" : "pkAction");
    return false;
  }
  const int32_t actionNo = action->GetActionNo();
  if (actionNo <= 0) {
    client::AssertLine("QdPilotMan::Broadcast", __LINE__, "iActionNo>0");
    return false;
  }
  // Unlike the two checks above, this one only reports; the request still goes out.
  if (action->GetActionInstanceID() < 0) {
    client::AssertLine("QdPilotMan::Broadcast", __LINE__, "iActionInstanceID>=0");
  }
  // Read once, so that the term sent and the start of the next term rest on the same instant. With
  // a last send at 0xFFFFFFF0 and now at 0x10, the term is 0x20, or 32.
  const uint32_t now = Kt::TimeGetTime();
  // Unsigned difference: right across the clock's wrap.
  const uint32_t term = fresh || m_dwLastBroadcast == 0 ? 0 : now - m_dwLastBroadcast;
  auto* actor = dynamic_cast<QdActor*>(pilot->GetWorldObject());
  if (actor == nullptr || !actor->IsUnderMyControl()) return false;

  SActionRequest request;
  SActionHeader& header = request.kHeader;
  header.kGuid = pilot->GetGuid();
  header.byEnable = action->GetEnable() ? 1 : 0;
  // An action that can move the actor takes its facing from the looking vector; any other sends
  // the stored looking direction.
  const uint8_t facing = action->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS)
                             ? actor->GetDirFromMovingVector(actor->GetLookingDir())
                             : actor->GetLookingDirection();
  const NiPoint3 moving = actor->GetMovingDir();
  const uint8_t movingCode = MovingCode(*actor, moving);
  // Facing in the high four bits, moving code in the low four: facing 2 with moving code 6 gives
  // 0x26.
  header.byDirection = static_cast<uint8_t>((facing << 4) | (movingCode & 0x0F));
  QuantizeInto(moving, header.kMovingDir);
  // The test is on the quantized bytes, so a vector whose components all quantize to 0 counts as
  // no movement too. The direction vector of the moving code then stands in, which keeps the
  // vector in step with the code packed above.
  if (header.kMovingDir[0] == 0 && header.kMovingDir[1] == 0 && header.kMovingDir[2] == 0) {
    QuantizeInto(actor->GetDirectionVector(movingCode), header.kMovingDir);
  }
  QuantizeNormal(*actor, header.kPathNormal);
  const NiPoint3 position = actor->GetPos();
  header.kStartPos[0] = position.x;
  header.kStartPos[1] = position.y;
  // The server is given the height of the feet, while the actor's position lies kFeetBelowPosition
  // above them.
  header.kStartPos[2] = position.z - kFeetBelowPosition;
  header.dwActionTerm = term;
  header.dwActionNo = static_cast<uint32_t>(actionNo);
  header.dwInstanceID = static_cast<uint32_t>(action->GetActionInstanceID());
  header.byActionParam = action->GetActionParam();
  // The clock is an optional hook; without one the time stamp is 0.
  const auto& serverTime = ActorServices::Get().serverTime;
  header.dwTimeStamp = serverTime ? serverTime() : 0;
  // Must follow the last header field, because the linked actors receive the header as it stands
  // here, without the targets.
  actor->ForwardToLinkedActors(header);
  request.dwSyncTime = QdActorSyncClock::GetSynchronizedTime();
  request.iFindTarget = static_cast<int32_t>(action->GetCasterStamp());
  // The targets are gathered below even when this is set; the flag travels in the request beside
  // them.
  request.bTargetsHidden = action->HasFlag(QdAction::FLAG_NO_BROADCAST_TARGET_LIST);
  for (const QdActionTargetInfo& target : action->GetTargetList().GetTargets()) {
    request.kTargets.push_back({target.kTarget, target.byABVIndex});
  }
  if (action->HasFlag(QdAction::FLAG_OVERRIDE_PACKET)) {
    // Captures bare pointers, so the request must not outlive the action or the actor.
    request.writeExtra = [action, actor](Kt::Stream& packet) { action->OverridePacket(actor, packet); };
  }
  client::OutputDebug(
      "[QdPilotMan.BroadCast] Broadcasted ActionID : %d ActionInstance : %d Direction : %d %d \tActionTerm : %u (Can "
      "Change Actor Pos : %s)\n",
      actionNo, action->GetActionInstanceID(), facing, movingCode, term,
      action->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS) ? "TRUE" : "FALSE");
  const auto& frameNumber = ActorServices::Get().frameNumber;
  NiLogger(12,
           "PT_C_M_REQ_ACTION(%d) ActionNo : %u byActionParam : %d byTargetNum : %d InstanceID : %d "
           "ActionPos:%f,%f,%f ActionTerm  : %d \n",
           frameNumber ? frameNumber() : 0, header.dwActionNo, header.byActionParam, SentTargetCount(request),
           static_cast<int32_t>(header.dwInstanceID), header.kStartPos[0], header.kStartPos[1], header.kStartPos[2],
           static_cast<int32_t>(term));
  Kt::Stream packet = MakeActionRequest(request);
  client::SendPacket(packet);
  client::NoteSendTime();
  // A disabling request has a term but does not restart the count: enabled at 1000, disabled at
  // 1400 and enabled again at 1500 gives terms of 400 and 500 for the last two.
  if (action->GetEnable()) m_dwLastBroadcast = now;
  return true;
}

bool QdPilotMan::BroadcastDirection(QdPilot* pilot, uint8_t direction) {
  if (pilot == nullptr) return false;
  // Read only: a change of facing never restarts the count, so the next action's term still runs
  // from the last enabled action.
  const uint32_t term = m_dwLastBroadcast == 0 ? 0 : Kt::TimeGetTime() - m_dwLastBroadcast;
  SDirectionUpdate update;
  update.byDirection = direction;
  update.dwTerm = term;
  if (auto* actor = dynamic_cast<QdActor*>(pilot->GetWorldObject())) {
    // Moving freely, the direction is its own moving code, so 3 is sent as 0x33. On a path it is
    // first reduced to left or right through its vector. Without an actor the plain direction is
    // sent, unpacked.
    const uint8_t movingCode =
        actor->GetPhysics().bFreeMove ? direction : actor->GetDirFromMovingVector(actor->GetDirectionVector(direction));
    update.byDirection = static_cast<uint8_t>((direction << 4) | (movingCode & 0x0F));
    QuantizeInto(actor->GetDirectionVector(direction), update.kMovingDir);
    QuantizeNormal(*actor, update.kPathNormal);
    update.kPos = actor->GetPos();
    // The record is the actor's own: applied now, not queued, or it would
    // come back through the queue that reports it (a follower's).
    actor->ApplyDirectionRecord(direction, term, update.kPos);
  }
  Kt::Stream packet = MakeDirectionUpdate(update);
  client::SendPacket(packet);
  client::OutputDebug("[QdPilotMan.BroadcastDirection(Monitor)] Direction : %d , ActionTerm : %u\n", direction, term);
  return true;
}

void QdPilotMan::BroadcastFloorState(QdPilot* pilot, uint8_t flag) {
  auto* actor = pilot != nullptr ? dynamic_cast<QdActor*>(pilot->GetWorldObject()) : nullptr;
  if (actor == nullptr) return;
  // Any nonzero flag is reported as true.
  Kt::Stream packet = MakeWallStuckReport(flag != 0, actor->GetPos(false));
  client::SendPacket(packet);
}
