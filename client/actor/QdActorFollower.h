#pragma once
// An actor that follows its owner over the ground (pets and sub-players):
// one step towards the trace target each frame, placed beside it with a
// heart effect when it falls far behind, stopping before drops; and the
// timeline of idle-behaviour kinds its script follows.
#include <cstdint>

#include "client/actor/PetActionQueue.h"
#include "client/actor/QdActor.h"

class QdActorFollower : public QdActor {
 public:
  static constexpr float kPlaceFartherThan = 150.0f;
  static constexpr float kPlaceHigherThan = 130.0f;
  static constexpr float kHighestDrop = 95.0f;
  static constexpr int32_t kHeartSlot = 1010;
  // The owner's action that lets a follower float over a wall.
  static constexpr int32_t kOwnerFloatAction = 100005440;

  void SetTraceTargetLoc(const NiPoint3& kTarget) { m_kTraceTarget = kTarget; }
  const NiPoint3& GetTraceTargetLoc() const { return m_kTraceTarget; }
  // One step of following; the horizontal distance to the trace target, or
  // 0 when the follower stopped.
  virtual float TraceGround(float fSpeed, float fFrameTime, float fKeepDistance, float fCatchUp, bool bTurn);

  PetActionQueue& GetActionQueue() { return m_kActionQueue; }

 protected:
  // Whether a world ray met something (a miss answers (-1, -1, -1)).
  static bool IsRayHit(const NiPoint3& kHit) { return kHit != NiPoint3(-1.0f, -1.0f, -1.0f); }
  // Whether a follower far behind may be placed at the trace target now.
  virtual bool CanPlaceAtTarget() const { return true; }

 private:
  // The step towards next over the ground; false when the follower must
  // stop (the trace target then becomes where it stands).
  bool FollowGround(const NiPoint3& kPos, const NiPoint3& kDir, const QdActor* pkOwner, bool bOwnerOnFloor,
                    NiPoint3& kNext);

  NiPoint3 m_kTraceTarget;
  PetActionQueue m_kActionQueue;
};
