// The first action of a monster placed in the world: the one the server
// named when it announced the monster, caught up with the time since.
#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kAbilMoveSpeed = 7081;
// Compared exactly, as the value that stands for no held-back packets.
constexpr float kNoReservation = -1.0f;

bool IsWalkAction(const std::string& kName) {
  return kName == "a_walk_left" || kName == "a_walk_right" || kName == "a_walk_up" || kName == "a_walk_down";
}

NiPoint3 PointOf(const POINT3& kPoint) { return NiPoint3(kPoint.x, kPoint.y, kPoint.z); }

}  // namespace

// Actions other than the four walks start at once where the monster stands. A walk is first moved
// along the line from the unit's position to its goal by the time since fReceiveTime; a receive
// time of 0 means no catching up.
void QdWorld::StartMonsterAction(CUnit& kUnit, QdActor& kActor, float fReceiveTime) {
  const int32_t iStartNo = static_cast<int32_t>(kUnit.GetOpeningSkillNo());
  std::string kName =
      iStartNo != 0 ? MB(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(iStartNo)) : "";
  if (kName.empty()) kName = "a_idle";
  client::OutputDebug("Monster Init Action From Server : %s\n", kName.c_str());
  const NiPoint3 kTarget = PointOf(kUnit.GetGoalPos());
  if (!IsWalkAction(kName)) {
    kActor.TransitAction(kName, true, nullptr, 0, false);
  } else {
    // Packets held back for the monster end its time early.
    float fNow = QdWorldServices::Get().GetEngineSeconds();
    const float fReserved = Kt::TSingleton<QdPilotMan>::Instance().GetReservedPacketTime(kUnit.GetID());
    // Received at 10 with a packet reserved for 12, a monster placed at 15 is moved on by 2
    // seconds, not 5.
    if (fReserved != kNoReservation && fNow > fReserved) fNow = fReserved;
    // A reservation older than the announcement walks nothing, never backwards.
    const float fElapsed = fReceiveTime != 0.0f ? std::max(0.0f, fNow - fReceiveTime) : 0.0f;
    const float fTravelled = static_cast<float>(kUnit.GetAbil(kAbilMoveSpeed)) * fElapsed;
    const NiPoint3 kStart = PointOf(kUnit.GetPos());
    const NiPoint3 kWay = kTarget - kStart;
    // The length test also keeps the division below away from zero. Returning here comes before
    // the walk is started, so no walk has to be undone.
    const float fLength = kWay.Length();
    // Arrived already: the idle stays.
    if (fLength <= fTravelled || fLength <= 0.0f) return;
    kActor.TransitAction(kName, true, nullptr, 0, false);
    // At speed 100, 2 seconds cover 200; on a way of 500 that is 0.4 of the line from start to
    // goal.
    const NiPoint3 kAt = kStart + kWay * (fTravelled / fLength);
    client::OutputDebug(
        "[SYNC_INFO]QdWorld::AddUnit Monster GUID:%s Init Position (%f,%f,%f)  Adjusted(%f,%f,%f) ElapsedTime:%f "
        "MoveSpeed:%f\n",
        MB(kUnit.GetID().str()).c_str(), kStart.x, kStart.y, kStart.z, kAt.x, kAt.y, kAt.z, fElapsed,
        static_cast<float>(kUnit.GetAbil(kAbilMoveSpeed)));
    // The actor is put on the floor at the caught-up point before it gets its goal, so the walk
    // covers only the rest of the way and is given a_idle to follow.
    kActor.SetTranslate(FindActorFloorPos(kAt, 1), false);
    kActor.SetWalkingTargetLoc(kTarget, true, "a_idle", true, 0.0f);
  }
  client::OutputDebug("[SYNC_INFO]QdWorld::AddUnit Monster Init Action GUID:%s Name:%s ActionID : %s TargetPos:%f,%f,%f\n",
                      MB(kUnit.GetID().str()).c_str(), MB(kUnit.GetName()).c_str(), kName.c_str(), kTarget.x,
                      kTarget.y, kTarget.z);
}
