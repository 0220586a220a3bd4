#include "client/world/QdPuppet.h"

#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiControllerSequence.h"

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
  if (pkManager->GetSequence(uiSequenceID) == nullptr) return false;
  pkManager->Reset();
  pkManager->SetTargetAnimation(uiSequenceID);
  m_iCurrentSequence = static_cast<int32_t>(uiSequenceID);
  return true;
}

bool QdPuppet::PlayAnimation(const char* pcAnimationID) {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr || pcAnimationID == nullptr) return PlayAnimation(NiActorManager::INVALID_SEQUENCE_ID);
  return PlayAnimation(pkManager->FindSequenceID(pcAnimationID));
}

bool QdPuppet::IsAnimationDone() const {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdPuppet::IsAnimationDone", __LINE__, "GetActorManager()");
    return true;
  }
  if (m_iCurrentSequence < 0) return false;
  const uint32_t uiSequence = static_cast<uint32_t>(m_iCurrentSequence);
  const NiControllerSequence* pkSequence = pkManager->GetSequence(uiSequence);
  if (pkSequence == nullptr || pkSequence->GetState() == NiControllerSequence::INACTIVE) return false;
  if (pkManager->GetTargetAnimation() != uiSequence) return false;
  return pkManager->GetNextEventTime(NiActorManager::END_OF_SEQUENCE, uiSequence) == NiActorManager::INVALID_TIME;
}
