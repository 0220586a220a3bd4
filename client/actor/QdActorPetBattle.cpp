/*
 * Runs the pet's fighting as a small state machine whose state, target, goal, skill and delay live
 * in the unit. Update takes at most one step per call: from idle or rest a target and skill are
 * selected, then the pet walks to a point beside the target, then it casts and returns to rest. A
 * zero goal position means that no goal has been chosen, and every step relies on that. The delay
 * set by a cast holds back all steps until CanAct has counted it down.
 */
#include <cmath>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActorPet.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

constexpr uint16_t kAbilPetRange = 3003;
constexpr float kDefaultPetRange = 200.0f;
constexpr uint16_t kAbilMayFight = 810;
constexpr uint16_t kAbilCastRange = 1010;
constexpr uint16_t kAbilCastRangeAlt = 1009;
constexpr float kDefaultCastRange = 20.0f;
constexpr int32_t kTargetsOwner = 0x400;
constexpr int32_t kTargetsSelf = 0x1;
// Compared with a squared length, so this is 10 units.
constexpr float kArrivedDistance2 = 100.0f;
constexpr float kSideCheckHeight = 30.0f;
constexpr float kProbeAbove = 20.0f;
// The probe starts 20 above the point, so it finds ground down to 150 below it.
constexpr float kProbeLength = 170.0f;
constexpr float kSteepestSlope = 0.5f;
constexpr float kHighestStep = 30.0f;
constexpr float kPetStandHeight = 25.0f;
constexpr int32_t kProbeStaticShapes = 1;
constexpr int32_t kProbeEveryGroup = -1;
constexpr uint16_t kAbilCastDelay = 2039;
constexpr int32_t kDefaultCastDelay = 550;
constexpr uint16_t kAbilUnitCastDelay = 3070;
constexpr uint16_t kAbilSkillCastDelay = 551;
constexpr int32_t kCastDelayMargin = 100;

float PetRange(int32_t iAbil) { return iAbil < 1 ? kDefaultPetRange : static_cast<float>(iAbil); }

NiPoint3 PointToNi(const POINT3& kPoint) { return NiPoint3(kPoint.x, kPoint.y, kPoint.z); }

const CSkillDef* SkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// The unit's skill definition, else the definition of its number.
const CSkillDef* CastSkillDef(CUnit& kUnit) {
  const CSkillDef* pkDef = kUnit.GetSkill().GetSkillDef();
  return pkDef != nullptr ? pkDef : SkillDef(kUnit.GetSkill().GetSkillNo());
}

// Each character is converted on its own: ASCII names come through unchanged, wider characters are
// cut to one char.
std::string Narrow(const std::wstring& kText) { return std::string(kText.begin(), kText.end()); }

}  // namespace

bool QdActorPet::Update(float fTime, float fFrameTime) {
  // The common update runs first and in every case; its result is passed on only when there is no
  // pilot or unit.
  const bool bResult = QdActor::Update(fTime, fFrameTime);
  CUnit* pkUnit = GetUnit();
  if (GetQdPilot() == nullptr || pkUnit == nullptr) return bResult;
  if (pkUnit->IsDead()) return false;
  if (!CanAct(fFrameTime)) return true;
  switch (pkUnit->GetState()) {
    case kStateIdle:
    case kStateRest:
      // A pet of kind 2 picks no target itself, but a walk or cast already set in its unit still
      // goes on.
      if (m_iPetKind != 2) SelectTarget();
      break;
    case kStateToCast:
      MoveToCast();
      break;
    case kStateCast:
      CastSkill();
      break;
    default:
      break;
  }
  return true;
}

// Besides answering, this counts the delay down, so it should run once per frame; a second call
// would shorten the delay. The count stands still while an earlier test fails, for example while
// the pet is ridden.
bool QdActorPet::CanAct(float fFrameTime) {
  CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr || !pkRegistry->IsMyPlayer(pkUnit->GetCaller())) return false;
  if (m_iPetKind == 0 || (m_iPetKind == 2 && IsRidingPet())) return false;
  // The frame time is in seconds and the delay in milliseconds: 1000 less a frame of 0.25 leaves
  // 750. The subtraction is done in float because the unsigned delay would wrap below zero.
  const float fLeft = static_cast<float>(pkUnit->GetDelay()) - fFrameTime * 1000.0f;
  pkUnit->SetDelay(fLeft > 0.0f ? static_cast<uint32_t>(fLeft) : 0u);
  if (pkUnit->GetDelay() != 0) return false;
  const IActionPilot* pkOwner = pkRegistry->FindPilot(pkUnit->GetCaller());
  const CUnit* pkOwnerUnit = pkOwner != nullptr ? pkOwner->GetUnit() : nullptr;
  return pkOwnerUnit != nullptr && pkOwnerUnit->IsAlive() && pkUnit->GetAbil(kAbilMayFight) != 0;
}

CUnit* QdActorPet::FindTarget() const {
  const QdAction* pkAction = GetAction();
  if (pkAction == nullptr) return nullptr;
  // While the pet is still trailing its owner it looks for no monster; the follow action shows a
  // stop by "STOP" in its first parameter.
  if (pkAction->GetID() == kFollowAction && pkAction->GetParam(0) != "STOP") return nullptr;
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr) return nullptr;
  const IActionActor* pkOwner = pkRegistry->FindActor(pkUnit->GetCaller());
  if (pkOwner == nullptr) return nullptr;
  UNIT_PTR_ARRAY kUnits;
  // The search circle lies around the owner, which keeps the pet from drifting off from fight to
  // fight, while nearness is measured from the pet.
  if (!pkRegistry->FindUnitsInRange(UT_MONSTER, pkOwner->GetPos(), PetRange(pkUnit->GetAbil(kAbilPetRange)), kUnits)) {
    return nullptr;
  }
  const NiPoint3 kPos = GetPos();
  CUnit* pkNearest = nullptr;
  float fNearest2 = 0.0f;
  for (const tagUNIT_PTR_HELPER& kEntry : kUnits) {
    CUnit* pkCandidate = kEntry.m_pkUnit;
    if (pkCandidate == nullptr || !pkCandidate->IsAlive()) continue;
    const IActionActor* pkActor = pkRegistry->FindActor(pkCandidate->GetID());
    if (pkActor == nullptr || !pkActor->GetCanHit() || pkActor->IsBlowUp()) continue;
    const float fDistance2 = (pkActor->GetPos() - kPos).SqrLength();
    // The strict comparison keeps the earlier unit when two are equally far.
    if (pkNearest == nullptr || fDistance2 < fNearest2) {
      pkNearest = pkCandidate;
      fNearest2 = fDistance2;
    }
  }
  return pkNearest;
}

void QdActorPet::SelectTarget() {
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return;
  // A monster has to be found even when the drawn skill turns out to aim at the owner or the pet,
  // so support skills too are used only near an enemy.
  const CUnit* pkTarget = FindTarget();
  if (pkTarget == nullptr) {
    pkUnit->SetTarget(Kt::GUID());
    // Reserving the follow action while it already runs would start it over on each step.
    if (GetAction() == nullptr || GetAction()->GetID() != kFollowAction) ReserveTransitAction(kFollowAction, 0);
    return;
  }
  const int32_t iSkillNo = ChooseSkill();
  const CSkillDef* pkSkill = iSkillNo != 0 ? SkillDef(iSkillNo) : nullptr;
  // State and target stay as they were, so a later step simply draws again.
  if (pkSkill == nullptr) return;
  pkUnit->GetSkill().SetSkillNo(iSkillNo, true, 0);
  pkUnit->SetState(kStateToCast);
  // The owner's bit is tested first and wins when a skill carries both.
  if ((pkSkill->TargetType & kTargetsOwner) != 0) {
    pkUnit->SetTarget(pkUnit->GetCaller());
  } else if ((pkSkill->TargetType & kTargetsSelf) != 0) {
    pkUnit->SetTarget(pkUnit->GetID());
  } else {
    pkUnit->SetTarget(pkTarget->GetID());
  }
}

void QdActorPet::ResetCast() {
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return;
  // The zero goal makes the next walk choose a fresh one. The target and the delay are left alone,
  // which CastSkill relies on.
  pkUnit->SetGoalPos(POINT3());
  pkUnit->SetState(kStateRest);
  pkUnit->GetSkill().SetSkillNo(0, true, 0);
}

float QdActorPet::GetSkillRange(const CSkillDef* pkSkill) const {
  int32_t iRange = 0;
  if (pkSkill != nullptr) iRange = pkSkill->GetAbil(kAbilCastRange);
  if (iRange <= 0 && pkSkill != nullptr) iRange = pkSkill->GetAbil(kAbilCastRangeAlt);
  if (iRange <= 0) iRange = GetAbil(kAbilCastRange);
  if (iRange > 0) return static_cast<float>(iRange);
  // Reached only when no ability gives a range. A skill range of 50 gives 30, while 30 would give
  // 10 and is raised to 20.
  if (pkSkill != nullptr && pkSkill->SkillRange > kDefaultCastRange) {
    return std::fmax(kDefaultCastRange, static_cast<float>(pkSkill->SkillRange) - kDefaultCastRange);
  }
  return kDefaultCastRange;
}

bool QdActorPet::CheckPos(const NiPoint3& kPoint, float fHeight) {
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return false;
  const NiPoint3 kPos = GetPos();
  // A pet already at the point needs no probing, and the length used as a divisor below would be
  // zero.
  if (kPos == kPoint) {
    pkUnit->SetGoalPos(POINT3(kPoint.x, kPoint.y, kPoint.z));
    return true;
  }
  // Cleared before the tests, so every failure below leaves no goal behind.
  pkUnit->SetGoalPos(POINT3());
  IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld == nullptr) return false;
  const NiPoint3 kGround = pkWorld->ThrowRay(kPoint + NiPoint3(0.0f, 0.0f, kProbeAbove), NiPoint3(0.0f, 0.0f, -1.0f),
                                             kProbeLength, kProbeStaticShapes, kProbeEveryGroup);
  if (!IsRayHit(kGround)) return false;
  NiPoint3 kToPoint = kPoint - kPos;
  const float fLength = kToPoint.Length();
  const float fRise = kGround.z - kPos.z;
  // The rise is measured to the ground found, the length to the point asked for. A rise of 20 over
  // 50 is 0.4 and passes; over 30 it is 0.67 and fails, though both are below the height limit.
  if (std::fabs(fRise) > kHighestStep || std::fabs(fRise / fLength) > kSteepestSlope) return false;
  kToPoint.Unitize();
  // The ray runs 5 units past the point, so a wall directly behind it also rules the point out.
  if (IsRayHit(pkWorld->ThrowRay(kPos + NiPoint3(0.0f, 0.0f, fHeight), kToPoint, fLength + 5.0f, kProbeStaticShapes,
                               kProbeEveryGroup))) {
    return false;
  }
  pkUnit->SetGoalPos(POINT3(kPoint.x, kPoint.y, kGround.z + kPetStandHeight));
  return true;
}

// Called again on each step until the pet arrives or gives up. The first call chooses the goal,
// and later calls reuse the one kept in the unit.
void QdActorPet::MoveToCast() {
  CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr) return;
  const CSkillDef* pkSkill = CastSkillDef(*pkUnit);
  if (pkSkill == nullptr) return;
  const IActionActor* pkTarget = pkRegistry->FindActor(pkUnit->GetTarget());
  const IActionActor* pkOwner = pkRegistry->FindActor(pkUnit->GetCaller());
  // Gives up the cast: the unit rests, and the pet is pointed at its owner again if the owner has
  // an actor.
  auto backToOwner = [&] {
    ResetCast();
    if (pkOwner != nullptr) SetTraceTargetLoc(pkOwner->GetPos());
    if (GetAction() == nullptr || GetAction()->GetID() != kFollowAction) ReserveTransitAction(kFollowAction, 0);
  };
  NiPoint3 kGoal = PointToNi(pkUnit->GetGoalPos());
  bool bGoalMadeHere = false;
  if (kGoal == NiPoint3::ZERO) {
    bGoalMadeHere = true;
    if ((pkSkill->TargetType & (kTargetsOwner | kTargetsSelf)) != 0) {
      // Skills for the owner or the pet need no walk. The goal is the pet's own place, so the
      // arrival test below passes in this same call.
      pkUnit->SetGoalPos(POINT3(GetPos().x, GetPos().y, GetPos().z));
    } else if (pkTarget != nullptr) {
      const float fRange = GetSkillRange(pkSkill);
      const NiPoint3 kTargetPos = pkTarget->GetPos();
      const NiPoint3 kLook = pkTarget->GetLookingDir();
      // The nearer side is tried first. The second check must not run after a success, since each
      // check overwrites the goal.
      if (!CheckPos(GetSidePos(kTargetPos, kLook, GetPos(), fRange, true), kSideCheckHeight) &&
          !CheckPos(GetSidePos(kTargetPos, kLook, GetPos(), fRange, false), kSideCheckHeight)) {
        backToOwner();
        return;
      }
    }
    kGoal = PointToNi(pkUnit->GetGoalPos());
  }
  if ((kGoal - GetPos()).SqrLength() < kArrivedDistance2) {
    pkUnit->SetGoalPos(POINT3());
    pkUnit->SetState(kStateCast);
    return;
  }
  // Without the owner's actor the range is measured from the pet itself.
  const IActionActor* pkKeeper = pkOwner != nullptr ? pkOwner : this;
  if (pkTarget == nullptr || pkTarget == this ||
      (pkKeeper->GetPos() - pkTarget->GetPos()).Length() > PetRange(pkUnit->GetAbil(kAbilPetRange))) {
    backToOwner();
    return;
  }
  // A goal kept from an earlier step is pursued only while the unit is still in the walking state.
  if (!bGoalMadeHere && pkUnit->GetState() != kStateToCast) return;
  QdAction* pkRun = ReserveTransitAction("a_run_pet", 0);
  if (pkRun == nullptr) return;
  // The run carries the skill's action as its successor and the goal as its first parameter.
  pkRun->SetNextActionName(Narrow(pkSkill->GetActionName()).c_str());
  pkRun->SetParamAsPoint(0, kGoal);
}

void QdActorPet::CastSkill() {
  CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr) return;
  const IActionActor* pkTarget = pkRegistry->FindActor(pkUnit->GetTarget());
  const int32_t iSkillNo = pkUnit->GetSkill().GetSkillNo();
  if (pkTarget == nullptr || iSkillNo == 0) return;
  const CSkillDef* pkSkill = CastSkillDef(*pkUnit);
  if (pkSkill == nullptr) return;
  const std::string kActionName = Narrow(pkSkill->GetActionName());
  // An empty or one-character name counts as no action; the cast is then dropped by the reset at
  // the end.
  if (kActionName.size() > 1) {
    QdAction* pkCast = ReserveTransitAction(kActionName, 0);
    if (pkCast != nullptr) {
      LookAt(pkTarget->GetPos(), true, false, false);
      pkCast->SetNextActionName(kFollowAction);
      pkUnit->GetSkill().SetSkillNo(iSkillNo, true, 0);
      const int32_t iCastDelay = pkSkill->GetAbil(kAbilCastDelay);
      // In milliseconds, as CanAct counts it. A skill without its own value and no additions waits
      // 550 + 100 = 650; with 800 and a unit addition of 200 it waits 1100.
      const int32_t iDelay = (iCastDelay != 0 ? iCastDelay : kDefaultCastDelay) + GetAbil(kAbilUnitCastDelay) +
                             pkSkill->GetAbil(kAbilSkillCastDelay) + kCastDelayMargin;
      pkUnit->SetDelay(iDelay > 0 ? static_cast<uint32_t>(iDelay) : 0u);
    }
  }
  // Also reached when the action could not be reserved; then no new delay was set and the pet may
  // select again on its next step.
  ResetCast();
}
