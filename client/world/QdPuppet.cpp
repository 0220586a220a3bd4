/*
 * Plays a puppet's sequences and turns changes of its world event state into them.
 * SetWorldEventStateID leads to a slot name from the state info, the action slot turns the name
 * into a sequence number, and PlayAnimation makes that the actor manager's target. A transit sets
 * m_bWaitTransitEnd; Update then asks IsAnimationDone until the transit has run out and plays the
 * slot of the state current at that moment. TransitAction sets the target directly and leaves
 * m_iCurrentSequence alone.
 */
#include "client/world/QdPuppet.h"

#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiControllerSequence.h"

NiImplementTypeRecord(QdPuppet, QdIWorldObject);

NiObject* QdPuppet::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdPuppet;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool QdPuppet::PlayAnimation(uint32_t uiSequenceID) {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdPuppet::PlayAnimation", __LINE__, "!\"[QdPuppet::PlayAnimation]ActorManager doesn't exist!\"");
    return false;
  }
  // Tested before the reset, so an unknown id leaves the running animation untouched.
  if (pkManager->GetSequence(uiSequenceID) == nullptr) return false;
  pkManager->Reset();
  pkManager->SetTargetAnimation(uiSequenceID);
  m_iCurrentSequence = static_cast<int32_t>(uiSequenceID);
  return true;
}

bool QdPuppet::PlayAnimation(const char* pcAnimationID) {
  NiActorManager* pkManager = GetActorManager();
  // The failing cases go through the numeric overload too, which logs a missing manager.
  if (pkManager == nullptr || pcAnimationID == nullptr) return PlayAnimation(NiActorManager::INVALID_SEQUENCE_ID);
  return PlayAnimation(pkManager->FindSequenceID(pcAnimationID));
}

bool QdPuppet::IsAnimationDone() const {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdPuppet::IsAnimationDone", __LINE__, "GetActorManager()");
    // Counting as done lets a waiting transit end in Update, so the missing manager is not logged
    // again each frame.
    return true;
  }
  if (m_iCurrentSequence < 0) return false;
  const uint32_t uiSequence = static_cast<uint32_t>(m_iCurrentSequence);
  const NiControllerSequence* pkSequence = pkManager->GetSequence(uiSequence);
  if (pkSequence == nullptr || pkSequence->GetState() == NiControllerSequence::INACTIVE) return false;
  // TransitAction may have set another target since; the sequence remembered here then counts as
  // not done, and a waiting transit goes on waiting.
  if (pkManager->GetTargetAnimation() != uiSequence) return false;
  return pkManager->GetNextEventTime(NiActorManager::END_OF_SEQUENCE, uiSequence) == NiActorManager::INVALID_TIME;
}

const stWorldEventStateInfo* QdPuppet::StateInfo() const {
  const QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  return pkBase != nullptr ? &pkBase->GetWorldEventStateInfo() : nullptr;
}

bool QdPuppet::PlaySlot(const std::string& kSlot) {
  const QdActionSlot* pkSlot = GetActionSlot();
  int32_t iSequence = 0;
  // Negative numbers are refused before the cast, which would turn -1 into 4294967295.
  if (pkSlot == nullptr || !pkSlot->GetAnimation(kSlot, iSequence, true) || iSequence < 0) return false;
  return PlayAnimation(static_cast<uint32_t>(iSequence));
}

void QdPuppet::PlayStateChange(int32_t iFrom, int32_t iTo, bool bImmediate) {
  const char* pcName = GetName().Exists() ? static_cast<const char*>(GetName()) : "";
  const stWorldEventStateInfo* pkInfo = StateInfo();
  if (pkInfo == nullptr) {
    client::MessageBox(client::GameTitle(),
                       "stWorldEventStateInfo is NULL, From[%d]->To[%d] "
                       "Immediate[%d] In Puppet[%s]",
                       iFrom, iTo, bImmediate ? 1 : 0, pcName);
    return;
  }
  std::string kSlot;
  // An immediate change asks for the slot of the new state alone, any other for the slot of the
  // pair. From 1 to 2 that is GetStateSlot(2) when immediate and GetTransitSlot(1, 2) when not.
  if (bImmediate ? !pkInfo->GetStateSlot(iTo, kSlot) : !pkInfo->GetTransitSlot(iFrom, iTo, kSlot)) {
    // A state set again to itself without a transit is no fault.
    if (bImmediate || iFrom != iTo) {
      client::MessageBox(client::GameTitle(),
                         "%s From[%d]->To[%d] Immediate[%d] In Puppet[%s]",
                         bImmediate ? "Can't GetStateSlot"
                                    : "Can't find GetTransitSlot",
                         iFrom, iTo, bImmediate ? 1 : 0, pcName);
    }
    return;
  }
  if (!PlaySlot(kSlot)) {
    client::MessageBox(client::GameTitle(),
                       "Can PlaySlot From[%d]->To[%d] Immediate[%d] Node[%s]",
                       iFrom, iTo, bImmediate ? 1 : 0, pcName);
    return;
  }
  // Reached only when the slot has started. An immediate change also ends the wait of an earlier
  // transit, as its own animation is already the state's; the returns above leave the flag as it
  // was.
  m_bWaitTransitEnd = !bImmediate;
}

QdIWorldObject* QdPuppet::SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) {
  const int32_t iFrom = GetWorldEventStateID();
  // The first state has nothing to pass from.
  if (iFrom == -1) bImmediate = true;
  PlayStateChange(iFrom, iState, bImmediate);
  // The base class gets the new state even when nothing could be played, so a missing animation
  // does not hold the state back.
  return QdIWorldObject::SetWorldEventStateID(iState, i64Time, bImmediate);
}

bool QdPuppet::Update(float fAccumTime, float fFrameTime) {
  QdIWorldObject::Update(fAccumTime, fFrameTime);
  // Tested before the manager's update below, so the state's animation started here is already
  // advanced in this frame. The flag is cleared first: a state without a slot is not tried again.
  if (m_bWaitTransitEnd && IsAnimationDone()) {
    m_bWaitTransitEnd = false;
    std::string kSlot;
    const stWorldEventStateInfo* pkInfo = StateInfo();
    if (pkInfo != nullptr && pkInfo->GetStateSlot(GetWorldEventStateID(), kSlot)) PlaySlot(kSlot);
  }
  if (NiActorManager* pkManager = GetActorManager()) pkManager->Update(fAccumTime);
  if (!m_bFirstUpdateDone) OnFirstUpdate();
  return true;
}

bool QdPuppet::PlayAnimation(int32_t iSequenceID) {
  return iSequenceID >= 0 && PlayAnimation(static_cast<uint32_t>(iSequenceID));
}

int32_t QdPuppet::GetCurAnimation() const {
  const NiActorManager* pkManager = GetActorManager();
  return pkManager != nullptr ? static_cast<int32_t>(pkManager->GetTargetAnimation()) : -1;
}

bool QdPuppet::TransitAction(const std::string& kName) {
  NiActorManager* pkManager = GetActorManager();
  const QdActionSlot* pkSlot = GetActionSlot();
  int32_t iSequence = 0;
  if (pkManager == nullptr || pkSlot == nullptr || !pkSlot->GetAnimation(kName, iSequence, true) || iSequence < 0)
    return false;
  const auto uiSequence = static_cast<uint32_t>(iSequence);
  if (pkManager->GetTargetAnimation() == uiSequence) {
    // The same sequence plays again from its start.
    pkManager->Reset();
    pkManager->Update(0.0f);
    // With the target taken away and an update in between, setting the sequence below is a change
    // of target and not a repeat of the present one.
    pkManager->SetTargetAnimation(NiActorManager::INVALID_SEQUENCE_ID);
    pkManager->Update(0.0f);
  }
  pkManager->SetTargetAnimation(uiSequence);
  QdActionSlot::SSound kSound;
  const auto& kPlay = worldobject::Seams().playSound;
  // The sound is optional: without sound data or a player for it the sequence still runs and the
  // result stays true.
  if (pkSlot->GetSoundInfo(kName, kSound) && kPlay) {
    kPlay(0, kSound.kSoundID, kSound.fVolume, kSound.fMinDistance, kSound.fMaxDistance, this);
  }
  return true;
}
