#include "client/actor/QdActor.h"
#include "engine/animation/NiActorManager.h"

bool QdActor::ActivateAnimation(bool bForce) {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr || m_iCurAnimationSeq < 0) return false;
  const auto uiSequence = static_cast<uint32_t>(m_iCurAnimationSeq);
  const bool bTargeted = pkManager->GetTargetAnimation() == uiSequence;
  if (bTargeted && !bForce) return true;
  if (bTargeted) {
    pkManager->Reset();
    pkManager->Update(0.0f);
  }
  if (!pkManager->SetTargetAnimation(uiSequence) && !bTargeted) return false;
  RegisterCallback(uiSequence);
  return true;
}
