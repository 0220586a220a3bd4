// Admission of an action: the ladder of DoAction, entering and leaving,
// the queue and the reserved actions.
#include <string>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

bool IsActionType(const QdAction* pkAction, const char* pcType) { return pkAction->GetActionType() == pcType; }

// The race event keeps the ground 0x180000 to plain skills.
constexpr int32_t kRaceGroundAttr = 0x180000;
// The integer parameter that makes a hidden action broadcast anyway.
constexpr int32_t kForceBroadcastParam = 210100;
// The looking direction of an animation that faces the viewer.
constexpr uint8_t kFacingFront = 8;

}  // namespace

// True refuses the action. Without a current world everything is refused; on other grounds, or
// when the race event hook is unset or says no, everything passes. Otherwise skill types 0 and 1
// still pass and the rest is refused with a warning.
bool QdActor::IsRaceRestricted(const QdAction* pkAction) const {
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld == nullptr) return true;
  if (pkWorld->GetAttr() != kRaceGroundAttr) return false;
  ActorServices& kServices = ActorServices::Get();
  if (!kServices.raceEventRefusesSkills || !kServices.raceEventRefusesSkills()) return false;
  if (pkAction->GetSkillType() == 0 || pkAction->GetSkillType() == 1) return false;
  ActorServices::Warn(302307, 0, false);
  return true;
}

// Bit 0x1 means frozen, bit 0x2 the wide freeze. With 0x1 alone the one action let through is
// kFrozenIdleAction, and only if it is not already running. With both bits set, the three numbers
// in the last line pass and the idle may repeat.
bool QdActor::PassesFreeze(const QdAction* pkAction) const {
  if ((m_iFreezeState & 0x1) == 0) return true;
  const int32_t iNo = pkAction->GetActionNo();
  if ((m_iFreezeState & 0x2) == 0) {
    const bool bIdleAgain = m_pkAction != nullptr && m_pkAction->GetActionNo() == kFrozenIdleAction;
    if (iNo != kFrozenIdleAction || bIdleAgain) return false;
  }
  return iNo == kDamageReaction || iNo == kFrozenIdleAction || iNo == kFrozenAllowedAction;
}

// The action lock holds back every action that does not carry the flag to ignore it.
bool QdActor::CanShiftAction(const QdAction* pkAction) const {
  return pkAction->HasFlag(QdAction::FLAG_IGNORE_NOT_ACTION_SHIFT) || !m_bActionLock;
}

// Applies only to skills with ability 2250 set. The unit examined is the actor's own for target
// type 1 and the caller actor's for 1024; for other target types there is no unit to examine and
// the skill goes on.
bool QdActor::EffectAlreadyPresent(const CSkillDef* pkSkill) const {
  if (pkSkill->GetAbil(2250) == 0) return false;
  const CUnit* pkTarget = nullptr;
  if (pkSkill->TargetType == 1) {
    pkTarget = GetUnit();
  } else if (pkSkill->TargetType == 1024) {
    const IActionActor* pkOwner = GetCallerActor();
    pkTarget = pkOwner != nullptr ? pkOwner->GetUnit() : nullptr;
  }
  if (pkTarget == nullptr || pkTarget->FindEffect(pkSkill->GetEffectNo()) == nullptr) return false;
  ActorServices::Warn(790254, 1, true);
  return true;
}

// Runs the checks in a fixed order and ends in EnterAction. True tells ProcessAction that the
// action has been taken over, as current, queued or reserved; on false ProcessAction releases it.
// bForce overrides the entry check, the requirements and a filled effect stack, but not the race
// ground, the freeze, the action lock or an effect already present.
bool QdActor::DoAction(QdAction* pkNextAction, bool bForce) {
  if (pkNextAction == nullptr) return false;
  // The unit's value the target search needs is the caster stamp the
  // action takes itself when it searches.
  CUnit* pkUnit = GetUnit();
  if (IsRaceRestricted(pkNextAction)) return false;
  if (m_pkAction != nullptr) {
    const QdPilot* pkPilot = GetQdPilot();
    client::OutputDebug("[QdActor::DoAction]Actor : %s CurAction : %s NextAction %s Enable : %d\n",
                        pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : "", m_pkAction->GetID().c_str(),
                        pkNextAction->GetID().c_str(), pkNextAction->GetEnable() ? 1 : 0);
  }
  NiLogger(12, "[QdActor] %s actor NextAction(%s,%d,%d,%d,%d)\n", GetID().c_str(), pkNextAction->GetID().c_str(),
           pkNextAction->GetActionNo(), pkNextAction->GetActionInstanceID(),
           static_cast<int32_t>(pkNextAction->GetActionParam()), pkNextAction->GetEnable() ? 1 : 0);
  if (m_pkAction != nullptr) {
    NiLogger(12, "[QdActor] %s actor CurAction(%s,%d,%d)\n", GetID().c_str(), m_pkAction->GetID().c_str(),
             m_pkAction->GetActionNo(), m_pkAction->GetActionInstanceID());
  }
  const CSkillDef* pkSkill = pkNextAction->GetSkillDef();
  if (pkSkill == nullptr) {
    client::AssertLine("QdActor::DoAction", __LINE__, "pkNextActionSkillDef");
    return false;
  }
  if (pkUnit == nullptr) return false;
  const uint8_t byParam = pkNextAction->GetActionParam();
  const int32_t iSkillType = pkSkill->GetType();

  // A target update never becomes the current action while one is running. Its data goes into the
  // running one, and the false result lets ProcessAction release the carrier.
  if (byParam == PARAM_TARGET_UPDATE && m_pkAction != nullptr) {
    MergeIntoCurrentAction(pkNextAction);
    return false;
  }
  if (byParam == PARAM_TOGGLE_OFF) return false;
  // Effects do not wait their turn: they drop what is queued and go straight on through the
  // checks. Clearing the queue also resets m_bSync.
  if (IsActionType(pkNextAction, "EFFECT")) {
    ClearActionQueue();
  } else if (!IsUnderMyControl() && (m_bSync || pkNextAction->GetRecord())) {
    if (pkNextAction->AlreadySync()) client::AssertLine("QdActor::DoAction", __LINE__, "!pkNextAction->AlreadySync()");
    // From here the queue holds the action, and ReplayActionQueue brings it back through
    // ProcessAction when its term is due.
    QueueAction(pkNextAction, 0);
    return true;
  }
  if (byParam == PARAM_REFUSED) return false;
  // Both tests stand after the queueing, so a queued action is judged by the freeze and lock in
  // force when it is played, not when it arrived.
  if (!PassesFreeze(pkNextAction) || !CanShiftAction(pkNextAction)) return false;
  if (!pkNextAction->CheckCanEnter(this, pkNextAction) && !bForce) {
    NiLogger(12, "Check Can Enter Failed. Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(),
             pkNextAction->GetID().c_str(), pkNextAction->GetActionNo(),
           pkNextAction->GetActionInstanceID(),
           static_cast<int32_t>(pkNextAction->GetActionParam()), pkNextAction->GetEnable() ? 1 : 0);
    return false;
  }
  // For a type 4 skill that is already on, using it again means switching it off. CheckToggleOff
  // does that itself and answers false, so the action is not entered a second time.
  if (IsUnderMyControl() && pkNextAction->GetEnable() && iSkillType == 4 && !CheckToggleOff(pkNextAction)) {
    return false;
  }
  if (EffectAlreadyPresent(pkSkill)) return false;
  if ((IsMyActor() || IsMyPet() || IsMySubPlayer()) && !CheckRequirementForAction(pkNextAction, true) && !bForce) {
    // A step that fails its requirements ends the running skill set, so the steps after it are not
    // started.
    m_kSkillSetPlayer.Clear();
    return false;
  }
  // While effects are still on the stack, a new ordinary action depends on who acts: the own actor
  // is refused, a unit that is no player keeps the action reserved on the stack, and another
  // player drops the effects and goes on.
  if (!IsActionType(pkNextAction, "EFFECT") && m_kActionEffectStack.GetEffectCount() != 0 && !bForce) {
    if (IsMyActor()) return false;
    if (pkUnit->UnitType() != UT_PLAYER) return m_kActionEffectStack.SetReservedAction(pkNextAction);
    ClearAllActionEffect();
  }
  // For actors other than the own one, an action with a term that has not been synchronised yet is
  // queued too, so that its term is waited out. One replayed from the queue is marked synchronised
  // and passes.
  if (!IsMyActor() && !pkNextAction->AlreadySync() && pkNextAction->GetActionTerm() != 0 &&
      !IsActionType(pkNextAction, "EFFECT")) {
    QueueAction(pkNextAction, 0);
    return true;
  }
  // The running action and the new one are the same skill in two phases, for instance
  // PARAM_CAST_BEGIN followed by PARAM_STEP. The cast is then completed instead of the skill being
  // left and entered anew. This holds for skill types 2 and 4 on actors not under local control.
  if (!IsUnderMyControl() && m_pkAction != nullptr && m_pkAction->GetSkillDef() != nullptr &&
      (m_pkAction->GetSkillDef()->GetType() == 2 || m_pkAction->GetSkillDef()->GetType() == 4) &&
      m_pkAction->GetID() == pkNextAction->GetID() && (byParam == PARAM_STEP || byParam == PARAM_TOGGLE_STEP) &&
      m_pkAction->GetActionParam() != byParam) {
    CutSkillCasting(m_iCastingSkillNo);
    CastingComplete(pkNextAction);
    return true;
  }
  return EnterAction(pkNextAction, bForce, byParam, iSkillType);
}

bool QdActor::EnterAction(QdAction* pkNextAction, bool bForce, uint8_t byParam, int32_t iSkillType) {
  // LeaveCurrentAction runs before bForce is looked at, so a forced change still gives the old
  // action its chance to leave and clean up; force only overrides a refusal.
  const bool bLeft = m_pkAction == nullptr || LeaveCurrentAction(pkNextAction) || bForce;
  if (!bLeft) return false;
  if (IsUnderMyControl()) {
    if (pkNextAction->GetEnable()) CutSkillCasting(m_iCastingSkillNo);
    const CSkillDef* pkSkill = pkNextAction->GetSkillDef();
    // A local action chooses its own phase: ability 2018 equal to 4 starts with a cast, otherwise
    // type 4 is a toggle step and the rest a plain step. An action of another actor keeps the
    // parameter it came with.
    pkNextAction->SetActionParam(pkSkill->GetAbil(2018) == 4 ? PARAM_CAST_BEGIN
                                 : iSkillType == 4           ? PARAM_TOGGLE_STEP
                                                             : PARAM_STEP);
    // AfterEntered decides on the cool time by this value, so it has to follow the change just
    // made.
    byParam = pkNextAction->GetActionParam();
  }
  // The action carries the unit's stamp from here on, into the request sent for it.
  pkNextAction->SetCasterStamp(GetCasterStamp());
  // Enter is called before bForce is considered, so a forced action also does its entering work.
  // On a refusal m_pkAction has not been replaced yet.
  const bool bEntered = pkNextAction->Enter(this, pkNextAction) || bForce;
  NiLogger(12, "NextActioin Enter : %d bRet : %d Actor : %s Action : %s,%d,%d,%d,%d\n", 1, bEntered ? 1 : 0,
           GetID().c_str(), pkNextAction->GetID().c_str(), pkNextAction->GetActionNo(),
           pkNextAction->GetActionInstanceID(),
           static_cast<int32_t>(pkNextAction->GetActionParam()), pkNextAction->GetEnable() ? 1 : 0);
  if (!bEntered) return false;
  AfterEntered(pkNextAction, byParam, iSkillType);
  return true;
}

// Makes an entered action the current one. The order matters: the animation is started, then the
// old action is released, then m_pkAction is switched, and what follows, such as GetAnimationInfo,
// already reads the new action.
void QdActor::AfterEntered(QdAction* pkAction, uint8_t byParam, int32_t iSkillType) {
  m_byAnimationSlotKind = m_byWeaponAnimFolder;
  RebuildIgnoreEffects(pkAction);
  const bool bEffect = IsActionType(pkAction, "EFFECT");
  const bool bControlled = IsUnderMyControl();
  if (bControlled && !bEffect) {
    // The cool time starts with the step, not with the beginning of a cast. A toggle step does not
    // start it here either; for those CheckToggleOff starts it when the skill is switched off.
    if (byParam == PARAM_STEP && !pkAction->GetDoNotBroadCast()) StartSkillCoolTime(pkAction->GetActionNo());
    SendBeginCast(pkAction->GetActionNo());
  }
  PlayActionAnimation(pkAction);
  if (m_pkAction != nullptr) QdActionPool::Instance().ReleaseAction(m_pkAction);
  m_pkAction = pkAction;
  if (bControlled) {
    if (!IsActionType(pkAction, "IDLE") && !IsActionType(pkAction, "JOB_SKILL")) ConcilDirection(m_kMovingDir, false);
    bool bSend = !pkAction->GetDoNotBroadCast() && !bEffect;
    // Two resurrection actions and those with the forcing parameter are sent even though they are
    // effects or marked as not to be broadcast.
    if (!bSend) {
      bSend = pkAction->GetID() == "a_Resurrection_01" || pkAction->GetID() == "a_revive" ||
              pkAction->GetParamInt(kForceBroadcastParam) > 0;
    }
    if (bSend) {
      IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
      // A controlled actor that follows a leader is not broadcast by itself; an empty leader GUID
      // means it follows nobody. The own actor is broadcast in either case.
      if (pkRegistry != nullptr && (IsMyActor() || m_kFollowInfo.kLeader == Kt::GUID())) {
        pkRegistry->Broadcast(GetPilot(), pkAction, false);
      }
      const CSkillDef* pkSkill = pkAction->GetSkillDef();
      // Records the toggle as on. CheckToggleOff reads this state the next time the skill is used.
      if (pkSkill->GetAbil(2018) == 1 && iSkillType == 4) ActionToggleStateChange(pkAction->GetActionNo(), true);
      const ActorServices& kServices = ActorServices::Get();
      NiLogger(10, "[QdActor] BroadCast %s Action(%d,%d,%d,%d,%d,%d)(%d) - current %s\n", pkAction->GetID().c_str(),
               pkAction->GetActionNo(), pkAction->GetActionInstanceID(), pkAction->GetActionParam(),
               static_cast<int32_t>(pkAction->GetTargetList().GetTargets().size()), pkAction->GetEnable() ? 1 : 0,
               pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS) ? 0 : 1,
               kServices.frameNumber ? kServices.frameNumber() : 0, pkAction->GetID().c_str());
    }
  } else if (GetAnimationInfo("SEE_FRONT", m_iCurAnimationSeq) == "TRUE") {
    SetLookingDirection(kFacingFront, false);
  }
  // Puts the animation back to normal speed at once, so a speed set during the previous action
  // does not carry over.
  SetAnimSpeedInPeriod(1.0f, 0);
  // Back to idle or moving, the next step of a skill set waits its delay.
  if (IsActionType(pkAction, "IDLE") || IsActionType(pkAction, "MOVE")) m_kSkillSetPlayer.Start(NiSystemSeconds());
}

// Starts from an empty list for each action. In PARAM_STEP either flag makes the damage reaction
// ignored; in the other phases, such as a cast, only the flag for always does.
void QdActor::RebuildIgnoreEffects(const QdAction* pkAction) {
  m_kIgnoreEffects.clear();
  const bool bAlways = pkAction->HasFlag(QdAction::FLAG_ALWAYS_IGNORE_DMG_EFFECT);
  const bool bStep = pkAction->GetActionParam() == PARAM_STEP;
  if ((bStep && (bAlways || pkAction->HasFlag(QdAction::FLAG_IGNORE_DMG_EFFECT))) || (!bStep && bAlways)) {
    AddIgnoreEffect(kDamageReaction);
  }
}

// True lets DoAction carry on, which is the case when the skill is off or the actor is stunned.
// Otherwise the skill is switched off here and the result is false.
bool QdActor::CheckToggleOff(QdAction* pkAction) {
  if (!GetActionToggleState(pkAction->GetActionNo()) || m_bStun) return true;
  ActionToggleStateChange(pkAction->GetActionNo(), false);
  // The same action object serves as the message for switching off, so its parameter must be
  // changed before the broadcast.
  pkAction->SetActionParam(PARAM_TOGGLE_OFF);
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkRegistry != nullptr) pkRegistry->Broadcast(GetPilot(), pkAction, true);
  StartSkillCoolTime(pkAction->GetActionNo());
  return false;
}

// The targets are merged only if the running action has the same number and is in its step phase.
// Otherwise just the incoming action is told of its list, and the running one stays as it is.
void QdActor::MergeIntoCurrentAction(QdAction* pkAction) {
  if (m_pkAction == nullptr || m_pkAction->GetActionNo() != pkAction->GetActionNo() ||
      m_pkAction->GetActionParam() != PARAM_STEP) {
    pkAction->OnTargetListModified(this, false);
    return;
  }
  // The running action hears of the change twice: with true while it still has its old list, and
  // with false once the new list and instance id are in place.
  m_pkAction->OnTargetListModified(this, true);
  // The hits of the list being replaced land before it goes.
  m_pkAction->GetTargetList().ApplyActionEffects(false, false, 0.0f, false);
  m_pkAction->SetTargetList(pkAction->GetTargetList());
  // The incoming action gives up its list, because DoAction returns false after the merge and the
  // action is then released.
  pkAction->ClearTargetList();
  // CancelAction and AddEffectToAction compare instance ids, so from now on they must find the
  // running action under the new one.
  m_pkAction->SetActionInstanceID(pkAction->GetActionInstanceID());
  m_pkAction->OnTargetListModified(this, false);
}

// Asking for the state the actor is already in does nothing at all. A narrow freeze therefore
// cannot be widened by a second call with bWide; it has to be lifted first.
void QdActor::SetFreezeState(bool bFrozen, bool bAnimation, bool bWide) {
  if (bFrozen == ((m_iFreezeState & 0x1) != 0)) return;
  if (bFrozen) {
    m_iFreezeState |= 0x1;
    ActorServices& kServices = ActorServices::Get();
    if (kServices.changeActionOnNextUpdate) kServices.changeActionOnNextUpdate(this, "a_idle");
    if (bWide) m_iFreezeState |= 0x2;
  } else {
    // Lifting clears both bits, so no wide freeze is left over for the next narrow one.
    m_iFreezeState = 0;
  }
  if (!bAnimation) return;
  if (bFrozen) {
    // A speed close to zero over a very long period holds the current pose; lifting the freeze
    // with bAnimation set restores the original speed.
    SetAnimSpeedInPeriod(0.0001f, 99999999);
  } else {
    SetAnimOriginalSpeed();
  }
}

void QdActor::PlayActionAnimation(QdAction* pkAction) {
  // An action without an animation name, or one marked not to play, leaves the animation that is
  // running untouched.
  if (pkAction->GetDoNotPlayAnimation()) return;
  std::string kName;
  if (!pkAction->GetActionName(kName) || kName.empty()) return;
  if (!m_bDrawable) ResetAnimation();
  PlaySlot(*pkAction, pkAction->HasFlag(QdAction::FLAG_NO_RANDOM_ANIMATION));
}

bool QdActor::LeaveCurrentAction(QdAction* pkNextAction) {
  if (pkNextAction == nullptr || m_pkAction == nullptr) return false;
  // An effect interrupts an ordinary action without asking it. Between two effects, and for all
  // other changes, the running action's Leave decides.
  bool bGranted = IsActionType(pkNextAction, "EFFECT") && !IsActionType(m_pkAction, "EFFECT");
  if (!bGranted) bGranted = m_pkAction->Leave(this, pkNextAction, false);
  // The own actor may break off a cast that has only begun, even if Leave refused.
  if (!bGranted && IsMyActor() && m_pkAction->GetActionParam() == PARAM_CAST_BEGIN) bGranted = true;
  if (bGranted) {
    // What the leaving action hit still lands.
    m_pkAction->GetTargetList().ApplyActionEffects(false, false, 0.0f, false);
    // Cleaning up comes after the hits, since those are taken from the target list of the same
    // action.
    m_pkAction->CleanUp(this, pkNextAction);
  }
  if (bGranted && pkNextAction->GetEnable()) return true;
  NiLogger(12, "Next Action GetEnable or LeaveFSM false  Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(),
           pkNextAction->GetID().c_str(), pkNextAction->GetActionNo(),
           pkNextAction->GetActionInstanceID(),
           static_cast<int32_t>(pkNextAction->GetActionParam()), pkNextAction->GetEnable() ? 1 : 0);
  return false;
}

void QdActor::QueueMove(uint8_t byDirection, uint32_t dwTerm, const NiPoint3& kPosition) {
  // The null action marks the entry as a plain move, and ReplayActionQueue tells the two kinds of
  // entry apart by it.
  PushActionQueue({nullptr, byDirection, dwTerm, kPosition});
}

void QdActor::ApplyDirectionRecord(uint8_t byDirection, uint32_t /*dwTerm*/, const NiPoint3& kPosition) {
  SetDirection(byDirection);
  if (kPosition != GetPos()) SetPosition(kPosition);
}

// Plays the queued entries whose time has come. False comes back only when the queue has been
// emptied and at least one action was played; an empty queue, moves alone or an entry that still
// has to wait give true.
bool QdActor::ReplayActionQueue() {
  // The mutex has to be recursive: ProcessAction below can reach ClearActionQueue, which locks it
  // again on the same thread.
  const std::lock_guard<std::recursive_mutex> kGuard(m_kUpdateLock);
  bool bNothingPlayed = true;
  while (!m_kActionQueue.empty()) {
    SActionQueueInfo& kEntry = m_kActionQueue.front();
    const uint32_t uiNow = Kt::TimeGetTime();
    // The signed difference keeps the comparison right when the millisecond clock wraps. Equal
    // times also wait, so after an action is played the next entry is not looked at within the
    // same millisecond.
    if (m_dwQueueTime != 0 && static_cast<int32_t>(m_dwQueueTime - uiNow) >= 0) return true;
    const uint32_t dwTerm = GetQueuedTerm(kEntry);
    // With no queue time set yet, the elapsed time is taken to equal the term, so the first entry
    // is due at once and not late.
    const uint32_t dwElapsed = m_dwQueueTime != 0 ? uiNow - m_dwQueueTime : dwTerm;
    bool bPulled = false;
    if (dwElapsed < dwTerm) {
      // An entry may be played before its time only if earlier lateness is there to be made up and
      // the current synchronised action is a movement or a loop, which can be cut short.
      const bool bMoving = m_pkAction != nullptr && m_pkAction->AlreadySync() &&
                           (m_pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS) || m_pkAction->IsLoop());
      if (m_dwLastQueueTime == 0 || !bMoving) return true;
      bPulled = true;
    }
    // A term of 200 with 250 elapsed is 50 late. That is added to m_dwLastQueueTime at the end of
    // the round and can bring a later entry forward.
    uint32_t dwLate = dwElapsed >= dwTerm ? dwElapsed - dwTerm : 0;
    if (kEntry.pkAction != nullptr) {
      if (bPulled) {
        const uint32_t dwRemain = dwTerm - dwElapsed;
        if (dwRemain == 0) client::AssertLine(GetQueueWalkName(), __LINE__, "dwRemainTime");
        if (dwRemain >= m_dwLastQueueTime) {
          SetQueuedTerm(*kEntry.pkAction, dwRemain - m_dwLastQueueTime);
          m_dwLastQueueTime = 0;
          return true;
        }
        // With 80 of lateness stored and 50 still to wait, the action is played now and 30 stay
        // stored.
        m_dwLastQueueTime -= dwRemain;
        SetQueuedTerm(*kEntry.pkAction, 0);
        dwLate = 0;
      }
      // On false the entry stays at the front of the queue. The action is marked synchronised by
      // then, so the next call gets past this point.
      if (!PrepareQueuedAction(kEntry.pkAction, dwLate)) {
        if (!m_bSync) client::AssertLine(GetQueueWalkName(), __LINE__, "m_bSync");
        return true;
      }
      QdAction* pkAction = kEntry.pkAction;
      // ProcessAction takes over the action and may release it, so the entry must not keep the
      // pointer while it runs.
      kEntry.pkAction = nullptr;
      ProcessAction(pkAction, IsMyActor(), false);
      bNothingPlayed = false;
      // The term of the next entry is counted from here. Moves do not set this time, so a move and
      // the entry behind it are measured from the same action.
      m_dwQueueTime = uiNow;
    } else {
      ApplyDirectionRecord(kEntry.byDirection, dwTerm, kEntry.kPosition);
    }
    m_dwLastQueueTime += dwLate;
    m_kActionQueue.pop_front();
  }
  return bNothingPlayed;
}

// For an action its own term counts, not the copy stored when it was queued, because SetQueuedTerm
// changes only the action.
uint32_t QdActor::GetQueuedTerm(const SActionQueueInfo& kEntry) const {
  return kEntry.pkAction != nullptr ? kEntry.pkAction->GetActionTerm() : kEntry.dwTerm;
}

void QdActor::SetQueuedTerm(QdAction& kAction, uint32_t dwTerm) const { kAction.SetActionTerm(dwTerm); }

// True means the action can be played now, false that the queue has to wait. At 200 from the start
// the actor jumps there and fades in, at 10 it is just set there, and at 80 it moves there first
// while the action stays queued.
bool QdActor::PrepareQueuedAction(QdAction* pkAction, uint32_t) {
  if (pkAction == nullptr) return false;
  if (pkAction->AlreadySync()) return true;
  // Set before the distance is tested, so the next call returns true right away and does not start
  // the move again.
  pkAction->SetAlreadySync(true);
  const NiPoint3& kStart = pkAction->GetActionStartPos();
  // Without a start the queue waits a frame; marked synchronised, the action
  // starts on the next one where the actor stands.
  if (kStart == NiPoint3::ZERO) return false;
  const float fDistance = (GetPos() - kStart).Length();
  if (fDistance > 150.0f || fDistance < 15.0f) {
    SetPosition(kStart);
    if (fDistance > 150.0f) SetTargetAlpha(0.0f, 1.0f, 0.15f, false);
    // DoAction would put the action back into the queue if m_bSync were still set.
    m_bSync = false;
    return true;
  }
  StartSyncMove(GetPos(), kStart);
  // On the floor it runs there (or walks when it cannot run).
  if (IsMeetFloor() && GetActorManager() != nullptr && !SetTargetAnimation("run", true, false)) {
    SetTargetAnimation("walk", true, false);
  }
  return false;
}

// Creates the action and passes it to ProcessAction, which owns it from then on, so there is
// nothing to release here on failure. A null pkStart leaves the start position as created.
bool QdActor::TransitAction(const std::string& kName, bool bEnable, const NiPoint3* pkStart, uint8_t byDirection,
                            bool bForce) {
  NiLogger(12, "[QdActor] %s actor TransitAction(%s,%d)\n", GetID().c_str(), kName.c_str(), bEnable ? 1 : 0);
  QdAction* pkAction = CreateAction(kName, bEnable, nullptr, byDirection, 0);
  if (pkAction == nullptr) return false;
  pkAction->SetEnable(bEnable);
  if (pkStart != nullptr) pkAction->SetActionStartPos(*pkStart);
  return ProcessAction(pkAction, IsMyActor(), bForce);
}

void QdActor::QueueAction(QdAction* pkAction, uint8_t byDirection) {
  if (pkAction == nullptr) return;
  NiLogger(12, "[QdActor] %s actor Push Action(%s,%d,%d) To ActionStack \n", GetID().c_str(),
           pkAction->GetID().c_str(), pkAction->GetActionNo(), pkAction->GetActionInstanceID());
  PushActionQueue({pkAction, byDirection, pkAction->GetActionTerm(), pkAction->GetActionStartPos()});
}

// The queue owns its actions, so they go back to the pool before the entries are dropped.
// Resetting m_bSync lets the next action start without waiting for a synchronisation.
void QdActor::ClearActionQueue() {
  const std::lock_guard<std::recursive_mutex> kGuard(m_kUpdateLock);
  NiLogger(12, "[QdActor] %s actor Clear Action Stack\n", GetID().c_str());
  QdActionPool& kPool = QdActionPool::Instance();
  for (SActionQueueInfo& kInfo : m_kActionQueue) kPool.ReleaseAction(kInfo.pkAction);
  m_kActionQueue.clear();
  m_bSync = false;
}

// The name is first exchanged for its replacement, if there is one, and then cut to the greatest
// length. The caller owns the result; null means that the pool made no action or that it could not
// be numbered.
QdAction* QdActor::CreateAction(const std::string& kName, bool bEnable, const SInputSlotInfo* pkInput,
                                uint8_t byDirection, int32_t iActionNo) {
  const auto kReplaced = m_kReplaceActionNames.find(kName);
  const std::string kUsed =
      (kReplaced != m_kReplaceActionNames.end() ? kReplaced->second : kName).substr(0, kMaxActionNameLength);
  LogFastTransition(kUsed);
  QdAction* pkAction = QdActionPool::Instance().CreateAction(kUsed);
  if (pkAction == nullptr) return nullptr;
  pkAction->SetEnable(bEnable);
  // A new action starts out as a plain step. EnterAction may still turn it into a cast or a toggle
  // step.
  pkAction->SetActionParam(PARAM_STEP);
  pkAction->SetDirection(byDirection);
  pkAction->SetInputSlotInfo(pkInput);
  // On failure the action goes back to the pool here, since the caller gets only null and could
  // not release it.
  if (NumberNewAction(*pkAction, iActionNo)) return pkAction;
  QdActionPool::Instance().ReleaseAction(pkAction);
  return nullptr;
}

// Writes to the log and holds nothing back. It reports a transition that follows the last one
// within kFastTransitionMs or falls in the same frame; a stored time of 0 means there was none
// before.
void QdActor::LogFastTransition(const std::string& kNext) {
  const uint32_t uiNow = Kt::TimeGetTime();
  const ActorServices& kServices = ActorServices::Get();
  const int32_t iFrame = kServices.frameNumber ? kServices.frameNumber() : 0;
  if (m_dwLastTransitTime != 0) {
    const uint32_t uiSince = uiNow - m_dwLastTransitTime;
    if (uiSince < kFastTransitionMs || iFrame == m_iLastTransitFrame) {
      NiLogger(9, "[QdActor] %s Too Fast Transition(%s -> %s) %d, %d\n", MB(GetPilotGuid().str()).c_str(),
               m_pkAction != nullptr ? m_pkAction->GetID().c_str() : "", kNext.c_str(), static_cast<int32_t>(uiSince),
               iFrame - m_iLastTransitFrame);
    }
  }
  // Updated on each call, reported or not, so the gap is measured from the latest request.
  m_dwLastTransitTime = uiNow;
  m_iLastTransitFrame = iFrame;
}

bool QdActor::ProcessAction(QdAction* pkAction) { return ProcessAction(pkAction, IsMyActor(), false); }

// Takes ownership of the action: whatever is refused is released here, so after false the caller
// must not use the pointer again.
bool QdActor::ProcessAction(QdAction* pkAction, bool bMyActor, bool bForce) {
  if (pkAction == nullptr) return false;
  QdActionPool& kPool = QdActionPool::Instance();
  const bool bMine = IsMyActor();
  const bool bMoves = pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  // A follower acts out only what may run while following; what moves it
  // or hits it ends the following instead.
  if (IsNowFollowing() && pkAction->GetEnable() && !pkAction->HasFlag(QdAction::FLAG_CAN_FOLLOW)) {
    // Only an action that neither moves the actor nor is an effect is dropped. The other two end
    // the following and then go on to DoAction.
    if (!bMoves && !IsActionType(pkAction, "EFFECT")) {
      kPool.ReleaseAction(pkAction);
      return false;
    }
    RequestFollowActor(m_kFollowInfo.kLeader, FOLLOW_STOP, false);
  }
  if (bMyActor) {
    // The keys held now, not those of the moment the action was made.
    if (pkAction->GetDirection() != 0 && pkAction->GetScriptParam("MOVE_SYNC_INPUT_DIR") == "TRUE") {
      const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
      if (pkRegistry != nullptr) SetDirection(pkRegistry->GetSlotDirection());
    }
  } else if (pkAction->AlreadySync()) {
    // A synchronised action that moves the actor starts with no old movement left and takes its
    // direction from the action. One that does not move sets the direction to 0, yet the actor
    // still looks the way the action says.
    if (bMoves) m_kMovingDir = NiPoint3::ZERO;
    SetDirection(bMoves ? pkAction->GetDirection() : 0);
    SetLookingDirection(pkAction->GetDirection(), true);
  }
  if (DoAction(pkAction, bForce)) return true;
  // If the own following actor or the pet is refused a movement because its requirements are not
  // met, it also stops following.
  if (((bMine && IsNowFollowing()) || IsMyPet()) && bMoves && !CheckRequirementForAction(pkAction, false)) {
    RequestFollowActor(m_kFollowInfo.kLeader, FOLLOW_STOP, false);
  }
  if (m_pkAction != nullptr) {
    // The running action no longer waits for what was refused.
    if (IsMySubPlayer() || (m_pkAction->IsChangeToNextActionOnNextUpdate() &&
                            m_pkAction->GetNextActionName() == pkAction->GetID())) {
      m_pkAction->SetNextActionName("a_idle");
    }
    const auto& kBroadcast = ActorServices::Get().broadcastDirection;
    if (bMine && m_pkAction->HasFlag(QdAction::FLAG_MONITOR) && kBroadcast) kBroadcast(this, m_byMovingDirection);
  }
  // The release comes last because the requirement test and the name comparison above still read
  // the action.
  kPool.ReleaseAction(pkAction);
  return false;
}

// Outside single mode the name is looked up as a skill first, so that the action is created with
// that skill number. With no such skill, or in single mode, it is created by name alone.
QdAction* QdActor::ReserveTransitAction(const std::string& kName, uint8_t byDirection) {
  if (!ActionSeams::SingleMode()) {
    // The name is widened character by character without any decoding, which suits plain ASCII
    // names only.
    const int32_t iSkillNo = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetSkillNoFromActionName(
        std::wstring(kName.begin(), kName.end()), false);
    if (iSkillNo != 0) return ReserveTransitActionByActionNo(iSkillNo, byDirection);
  }
  QdAction* pkAction = CreateAction(kName, true, nullptr, byDirection, 0);
  if (pkAction != nullptr) m_kReservedActions.push_back(pkAction);
  return pkAction;
}

QdAction* QdActor::ReserveTransitActionByActionNo(int32_t iActionNo, uint8_t byDirection) {
  const std::wstring kName = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(iActionNo);
  if (kName.empty()) return nullptr;
  QdAction* pkAction = CreateAction(MB(kName), true, nullptr, byDirection, iActionNo);
  // The reserved list owns the action and ClearReservedAction releases it. The pointer returned is
  // for setting the action up, not for releasing it.
  if (pkAction != nullptr) m_kReservedActions.push_back(pkAction);
  return pkAction;
}

// Gives the action reserved longest ago and leaves it in the list.
QdAction* QdActor::GetReservedTransitAction() const {
  return m_kReservedActions.empty() ? nullptr : m_kReservedActions.front();
}

// Ownership passes to the list; null is ignored, so the list gains no empty entries here.
void QdActor::SetReservedAction(QdAction* pkAction) {
  if (pkAction != nullptr) m_kReservedActions.push_back(pkAction);
}

void QdActor::ClearReservedAction() {
  QdActionPool& kPool = QdActionPool::Instance();
  for (QdAction*& pkAction : m_kReservedActions) kPool.ReleaseAction(pkAction);
  m_kReservedActions.clear();
}

std::string QdActor::GetDefaultActionName(int32_t iKind) const { return iKind == 0 ? "a_idle" : std::string(); }

void QdActor::ClearAllActionEffect() {
  m_kActionEffectStack.Clear();
}

// Ends the current action only if number and instance id both match, so a late cancel cannot hit a
// newer use of the same skill. The toggle part below does not depend on that match.
void QdActor::CancelAction(int32_t iActionNo, int32_t iInstanceID, const std::string& kNext, bool bToggle) {
  const QdPilot* pkPilot = GetPilot();
  NiLogger("[QdActor::CancelAction] Actor:%s(%s) ActionID:%d ActionInstanceID:%d NextActionName:%s\n",
           pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : "", MB(GetPilotGuid().str()).c_str(), iActionNo,
           iInstanceID, kNext.c_str());
  if (m_pkAction != nullptr && m_pkAction->GetActionNo() == iActionNo &&
      m_pkAction->GetActionInstanceID() == iInstanceID) {
    // The action is passed as its own successor because the next one does not exist yet. The
    // answer is ignored: a cancel cannot be refused.
    m_pkAction->Leave(this, m_pkAction, true);
    m_pkAction->CleanUp(this, m_pkAction);
    QdActionPool::Instance().ReleaseAction(m_pkAction);
    // Forced, so that checks which force can override do not leave the actor without an action.
    TransitAction(kNext, true, nullptr, 0, true);
    if (m_pkAction == nullptr) client::AssertLine("QdActor::CancelAction", __LINE__, "m_pkAction != NULL");
  }
  if (!bToggle || m_pkAction == nullptr) return;
  // A temporary action serves only to find the skill definition for the number, as the cancelled
  // skill need not be the current action.
  QdAction kProbe;
  kProbe.SetActionNo(iActionNo);
  const CSkillDef* pkSkill = kProbe.GetSkillDef();
  // Switching off applies only to a type 4 skill that is recorded as on; its cool time is not
  // started here, unlike in CheckToggleOff.
  if (pkSkill != nullptr && pkSkill->GetType() == 4 && GetActionToggleState(iActionNo)) {
    ActionToggleStateChange(iActionNo, false);
  }
}

int32_t QdActor::GetActionNo() const { return m_pkAction != nullptr ? m_pkAction->GetActionNo() : 0; }

std::string QdActor::GetActionID() const { return m_pkAction != nullptr ? m_pkAction->GetID() : std::string(); }

// An empty string stands for no current action as well as for a key without a value, so callers
// cannot tell the two apart.
std::string QdActor::GetAnimationInfo(const std::string& kKey, int32_t iSequence) const {
  std::string kValue;
  if (m_pkAction == nullptr) return kValue;
  // The slot's entry of the current animation's sequence (its first entry
  // for none), else the action's own value for its slot.
  const QdActionSlot* pkSlot = GetActionSlot();
  std::string kName;
  // The slot is asked by base sequence, so a positive sequence is converted first; zero and
  // negative values are passed on unchanged.
  const int32_t iBase = iSequence > 0 ? ToBaseSequence(iSequence) : iSequence;
  if (pkSlot != nullptr && m_pkAction->GetActionName(kName) && pkSlot->GetAnimationInfo(kName, iBase, kKey, kValue)) {
    return kValue;
  }
  m_pkAction->GetSlotInfo(m_pkAction->GetCurrentSlot(), kKey, kValue);
  return kValue;
}

// Works like GetAnimationInfo but can be asked about an action that is not current. A missing slot
// or actor manager, or having neither action, is reported by an assertion and gives an empty
// string.
std::string QdActor::GetAnimationInfoOf(const QdAction* pkAction, const std::string& kKey, int32_t iSequence) const {
  std::string kValue;
  const QdActionSlot* pkSlot = GetActionSlot();
  if (pkSlot == nullptr || GetActorManager() == nullptr || (pkAction == nullptr && m_pkAction == nullptr)) {
    client::AssertLine("QdActor::GetAnimationInfo", __LINE__, "!\"ActorSlot or ActorManager or Action doesn't exist!\"");
    return kValue;
  }
  // The given action's animation at its slot; without one the current
  // action's, which must name one.
  std::string kName;
  if (pkAction != nullptr) {
    pkAction->GetActionName(kName);
  } else if (!m_pkAction->GetActionName(kName)) {
    NiLogger("Can't found %s, %d action slot\n", m_pkAction->GetID().c_str(), m_pkAction->GetCurrentSlot());
    return kValue;
  }
  const int32_t iBase = iSequence > 0 ? ToBaseSequence(iSequence) : iSequence;
  if (pkSlot->GetAnimationInfo(kName, iBase, kKey, kValue)) return kValue;
  if (m_pkAction != nullptr) m_pkAction->GetSlotInfo(m_pkAction->GetCurrentSlot(), kKey, kValue);
  return kValue;
}
