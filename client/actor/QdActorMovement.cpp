// Movement requests and facing: direction flags along the path, walking
// (to a target too), the move to an action's start position, pushes, the
// facing rotation and the knock-back report.
#include <algorithm>
#include <cmath>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "rules/units/CUnit.h"

namespace {

// Squared length: two vectors count as the same within 0.01 of each other.
constexpr float kSameDirection2 = 0.0001f;
const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
const NiPoint3 kDown(0.0f, 0.0f, -1.0f);

bool Near(const NiPoint3& kA, const NiPoint3& kB) { return (kA - kB).SqrLength() < kSameDirection2; }

// A zero vector stays zero instead of being divided by its length, and ConcilDirection and LookAt
// rely on that to recognise a missing direction.
NiPoint3 Unit(NiPoint3 kV) {
  const float fLength = kV.Length();
  return fLength > 0.0f ? kV * (1.0f / fLength) : NiPoint3::ZERO;
}

NiPoint3 Flat(NiPoint3 kV) {
  kV.z = 0.0f;
  return kV;
}

// A move of the controller that stops at what it meets.
void MoveControllerBy(const ActorPhysics& kPhysics, const NiPoint3& kStep) {
  NxController* pkController = kPhysics.GetController();
  if (pkController == nullptr) return;
  uint32_t uiFlags = 0;
  pkController->move(NxVec3(kStep.x, kStep.y, kStep.z), kPhysics.uiActiveGroup, 0.001f, uiFlags, 1.0f);
}

}  // namespace

// The side is the sign of the turn from the path normal: a slanted moving
// vector keeps its side instead of always counting as the second one.
uint8_t QdActor::GetDirFromMovingVector(const NiPoint3& kVector) const {
  // The cross product with the path normal points up for side 1 and down for side 2. With the
  // normal (0,1,0), a move of (-1,0,0) gives (0,0,1) and so 1, while (1,0,0) gives (0,0,-1) and so
  // 2. A zero vector or a move along the normal has no side and counts as 1.
  NiPoint3 kCross = NiPoint3::UnitCross(m_kPathNormal, Unit(Flat(kVector)));
  if (kCross.SqrLength() < kSameDirection2) kCross = kUp;
  return Near(kCross, kUp) ? 1 : 2;
}

// The vector must already have unit length, since only a match within the tolerance of Near
// counts; a direction between two ways gives 0. Diagonal flags are the sum of their parts: kRight
// (2) plus the normal (4) is 6.
uint8_t QdActor::GetDirFromMovingVector8Way(const NiPoint3& kVector) const {
  const NiPoint3 kRight = NiPoint3::UnitCross(m_kPathNormal, kUp);
  const NiPoint3 kS = Unit(kRight + m_kPathNormal);
  const NiPoint3 kT = Unit(kRight - m_kPathNormal);
  const struct {
    NiPoint3 kDir;
    uint8_t byFlags;
  } kWays[] = {{m_kPathNormal, 4}, {-m_kPathNormal, 8}, {kRight, 2}, {-kRight, 1},
               {kS, 6},            {-kS, 9},            {kT, 10},    {-kT, 5}};
  for (const auto& kWay : kWays) {
    if (Near(kVector, kWay.kDir)) return kWay.byFlags;
  }
  return 0;
}

// Turns flags back into a unit vector. Bit 1 wins over 2 and bit 4 over 8, so contradicting flags
// do not cancel out. With the normal (0,1,0), flags 5 add (-1,0,0) and (0,1,0) and give about
// (-0.71,0.71,0).
NiPoint3 QdActor::GetDirectionVector(uint8_t byFlags) const {
  NiPoint3 kSum;
  if ((byFlags & 1) != 0) {
    kSum = kSum + NiPoint3::UnitCross(m_kPathNormal, kDown);
  } else if ((byFlags & 2) != 0) {
    kSum = kSum + NiPoint3::UnitCross(m_kPathNormal, kUp);
  }
  if ((byFlags & 4) != 0) {
    kSum = kSum + m_kPathNormal;
  } else if ((byFlags & 8) != 0) {
    kSum = kSum - m_kPathNormal;
  }
  return Unit(kSum);
}

bool QdActor::EnableRotate() const { return GetAbil(3181) == 0; }

void QdActor::SetRotate(const NiQuaternion& kRotation, bool bForce) {
  // The identity rotation passes even while turning is locked, so the actor can still be put back
  // to its neutral orientation.
  if (!bForce && kRotation != NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f) && !EnableRotate()) return;
  NxController* pkController = m_kPhysics.GetController();
  if (pkController != nullptr && pkController->getActor() != nullptr) {
    NxQuat kQuat;
    kQuat.w = kRotation.w;
    kQuat.x = kRotation.x;
    kQuat.y = kRotation.y;
    kQuat.z = kRotation.z;
    pkController->getActor()->setGlobalOrientationQuat(kQuat);
  }
  NiAVObject::SetRotate(kRotation);
  m_bUpdatePhysXDest = false;
}

bool QdActor::SetRotation(float fAngle, const NiPoint3& kAxis, bool bForce) {
  if (!bForce && !EnableRotate()) return false;
  const float fSin = std::sin(fAngle * 0.5f);
  KeepRotation(NiQuaternion(std::cos(fAngle * 0.5f), kAxis.x * fSin, kAxis.y * fSin, kAxis.z * fSin));
  return true;
}

void QdActor::AddRotation(float fAngle) {
  const NiQuaternion kTurn(std::cos(fAngle * 0.5f), 0.0f, 0.0f, std::sin(fAngle * 0.5f));
  KeepRotation(kTurn * m_kRotation);
}

void QdActor::KeepRotation(NiQuaternion kRotation) {
  kRotation.Normalize();
  SetRotate(kRotation, false);
  m_kRotation = kRotation;
  m_bUpdatePhysXDest = false;
}

// Turns the actor towards a direction and records the side it then faces. m_kRotation takes the
// new rotation at once; the node follows here only with bImmediate, else m_fRotationScale goes to
// 0 and the node is left as it is. A zero direction is ignored, so callers may pass the result of
// Unit unchecked.
void QdActor::ConcilDirection(const NiPoint3& kDirection, bool bImmediate) {
  if (m_bConcil || kDirection == NiPoint3::ZERO || GetAbil(3069) == 101) return;
  // A copy is needed: IncRotate passes m_kLookingDir itself, which is overwritten below while the
  // direction is still in use.
  NiPoint3 kDir = kDirection;
  if (m_pkAction != nullptr && m_pkAction->HasFlag(QdAction::FLAG_BIDIRECTION)) {
    // Such an action is snapped to one of the two path directions, whichever side the direction
    // leans to. With the normal (0,1,0), (0.6,0.8,0) has a downward cross product and becomes
    // (1,0,0).
    const float fSide = NiPoint3::UnitCross(m_kPathNormal, kDir).z > 0.0f ? -1.0f : 1.0f;
    kDir = Flat(NiPoint3::UnitCross(m_kPathNormal, kUp * fSide));
  }
  m_kLookingDir = kDir;
  const NiPoint3 kFacing = Unit(Flat(kDir)) * (m_bBackMoving ? -1.0f : 1.0f);
  NiPoint3 kAxis = NiPoint3::UnitCross(kFacing, NiPoint3(0.0f, 1.0f, 0.0f));
  // Facing along the y axis leaves no usable cross product, so the axis is chosen by hand: (0,1,0)
  // needs half a turn about z, (0,-1,0) needs none.
  if (kAxis.SqrLength() < kSameDirection2) kAxis = kFacing.y > 0.0f ? kUp : kDown;
  // The angle counts from (0,-1,0), the facing at zero rotation. The clamp keeps a dot product
  // rounded to just above 1 from making acos return NaN.
  const float fAngle = std::acos(std::clamp(kFacing.Dot(NiPoint3(0.0f, -1.0f, 0.0f)), -1.0f, 1.0f));
  NiQuaternion kRotation;
  kRotation.SetAxisAngle(fAngle, kAxis);
  if (kRotation != m_kRotation) {
    m_kRotation = kRotation;
    if (bImmediate) {
      SetRotate(kRotation, false);
      m_fRotationScale = 1.0f;
    } else {
      m_fRotationScale = 0.0f;
    }
  }
  const uint8_t byFlags = GetDirFromMovingVector(kFacing);
  if (m_bLockBidirection && (byFlags & ~3) != 0) return;
  m_kLookingDir = kFacing;
  m_byLookingDirection = byFlags;
}

// Builds a direction from flags and hands it to ConcilDirection. With the bidirection lock only
// the path bits 1 and 2 add to it. Here bit 8 wins over bit 4, the other way round from
// GetDirectionVector.
void QdActor::SetLookingDirection(uint8_t byFlags, bool bImmediate) {
  const bool bPath = (byFlags & 3) != 0;
  const bool bCross = (byFlags & 12) != 0;
  if (m_bLockBidirection && bPath && bCross && ((byFlags & 3) == 3 || (byFlags & 12) == 12)) return;
  NiPoint3 kDir;
  if ((byFlags & 1) != 0) {
    kDir = NiPoint3::UnitCross(m_kPathNormal, kDown);
  } else if ((byFlags & 2) != 0) {
    kDir = NiPoint3::UnitCross(m_kPathNormal, kUp);
  }
  if (!m_bLockBidirection) {
    if ((byFlags & 8) != 0) {
      kDir = kDir - m_kPathNormal;
    } else if ((byFlags & 4) != 0) {
      kDir = kDir + m_kPathNormal;
    }
  }
  ConcilDirection(Unit(kDir), bImmediate);
}

// The result is the side, not success: true means side 1, while false can mean side 2, a locked
// rotation or a side already faced under the bidirection lock. A point straight above or below the
// actor gives no direction, and ConcilDirection then leaves the facing alone.
bool QdActor::LookAt(const NiPoint3& kPoint, bool bImmediate, bool bAlongPath, bool bForce) {
  if (!EnableRotate()) return false;
  NiPoint3 kDir = Unit(Flat(kPoint - GetPos()));
  if (bAlongPath && kDir != NiPoint3::ZERO) {
    const float fSide = NiPoint3::UnitCross(m_kPathNormal, kDir).z > 0.0f ? -1.0f : 1.0f;
    kDir = Flat(NiPoint3::UnitCross(m_kPathNormal, kUp * fSide));
  }
  const uint8_t byFlags = GetDirFromMovingVector(kDir);
  if (!bForce && byFlags == m_byLookingDirection && m_bLockBidirection) return false;
  ConcilDirection(kDir, bImmediate);
  return byFlags == 1;
}

void QdActor::IncRotate(float fRadians) {
  const float fCos = std::cos(fRadians);
  const float fSin = std::sin(fRadians);
  NiPoint3 kTurned(m_kLookingDir.x * fCos - m_kLookingDir.y * fSin, m_kLookingDir.x * fSin + m_kLookingDir.y * fCos,
                   m_kLookingDir.z);
  kTurned = Unit(kTurned);
  m_kLookingDir = kTurned == NiPoint3::ZERO ? NiPoint3(1.0f, 0.0f, 0.0f) : kTurned;
  ConcilDirection(m_kLookingDir, false);
}

void QdActor::SetDirection(uint8_t byDirection) {
  NiLogger("%s m_byMovingDirection : %d -> %d \n", "QdActor::SetDirection", m_byMovingDirection, byDirection);
  // A stop does not erase the last real move: going from 2 to 0 and then to 1 leaves 2 as the last
  // direction throughout.
  if (m_byMovingDirection != 0) m_byLastMovingDirection = m_byMovingDirection;
  m_byMovingDirection = byDirection;
  // The unit carries the direction to the server's records of the player.
  CUnit* pkUnit = GetQdPilot() != nullptr ? GetUnit() : nullptr;
  if (pkUnit != nullptr) pkUnit->SetFrontDirection(byDirection);
}

// Prepares a walk that Walk then carries out frame by frame. Start and distance are kept flat, so
// height plays no part in deciding arrival, and the target is first put through floorBelow if that
// service is there. A range of -1 keeps the skill range already set.
void QdActor::SetWalkingTargetLoc(const NiPoint3& kTarget, bool bForce, const char* pcAction, bool bFlag,
                                  float fRange) {
  NiPoint3 kStart;
  m_kPhysics.GetControllerPos(false, kStart);
  m_kWalkingStartPos = Flat(kStart);
  ActorServices& kServices = ActorServices::Get();
  m_kWalkingTargetLoc = kServices.floorBelow ? kServices.floorBelow(kTarget) : kTarget;
  m_kTargetDir = Flat(m_kWalkingTargetLoc - m_kWalkingStartPos);
  m_fWalkingTargetDist = m_kTargetDir.Length();
  if (fRange != -1.0f) m_fSkillRange = fRange;
  if (m_fWalkingTargetDist == 0.0f) return;
  m_kTargetDir = Unit(m_kTargetDir);
  if (const QdPilot* pkPilot = GetQdPilot()) {
    client::OutputDebug(
        "[QdActor::SetWalkingTargetLoc] Actor:%s(%s) TargetLoc:(%f,%f,%f) m_kTargetDir:(%f,%f,%f) "
        "kAdjustedTargetLoc:(%f,%f,%f) bForceToTarget:%d fSkillRange:%f\n",
        MB(pkPilot->GetName()).c_str(), MB(pkPilot->GetGuid().str()).c_str(), kTarget.x, kTarget.y, kTarget.z,
        m_kTargetDir.x, m_kTargetDir.y, m_kTargetDir.z, m_kWalkingTargetLoc.x, m_kWalkingTargetLoc.y,
        m_kWalkingTargetLoc.z, bForce ? 1 : 0, m_fSkillRange);
  }
  m_bWalkingToTarget = true;
  m_bForceToTarget = bForce;
  m_bWalkingTargetFlag = bFlag;
  m_kWalkingTargetAction = pcAction != nullptr ? pcAction : "";
}

// Ends the walk to a target and resets its data, apart from the start position and the action
// name, which is still needed below. True comes back only when that action was reserved.
bool QdActor::SetNoWalkingTarget(bool bStartAction) {
  if (!IsMeetFloor()) NiLogger("=================== [Telejump Assert] Actor's Meet Floor != true ===================\n");
  SetMeetFloor(false);
  m_bWalkingToTarget = false;
  m_bForceToTarget = false;
  m_kWalkingTargetLoc = NiPoint3::ZERO;
  m_kTargetDir = NiPoint3::ZERO;
  m_fWalkingTargetDist = 0.0f;
  m_bWalkingTargetFlag = false;
  m_fSkillRange = 0.0f;
  if (!bStartAction || m_kWalkingTargetAction.empty()) return false;
  return ReserveTransitAction(m_kWalkingTargetAction, 0) != nullptr;
}

bool QdActor::Walk(uint8_t byDirection, float fSpeed, float fFrameTime, bool bKeepZ) {
  if (fSpeed == 0.0f) return false;
  NiPoint3 kDir = GetDirectionVector(byDirection);
  if (m_bWalkingToTarget) {
    // Direction flags steer the actor off the target line unless the walk is forced; without a
    // direction it heads for the target. byDirection is then worked out again so that FaceMove
    // gets the side matching the new heading.
    if (m_bForceToTarget || kDir == NiPoint3::ZERO) {
      kDir = m_kTargetDir;
      NiPoint3 kCross = NiPoint3::UnitCross(m_kPathNormal, kDir);
      if (kCross.SqrLength() < kSameDirection2) kCross = kUp;
      byDirection = Near(kCross, kUp) ? 1 : 2;
    }
    NiPoint3 kPos = GetPos();
    const NiPoint3 kNext = Flat(kPos + kDir * (fSpeed * fFrameTime));
    const float fRemaining = Flat(m_kWalkingTargetLoc - kPos).Length();
    // Arrival is judged one step ahead to avoid overshooting. With a distance of 300, 285 of it
    // covered, a speed of 200 and a 0.1 s frame, the next point lies at 305 and the actor is
    // placed on the target.
    const float fTravelled = (kNext - m_kWalkingStartPos).Length();
    if (m_fSkillRange >= fRemaining) {
      m_kPhysics.kMovingDelta = NiPoint3::ZERO;
      SetNoWalkingTarget(false);
      return false;
    }
    if (fTravelled >= m_fWalkingTargetDist) {
      m_kPhysics.kMovingDelta = NiPoint3::ZERO;
      NiPoint3 kTarget = m_kWalkingTargetLoc;
      // With bKeepZ the target's own height is used, otherwise the actor stays at its present one.
      if (!bKeepZ) kTarget.z = kPos.z;
      SetPosition(kTarget);
      SetNoWalkingTarget(false);
      return false;
    }
  }
  kDir = Unit(Flat(kDir));
  // The frame time is not applied here, and the value is added rather than assigned because
  // AdvancePush contributes to the same sum.
  m_kPhysics.kMovingDelta = m_kPhysics.kMovingDelta + kDir * (fSpeed * m_fSpeedScale);
  FaceMove(byDirection, kDir);
  return true;
}

void QdActor::TakeMovingDirection(uint8_t byDirection) {
  FaceMove(byDirection, Unit(Flat(GetDirectionVector(byDirection))));
}

// With the bidirection lock a move faces along the path (flags without a
// path bit keep the facing), else its own direction.
void QdActor::FaceMove(uint8_t byDirection, const NiPoint3& kDir) {
  if (!m_bLockBidirection) {
    m_kMovingDir = kDir;
  } else if ((byDirection & 3) != 0) {
    m_kMovingDir = NiPoint3::UnitCross(m_kPathNormal, kUp * ((byDirection & 1) != 0 ? -1.0f : 1.0f));
  }
  m_kMovingDir.z = 0.0f;
}

float QdActor::GetSyncTimeLimit() const { return GetUnitType() == UT_MONSTER ? 0.075f : 0.05f; }

void QdActor::StartSyncMove(const NiPoint3& kStart, const NiPoint3& kTarget) {
  m_kSyncStartPos = kStart;
  m_kSyncTargetPos = kTarget;
  m_fSyncTime = 0.0f;
  m_bSync = true;
}

bool QdActor::UpdateMoveToActionStart(float fFrameTime) {
  const uint32_t uiKind = GetUnitType();
  const bool bRiddenPet = uiKind == UT_PET && m_pkMountActor != nullptr;
  const NiPoint3 kStart = m_kSyncStartPos;
  const NiPoint3 kTarget = bRiddenPet ? kStart : m_kSyncTargetPos;
  NiPoint3 kDir = Unit(kTarget - kStart);
  const float fDist = (kTarget - kStart).Length();
  // A ridden pet arrives at once.
  const float fLimit = bRiddenPet ? 0.0f : GetSyncTimeLimit();
  m_fSyncTime += fFrameTime;
  float fSpeed = static_cast<float>(GetAbil(7083));
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld != nullptr && (pkWorld->GetAttr() & 0x10) != 0) fSpeed += static_cast<float>(GetAbil(7543));
  // A zero limit (or distance) arrives at once: no speed is computed from it.
  const float fVelocity = fLimit > 0.0f ? std::max(2.0f * fSpeed, fDist / fLimit) : 0.0f;
  const float fRise = kDir.z;
  kDir = Unit(Flat(kDir));
  NiPoint3 kStep = kDir * (fVelocity * fFrameTime);
  kStep.z = fRise * fVelocity * fFrameTime;
  const NiPoint3 kNext = GetPos() + kStep;
  const float fTravelled = (kStart - kNext).Length();
  // The time limit ends the move even if the controller is held up by an obstacle, so the actor is
  // put on the target either way.
  if (fTravelled >= fDist || kStep == NiPoint3::ZERO || m_fSyncTime >= fLimit) {
    SetPosition(kTarget);
    m_fSyncTime = 0.0f;
    m_bSync = false;
    if (m_pkAction != nullptr && TurnsOnSyncArrival()) SetLookingDirection(m_pkAction->GetDirection(), true);
    // The queue runs last, with the sync state already cleared, so a new sync move begun from it
    // would not be cancelled here.
    ProcessActionQueue();
    return true;
  }
  AdjustSyncStep(kStep);
  MoveControllerBy(m_kPhysics, kStep);
  if (uiKind == UT_PLAYER) {
    m_kMovingDir = Unit(Flat(kStep));
    SetLookingDirection(GetDirFromMovingVector(m_kMovingDir), true);
  }
  return false;
}

void QdActor::MoveByDirection(uint8_t byDirection, float fDistance, float fFactor, bool bCollide) {
  const NiPoint3 kStep = GetDirectionVector(byDirection) * (fDistance * fFactor);
  if (kStep == NiPoint3::ZERO) return;
  if (m_kPhysics.GetController() == nullptr) {
    NiAVObject::SetTranslate(NiAVObject::GetTranslate() + kStep);
  } else if (bCollide) {
    MoveControllerBy(m_kPhysics, kStep);
  } else {
    SetPosition(GetPos() + kStep);
  }
}

void QdActor::PushActor(bool bBackwards, float fDistance, float fSpeed, float fAcceleration) {
  m_kPush.bOn = true;
  m_kPush.bBackwards = bBackwards;
  m_kPush.fDistance = fDistance;
  m_kPush.fSpeed = fSpeed;
  m_kPush.fAcceleration = fAcceleration;
}

void QdActor::PushActorDir(const NiPoint3& kDirection, float fDistance, float fSpeed, float fAcceleration) {
  m_kPush.kDirection = Unit(kDirection);
  PushActor(false, fDistance, fSpeed, fAcceleration);
}

void QdActor::AdvancePush(float fFrameTime) {
  float fStep = m_kPush.fSpeed * fFrameTime;
  m_kPush.fDistance -= fStep;
  m_kPush.fSpeed += m_kPush.fAcceleration * fFrameTime;
  if (m_kPush.fDistance <= 0.0f) {
    // The overshoot is taken back in the last frame: a step of 10 with 6 left makes the distance
    // -4, and 10 - 4 leaves a step of 6.
    fStep = std::max(fStep + m_kPush.fDistance, 0.0f);
    m_kPush.bOn = false;
    m_kPush.fSpeed = fStep;
  }
  NiPoint3 kDir = m_kPush.kDirection;
  if (kDir == NiPoint3::ZERO) kDir = NiPoint3::UnitCross(m_kPathNormal, m_kPush.bBackwards ? kDown : kUp);
  kDir = Unit(Flat(kDir));
  SetMovingDelta(m_kPhysics.kMovingDelta + kDir * m_kPush.fSpeed);
}

void QdActor::SetDownState(bool bDown) {
  m_bDownState = bDown;
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot != nullptr) pkPilot->SetAbil(3072, bDown ? 1 : 0);
}

void QdActor::SetBlowUp(bool bBlowUp) {
  m_bBlowUp = bBlowUp;
  const IWorld* pkWorld = IWorld::GetCurrent();
  // Zero stands for no start time yet, so repeated calls keep the first time.
  if (pkWorld != nullptr && bBlowUp && m_fBlowUpStartTime == 0.0f) m_fBlowUpStartTime = pkWorld->GetAccumTime();
}

// Three ways through: a start only switches reporting on; a call while reporting sends the state
// and, if it does not continue, ends the reporting; whatever is left goes on to decide whether
// this client reports.
void QdActor::SetSendBlowStatus(bool bStart, int32_t iContinue, int32_t iKnockDown) {
  if (m_bSendBlowStatus && !bStart) {
    Kt::Stream kPacket = MakeBlowStatusReport(GetPilotGuid(), GetPos(), iContinue != 0, iKnockDown != 0);
    client::SendPacket(kPacket);
    if (iContinue == 0) {
      m_bSendBlowStatus = false;
      return;
    }
  } else if (bStart) {
    m_bSendBlowStatus = true;
    return;
  }
  // Decided anew: the client whose player stands behind the unit's caller
  // reports it, the caller being the player, or the player's summoned unit,
  // entity or sub-player. Without a player of this client nothing changes.
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  Kt::GUID kPlayer;
  if (pkRegistry == nullptr || !pkRegistry->GetPlayerPilotGuid(kPlayer)) return;
  const CUnit* pkUnit = GetUnit();
  const Kt::GUID kCaller = pkUnit != nullptr ? pkUnit->GetCaller() : Kt::GUID();
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  m_bSendBlowStatus = (pkUnit != nullptr && kCaller == kPlayer) || IsMyActor() ||
                      (pkPlayer != nullptr && pkPlayer->IsSummonUnit(kPlayer, false));
  if (m_bSendBlowStatus || pkUnit == nullptr) return;
  const IActionPilot* pkCallerPilot = pkRegistry->FindPilot(kCaller);
  const CUnit* pkCallerUnit = pkCallerPilot != nullptr ? pkCallerPilot->GetUnit() : nullptr;
  if (pkCallerUnit == nullptr) return;
  if (pkCallerUnit->IsUnitType(UT_SUMMONED)) {
    m_bSendBlowStatus = pkRegistry->IsMySummon(pkCallerUnit);
  } else if (pkCallerUnit->IsUnitType(UT_ENTITY) || pkCallerUnit->IsUnitType(UT_SUB_PLAYER)) {
    m_bSendBlowStatus = pkCallerUnit->GetCaller() == kPlayer;
  }
}
