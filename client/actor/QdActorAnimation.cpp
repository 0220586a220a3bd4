// The actor's animation: class sequence ids from the slot's base ids, the
// target sequence, the speed of the current sequence and the timed speed
// period that slows or stops the actor's animation clock.
#include <cstdlib>
#include <string>

#include "client/actor/ActorCallbackObject.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "rules/units/CUnit.h"

namespace {

// Ids above this one are shared by every class and slot kind.
constexpr int32_t kLastConvertedID = 999999;
constexpr float kSlowestSpeed = 0.0001f;
// A skill of this ability 531 value plays its animation by the unit's
// attack speed (ability 7113, per 10000).
constexpr uint16_t kAttackSpeedAnimationAbil = 531;
constexpr uint16_t kAttackSpeedAbil = 7113;

// Negative ids mean no sequence and give null before the cast can turn them into large unsigned
// ids.
const NiControllerSequence* FindSequence(NiActorManager& kManager, int32_t iSequence) {
  return iSequence >= 0 ? kManager.GetSequence(static_cast<uint32_t>(iSequence)) : nullptr;
}

}  // namespace

// The slot kind counts in thousands and the class in ten-thousands, with class 1 adding nothing.
// Id 12 for class 3 and kind 2 becomes 12 + 2000 + 30000 - 10000 = 22012.
int32_t QdActor::ToClassSequenceID(int32_t iID, int32_t iBaseClass, int32_t iKind) {
  if (iID > kLastConvertedID) return iID;
  return iID + iKind * 1000 + iBaseClass * 10000 - 10000;
}

// Undoes ToClassSequenceID when given the same class and kind: 22012 for class 3 and kind 2 gives
// 12 again. The limit is tested against the id passed in, so shared ids come back unchanged from
// both directions.
int32_t QdActor::ToBaseSequenceID(int32_t iID, int32_t iBaseClass, int32_t iKind) {
  if (iID > kLastConvertedID) return iID;
  return iID - iBaseClass * 10000 - iKind * 1000 + 10000;
}

// Without a pilot there is no class to convert for, so the id passes through unchanged.
int32_t QdActor::ToClassSequence(int32_t iBaseID) const {
  const QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return iBaseID;
  return ToClassSequenceID(iBaseID, pkPilot->GetBaseClassID(-1), m_byAnimationSlotKind);
}

int32_t QdActor::ToBaseSequence(int32_t iClassID) const {
  const QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return iClassID;
  return ToBaseSequenceID(iClassID, pkPilot->GetBaseClassID(-1), m_byAnimationSlotKind);
}

int32_t QdActor::GetCurrentBaseSequenceID() const {
  return GetQdPilot() != nullptr ? ToBaseSequence(m_iCurAnimationSeq) : 0;
}

// Resolves the name to the slot's base id, then to the class sequence, starts or restarts the
// animation, and last applies effect, sound and speed. True means that the name led to a sequence
// the model has; a failed activation only suppresses the sound.
bool QdActor::SetTargetAnimation(const std::string& kName, bool bActivate, bool bFirst) {
  m_kTargetAnimationName = kName;
  // A model change a script asked for takes effect with the next animation.
  ApplyReservedKFM();
  const QdActionSlot* pkSlot = GetActionSlot();
  NiActorManager* pkManager = GetActorManager();
  if (pkSlot == nullptr || pkManager == nullptr) {
    client::AssertLine("QdActor::SetTargetAnimation", __LINE__, "!\"ActorSlot or ActorManager doesn't exist!\"");
    return false;
  }
  int32_t iBase = -2;
  if (!pkSlot->GetAnimation(kName, iBase, bFirst)) return false;
  // iBase stays as the slot gave it, because the effect and the SPEED lookup below are keyed by
  // it. The fallback replaces iSequence alone.
  int32_t iSequence = ToClassSequence(iBase);
  // A sequence the model lacks gives way to the slot's fallback.
  if (pkManager->GetSequence(static_cast<uint32_t>(iSequence)) == nullptr &&
      !(pkSlot->GetDefaultAnimation(kName, iSequence) &&
        pkManager->GetSequence(static_cast<uint32_t>(iSequence)) != nullptr)) {
    m_iCurAnimationSeq = -2;
    return false;
  }
  bool bActivated = false;
  NiControllerSequence* pkCurrent =
      m_iCurAnimationSeq >= 0 ? pkManager->GetSequence(static_cast<uint32_t>(m_iCurAnimationSeq)) : nullptr;
  if (bActivate && iSequence != m_iCurAnimationSeq) {
    // ResetAnimation sets m_iCurAnimationSeq to -2, so the new id has to be stored after it, and
    // before ActivateAnimation, which reads the member.
    ResetAnimation();
    m_iCurAnimationSeq = iSequence;
    bActivated = ActivateAnimation(false);
  } else if (pkCurrent != nullptr && pkCurrent->GetCycleType() != NiControllerSequence::LOOP) {
    // A sequence that plays once starts over; a looping one goes on.
    pkCurrent->ResetLastTime();
    pkManager->MarkChanged();
    bActivated = true;
  }
  ApplyCommonEffect(kName, iBase);
  // A looping sequence that is requested again just runs on, so its sound is not started a second
  // time.
  if (bActivated) PlaySlotSound(kName);
  std::string kSpeed;
  // A slot without SPEED plays at 1.0. Text that atof cannot read yields 0, which SetAnimSpeed
  // raises to its smallest speed.
  SetAnimSpeed(pkSlot->GetAnimationInfo(kName, iBase, "SPEED", kSpeed) ? static_cast<float>(std::atof(kSpeed.c_str()))
                                                                         : 1.0f);
  return true;
}

// The result tells whether the slot knows the animation, not whether a sound was heard: a hidden
// NPC stays silent and an entry without sound info plays nothing, yet both return true.
bool QdActor::PlaySlotSound(const std::string& kName) {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit != nullptr && pkUnit->IsUnitType(UT_NPC) && m_bHide) return true;
  const QdActionSlot* pkSlot = GetActionSlot();
  int32_t iBase = -2;
  if (pkSlot == nullptr || !pkSlot->GetAnimation(kName, iBase, false)) return false;
  QdActionSlot::SSound kSound;
  if (pkSlot->GetSoundInfo(kName, kSound)) {
    QdIWorldObject::AttachToSound(0, kSound.kSoundID.c_str(), kSound.fVolume, kSound.fMinDistance,
                                  kSound.fMaxDistance);
  }
  return true;
}

bool QdActor::PlaySlot(const QdAction& kAction, bool bFirstOnly) {
  std::string kName;
  if (!kAction.GetActionName(kName) || !SetTargetAnimation(kName, true, bFirstOnly)) return false;
  // Has to follow SetTargetAnimation, which has just set the slot's own speed. With a SPEED of 1.5
  // and an attack speed of 12000 the result is 1.5 * 12000 / 10000 = 1.8.
  if (kAction.GetSkillAbil(kAttackSpeedAnimationAbil) == 1) {
    SetAnimSpeed(GetAnimSpeed() * static_cast<float>(GetAbil(kAttackSpeedAbil)) / 10000.0f);
  }
  return true;
}

// The action moves to its neighbour slot before anything is played, and it is not moved back here
// if PlaySlot then fails.
bool QdActor::PlayNeighbourSlot(bool bNext) {
  if (m_pkAction == nullptr) return false;
  const bool bStepped = bNext ? m_pkAction->NextSlot() : m_pkAction->PrevSlot();
  return bStepped && PlaySlot(*m_pkAction, false);
}

// Leaves the actor with no current sequence, so a caller that wants another one must set
// m_iCurAnimationSeq afterwards. The zero-length update follows the reset without advancing time.
void QdActor::ResetAnimation() {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) return;
  pkManager->Reset();
  pkManager->Update(0.0f);
  ResetPartManagers();
  m_iCurAnimationSeq = -2;
  // An actor out of view shows the reset pose at once.
  PoseOutOfView();
}

// Raises m_bDrawable for a single update and lowers it again. Actors that are already drawable
// return early, so false is the right value to restore.
void QdActor::PoseOutOfView() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr || m_bDrawable) return;
  m_bDrawable = true;
  NiAVObject::Update(pkWorld->GetAccumTime(), true);
  m_bDrawable = false;
}

// With no manager the answer is true. With no sequence, a looping one, or one the manager has not
// yet made current, it is false, so waiting for the end of a loop never finishes.
bool QdActor::IsAnimationDone() const {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdActor::IsAnimationDone", __LINE__, "GetActorManager()");
    return true;
  }
  if (m_iCurAnimationSeq < 0) return false;
  const auto uiSequence = static_cast<uint32_t>(m_iCurAnimationSeq);
  const NiControllerSequence* pkSequence = pkManager->GetSequence(uiSequence);
  if (pkSequence == nullptr || pkSequence->GetCycleType() == NiControllerSequence::LOOP ||
      pkManager->GetCurAnimation() != uiSequence) {
    return false;
  }
  // Done once no end of the sequence is still to come.
  return pkManager->GetNextEventTime(NiActorManager::END_OF_SEQUENCE, uiSequence) == NiActorManager::INVALID_TIME;
}

// The frequency is kept in the sequence itself and is still there when that sequence is played
// again, which is why SetTargetAnimation sets a speed each time, even the default one.
void QdActor::SetAnimSpeed(float fSpeed) {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) return;
  // Keeps the frequency above zero; GetAnimationLengthOf divides by it.
  if (fSpeed <= 0.0f) fSpeed = kSlowestSpeed;
  NiControllerSequence* pkSequence =
      m_iCurAnimationSeq >= 0 ? pkManager->GetSequence(static_cast<uint32_t>(m_iCurAnimationSeq)) : nullptr;
  if (pkSequence == nullptr || pkSequence->GetFrequency() == fSpeed) return;
  m_fAnimSpeed = fSpeed;
  pkSequence->SetFrequency(fSpeed);
  pkManager->MarkChanged();
}

float QdActor::GetAnimSpeed() const {
  NiActorManager* pkManager = GetActorManager();
  const NiControllerSequence* pkSequence =
      pkManager != nullptr && m_iCurAnimationSeq >= 0 ? pkManager->GetSequence(static_cast<uint32_t>(m_iCurAnimationSeq))
                                                      : nullptr;
  return pkSequence != nullptr ? pkSequence->GetFrequency() : 1.0f;
}

// Starts a period in which the animation clock runs at fFactor times world speed; the sequence's
// frequency is not touched. An iMilliseconds of -1000 becomes exactly -1.0, which
// AdvanceAnimationTime treats as a period without end.
void QdActor::SetAnimSpeedInPeriod(float fFactor, int32_t iMilliseconds) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  m_fAnimSpeedPeriod = static_cast<float>(iMilliseconds) / 1000.0f;
  m_fAnimSpeedPeriodStart = pkWorld->GetAccumTime();
  m_fAnimSpeedInPeriod = fFactor;
}

// Ends the period but leaves the offset in m_fAnimTime, so the animation clock does not jump
// forward by the time it lost.
void QdActor::SetAnimOriginalSpeed() {
  m_fAnimSpeedPeriod = 0.0f;
  SetAnimSpeed(m_fAnimSpeed);
}

// Returns world time plus m_fAnimTime, the offset gathered in slowed periods. The first call only
// records the time, so its delta is zero and the world time before it does not count.
float QdActor::AdvanceAnimationTime(float fWorldTime) {
  if (!m_bAnimTimeStarted) {
    m_bAnimTimeStarted = true;
    m_fLastAnimUpdateTime = fWorldTime;
  }
  const float fDelta = fWorldTime - m_fLastAnimUpdateTime;
  m_fLastAnimUpdateTime = fWorldTime;
  if (m_fAnimSpeedPeriod > 0.0f || m_fAnimSpeedPeriod == -1.0f) {
    if (m_fAnimSpeedPeriod == -1.0f || fWorldTime - m_fAnimSpeedPeriodStart <= m_fAnimSpeedPeriod) {
      // Takes the lost part of the step off the offset. With a factor of 0.25 and a step of 0.04 s
      // the offset drops by 0.03, so the clock advances 0.01; a factor of 0 stops it.
      m_fAnimTime -= fDelta - fDelta * m_fAnimSpeedInPeriod;
    } else {
      // The step that finds the period over counts in full, and the offset stays, so the clock
      // goes on from where it was.
      m_fAnimSpeedPeriod = 0.0f;
    }
  }
  return fWorldTime + m_fAnimTime;
}

bool QdActor::IsAnimationLoop() const {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdActor::IsAnimationLoop", __LINE__, "GetActorManager()");
    return false;
  }
  const NiControllerSequence* pkSequence = FindSequence(*pkManager, m_iCurAnimationSeq);
  return pkSequence != nullptr && pkSequence->GetCycleType() == NiControllerSequence::LOOP;
}

float QdActor::GetAnimationLengthOf(const std::string& kName) const {
  const QdActionSlot* pkSlot = GetActionSlot();
  NiActorManager* pkManager = GetActorManager();
  if (pkSlot == nullptr || pkManager == nullptr) {
    client::AssertLine("QdActor::GetAnimationLength", __LINE__, "!\"ActorSlot or ActorManager doesn't exist!\"");
    return 0.0f;
  }
  int32_t iSequence = -2;
  if (!pkSlot->GetAnimation(kName, iSequence, false)) return 0.0f;
  const NiControllerSequence* pkSequence = FindSequence(*pkManager, iSequence);
  if (pkSequence == nullptr) return 0.0f;
  // Playing time at the sequence's present frequency: keys from 0 to 3 at frequency 1.5 last 2
  // seconds.
  return (pkSequence->GetEndKeyTime() - pkSequence->GetBeginKeyTime()) / pkSequence->GetFrequency();
}

// Looks the name up with bFirst set and converts the id for the actor's class. Null covers a
// missing slot or manager, an unknown name and a sequence the model lacks.
const NiControllerSequence* QdActor::FirstSequenceOf(const std::string& kName) const {
  const QdActionSlot* pkSlot = GetActionSlot();
  NiActorManager* pkManager = GetActorManager();
  int32_t iBase = -2;
  if (pkSlot == nullptr || pkManager == nullptr || !pkSlot->GetAnimation(kName, iBase, true)) return nullptr;
  return FindSequence(*pkManager, ToClassSequence(iBase));
}

// The length in key time, not divided by the frequency as in GetAnimationLengthOf. A reversed key
// range counts as 0.
float QdActor::GetAnimationTime(const std::string& kName) const {
  const NiControllerSequence* pkSequence = FirstSequenceOf(kName);
  if (pkSequence == nullptr) return 0.0f;
  const float fLength = pkSequence->GetEndKeyTime() - pkSequence->GetBeginKeyTime();
  return fLength > 0.0f ? fLength : 0.0f;
}

// A missing sequence gives 0 here, while GetAnimSpeed gives 1, so check the result before dividing
// by it.
float QdActor::GetAnimationSpeed(const std::string& kName) const {
  const NiControllerSequence* pkSequence = FirstSequenceOf(kName);
  return pkSequence != nullptr ? pkSequence->GetFrequency() : 0.0f;
}

void QdActor::SetUseSubActorManager(bool bUse) {
  QdIWorldObject::SetUseSubActorManager(bUse);
  // Fetched after the base call, since the switch can change which manager the actor uses; the one
  // now in use needs the actor's callback object.
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdActor::SetUseSubActorManager", __LINE__, "pkAM");
    return;
  }
  pkManager->SetCallbackObject(m_pkActorCallback.get());
}
