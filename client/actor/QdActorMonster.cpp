/*
 * Brings a monster to where the server performed an action, then starts the action with the
 * monster facing the right way. PrepareQueuedAction answers whether a queued action may start and,
 * if not, sets the monster running there. ProcessAction decides whether the monster looks at its
 * target, sets its walk and target mark, and hands the action to QdActor. The decision lives in
 * m_bLookAtTarget, which ConcilDirection reads, so it has to be set before any turn that belongs
 * to the action. Talk lines are chosen by the unit state and do not touch this path.
 */
#include "client/actor/QdActorMonster.h"

#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionSlot.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

NiImplementTypeRecord(QdActorMonster, QdActor);

namespace {

constexpr float kSnapNearerThan = 15.0f;
// From 15 up to and including 150 units the monster walks to the start; outside that range it is
// placed there.
constexpr float kSnapFartherThan = 150.0f;
// Of 100 notifications, those drawn above this say nothing.
constexpr int32_t kTalkChance = 10;
// Skills whose ability 561 has this bit, cast with parameter 2, do not turn
// the monster to its target.
constexpr uint16_t kAbilSkillLookFlags = 561;
constexpr int32_t kDontLookWhenParam2 = 0x80;
constexpr uint8_t kLookParam = 2;
// The group the bodies of a ridable monster's model get, less one.
constexpr int32_t kRidingGroup = 16;

bool IsFrozen(const QdActor& kActor) { return (kActor.GetFreezeState() & 0x1) != 0; }

// Height is left out, so a flier hovering right above the start of its action counts as being
// there.
float HorizontalDistance(const NiPoint3& a, const NiPoint3& b) {
  NiPoint3 d = a - b;
  d.z = 0.0f;
  return d.Length();
}

}  // namespace

QdActorMonster::QdActorMonster() { GetPhysics().uiActiveGroup = kMonsterActiveGroup; }

// The caller owns the copy. One that could not be filled is deleted here, and null is returned.
QdIWorldObject* QdActorMonster::CreateCopy() {
  auto* pkCopy = new QdActorMonster;
  if (CreateCopyEx(pkCopy)) return pkCopy;
  delete pkCopy;
  return nullptr;
}

bool QdActorMonster::Update(float fTime, float fFrameTime) {
  const bool bResult = QdActor::Update(fTime, fFrameTime);
  if (CanRide()) UpdateRiding(fTime, fFrameTime);
  if (CUnit* pkUnit = GetUnit()) {
    // The delay is in milliseconds and the frame time in seconds: 50 less a frame of 0.016 leaves
    // 34. A result below zero has to be caught before the cast, because a negative float has no
    // defined unsigned value.
    const float fLeft = static_cast<float>(pkUnit->GetDelay()) - fFrameTime * 1000.0f;
    pkUnit->SetDelay(fLeft > 0.0f ? static_cast<uint32_t>(fLeft) : 0u);
  }
  return bResult;
}

void QdActorMonster::InitPhysX(void* pkPhysXScene, int32_t iGroup) {
  QdActor::InitPhysX(pkPhysXScene, iGroup);
  if (CanRide()) InitRidingInfo(static_cast<NiPhysXScene*>(pkPhysXScene), kRidingGroup);
}

// Three things must meet for a skill to forbid the look: a skill definition, parameter 2 and the
// 0x80 bit in the ability. An action without a skill is held back by its own flag alone.
bool QdActorMonster::LooksAtTarget(const QdAction& kAction) const {
  if (kAction.HasFlag(QdAction::FLAG_DONT_LOOK_TARGET)) return false;
  const CSkillDef* pkSkill = kAction.GetSkillDef();
  return pkSkill == nullptr || kAction.GetActionParam() != kLookParam ||
         (pkSkill->GetAbil(kAbilSkillLookFlags) & kDontLookWhenParam2) == 0;
}

void QdActorMonster::SetQueuedTerm(QdAction& kAction, uint32_t dwDelay) const { kAction.SetRemainStartDelay(dwDelay); }

// The bMine argument is ignored; IsMyActor() is passed on instead. A frozen monster still starts
// the action, but without look, walk or target mark.
bool QdActorMonster::ProcessAction(QdAction* pkAction, bool, bool bStart) {
  if (pkAction == nullptr) {
    NiLogger("[QdActorMonster::ProcessAction] pkAction(input) is Null\n");
    return false;
  }
  pkAction->SetRemainStartDelay(0);
  const bool bFrozen = IsFrozen(*this);
  if (bFrozen) {
    m_bLookAtTarget = false;
  } else {
    m_bLookAtTarget = LooksAtTarget(*pkAction);
    if (pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS) &&
        !pkAction->HasFlag(QdAction::FLAG_NO_SET_WALKING_TARGET_LOC)) {
      const CUnit* pkUnit = GetUnit();
      if (pkUnit == nullptr) {
        // The action does not reach QdActor on this path, so it goes back to the pool here.
        QdActionPool::Instance().ReleaseAction(pkAction);
        return false;
      }
      const POINT3& kGoal = pkUnit->GetGoalPos();
      const NiPoint3 kGoalPos(kGoal.x, kGoal.y, kGoal.z);
      // A goal of exactly zero stands for no goal and starts no walk.
      if (kGoalPos != NiPoint3::ZERO) SetWalkingTargetLoc(kGoalPos, true, "a_idle", true, 0.0f);
    }
    if (!pkAction->GetTargetList().empty()) ShowTargetMark(pkAction->GetTargetList().GetTargets().front().kTarget);
  }
  // Worked out before the action is handed to QdActor, so that the action need not be read again
  // afterwards.
  const bool bTurns = m_bLookAtTarget && !bFrozen && pkAction->GetActionType() != "IDLE";
  if (!QdActor::ProcessAction(pkAction, IsMyActor(), bStart)) return false;
  if (bTurns) ConcilDirection(GetLookingDir(), true);
  return true;
}

void QdActorMonster::ShowTargetMark(const Kt::GUID& kTarget) {
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld == nullptr || kTarget.IsNull()) return;
  const float fNow = pkWorld->GetAccumTime();
  // Marked at 100 s, the same target is passed over at 104 s and marked again at 105 s. Another
  // target is marked at once and replaces the remembered one, so two targets in turn are marked
  // each time.
  if (kTarget == m_kMarkedTarget && fNow - m_fMarkedTime < kTargetMarkRepeat) return;
  AttachParticle(kTargetMarkSlot, "p_ef_head", "n_oh_p_ef_head");
  m_kMarkedTarget = kTarget;
  m_fMarkedTime = fNow;
}

void QdActorMonster::ConcilDirection(const NiPoint3& kDirection, bool bImmediate) {
  if (IsFrozen(*this)) return;
  NiPoint3 kDir = kDirection;
  CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (m_bLookAtTarget && pkUnit != nullptr && pkRegistry != nullptr && !pkUnit->GetTargetList().empty()) {
    const Kt::GUID& kTarget = pkUnit->GetTargetList().front().kGuid;
    // The target has to be found as a pilot and as an actor as well. Otherwise the direction asked
    // for stays.
    const IActionActor* pkTargetActor = pkRegistry->FindPilot(kTarget) != nullptr ? pkRegistry->FindActor(kTarget) : nullptr;
    if (pkTargetActor != nullptr) kDir = pkTargetActor->GetPos() - GetPos();
  }
  // A zero direction, as when both stand on one spot, has no length to divide by and is passed on
  // unchanged.
  if (kDir.SqrLength() > 0.0f) kDir.Unitize();
  QdActor::ConcilDirection(kDir, bImmediate);
}

// True means the action may start now. The sync mark is set on the first call, so a later call for
// the same action gives true at once, without measuring or moving again.
bool QdActorMonster::PrepareQueuedAction(QdAction* pkAction, uint32_t) {
  if (pkAction == nullptr) return false;
  if (pkAction->AlreadySync()) return true;
  pkAction->SetAlreadySync(true);
  NiPoint3 kStart = pkAction->GetActionStartPos();
  // Without a start, or where the action moves the monster itself, it
  // starts where the monster stands, once asked again.
  if (kStart == NiPoint3::ZERO || pkAction->HasFlag(QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS)) return false;
  const float fDistance = HorizontalDistance(GetPos(), kStart);
  // At 10 or 200 units the monster is placed, at 80 it walks. The start position is on walking
  // level, so a flier's hover height is added before it is placed.
  if (fDistance > kSnapFartherThan || fDistance < kSnapNearerThan) {
    if (m_iFlightKind == 1) kStart.z += static_cast<float>(GetAbil(kAbilHoverHeight));
    SetTranslate(kStart, false);
    // Shown at once where it lands, not faded in.
    if (fDistance > kSnapFartherThan) SetTargetAlpha(1.0f, 1.0f, 0.15f, false);
    // A move still pending would carry the monster off the spot it was just placed on.
    SetMovingDelta(NiPoint3::ZERO);
    SetSync(false);
    return true;
  }
  StartSyncMove(GetPos(), kStart);
  RunToActionStart();
  return false;
}

void QdActorMonster::RunToActionStart() {
  const QdAction* pkCurrent = GetAction();
  const QdActionSlot* pkSlot = GetActionSlot();
  if (!IsMeetFloor() || GetActorManager() == nullptr || pkCurrent == nullptr || pkSlot == nullptr ||
      pkCurrent->GetActionType() == "EFFECT") {
    return;
  }
  int32_t iRun = -2;
  // When the run already plays it is left alone, so that it does not begin again from its first
  // frame.
  if (pkSlot->GetAnimation("run", iRun, true) && ToClassSequence(iRun) == GetAniSequenceID()) return;
  if (!SetTargetAnimation("run", true, false)) SetTargetAnimation("walk", true, false);
}

uint16_t QdActorMonster::TalkGroupAbil(int32_t iUnitState) {
  switch (iUnitState) {
    case 2:
      return 6022;
    case 3:
      return 6024;
    case 4:
      return 6020;
    case 0x11000D:
    case 0x11000E:
    case 0x31000F:
      return 6023;
    default:
      return 0;
  }
}

bool QdActorMonster::TalkOnAction(int32_t iUnitState) {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return false;
  // Most calls end here with true, before the state is looked at. A state without a group
  // therefore gives false only when the draw lets the call through.
  if (Kt::RandomBelow(100) > kTalkChance) return true;
  const uint16_t wGroupAbil = TalkGroupAbil(iUnitState);
  if (wGroupAbil == 0) return false;
  const ActorServices& kServices = ActorServices::Get();
  if (!kServices.monsterTalkLine) return true;
  const std::wstring kLine = kServices.monsterTalkLine(GetAbil(wGroupAbil));
  if (kLine.empty()) return true;
  if (kServices.sayLine) kServices.sayLine(this, pkPilot->GetName(), kLine);
  return true;
}
