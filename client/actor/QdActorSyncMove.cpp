/*
 * Moves an actor in a straight line to the point held in a prepared action's parameters. Start
 * notes the time and position and runs a native move action with the target as text parameters;
 * Update then places the actor each frame from the time passed. The prepared action is held
 * meanwhile, and it leaves either to the actor's reserved actions on arrival or back to the pool
 * through Clear or a newer Start.
 */
#include "client/actor/QdActorSyncMove.h"

#include <cstdio>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/IActor.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"

namespace {

constexpr uint16_t kKeepsHeightAbil = 3053;

std::string FloatParam(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

}  // namespace

bool QdActorSyncMove::Start(IActor& actor, QdAction* action) {
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) return false;
  m_fSyncMoveStartTime = world->GetAccumTime();
  m_kSyncMoveStartPos = actor.GetPos();
  if (action == nullptr) return false;
  QdAction* move = actor.CreateAction("a_sync_move");
  if (move == nullptr) return false;
  const NiPoint3 target = actor.GetActionParamPoint(action);
  actor.SetActionParam(move, 0, FloatParam(target.x));
  actor.SetActionParam(move, 1, FloatParam(target.y));
  actor.SetActionParam(move, 2, FloatParam(target.z));
  NiLogger(12, "StartSyncMove Actor:%s StartPos : (%f,%f,%f) Target:(%f,%f,%f) Time:%f\n",
           MB(actor.GetPilotGuid().str()).c_str(), m_kSyncMoveStartPos.x, m_kSyncMoveStartPos.y,
           m_kSyncMoveStartPos.z, target.x, target.y, target.z, NiSystemSeconds());
  if (!actor.ProcessAction(move, actor.IsMyActor())) return false;
  if (m_pkSyncMoveAction != nullptr) actor.ReleaseAction(m_pkSyncMoveAction);
  m_pkSyncMoveAction = action;
  return true;
}

bool QdActorSyncMove::Update(IActor& actor, float speed) {
  const IWorld* world = IWorld::GetCurrent();
  if (m_pkSyncMoveAction == nullptr || world == nullptr) return false;
  const float elapsed = world->GetAccumTime() - m_fSyncMoveStartTime;
  NiPoint3 target = actor.GetActionParamPoint(m_pkSyncMoveAction);
  // With this ability at 1 the actor keeps its present height and the z of the action's point is
  // not used.
  if (actor.GetUnitAbil(kKeepsHeightAbil) == 1) target.z = actor.GetPos().z;
  NiPoint3 direction = target - m_kSyncMoveStartPos;
  // Unitize returns the old length and leaves a direction of length one, so elapsed times speed
  // below is a distance: 300 units at speed 100 take 3 seconds.
  const float total = direction.Unitize();
  actor.SetMovingDir(NiPoint3(direction.x, direction.y, 0.0f));
  actor.SetMovingDelta(direction);
  // Computed from the start point rather than added frame by frame, so the frame rate does not
  // change the path.
  NiPoint3 position = m_kSyncMoveStartPos + direction * elapsed * speed;
  const bool arrived = (position - m_kSyncMoveStartPos).Length() >= total;
  // An overshoot is cut back to the exact target.
  if (arrived) position = target;
  actor.SetPosition(position);
  if (!arrived) return true;
  actor.ClearReservedActions();
  // The action now belongs to the actor's reserved list, so the pointer is dropped without a
  // release.
  actor.SetReservedAction(m_pkSyncMoveAction);
  m_pkSyncMoveAction = nullptr;
  return false;
}

void QdActorSyncMove::Clear(IActor& actor) {
  if (m_pkSyncMoveAction != nullptr) actor.ReleaseAction(m_pkSyncMoveAction);
  m_pkSyncMoveAction = nullptr;
}
