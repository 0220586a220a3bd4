/*
 * Makes the actor manager play the sequence held in m_iCurAnimationSeq and keeps the part managers
 * and the registered callback in step with it. A sequence that is already the target runs on
 * untouched unless bForce asks for a restart.
 */
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "engine/animation/NiActorManager.h"
#include "engine/system/NiLogger.h"

bool QdActor::ActivateAnimation(bool bForce) {
  const ActorServices& kServices = ActorServices::Get();
  NiLogger(12, "[QdActor](%d) %s ActivateAnimation(%d)\n", kServices.frameNumber ? kServices.frameNumber() : 0,
           MB(GetPilotGuid().str()).c_str(), m_iCurAnimationSeq);
  NiActorManager* pkManager = GetActorManager();
  // A negative id such as the -2 left by ResetAnimation means no sequence; the cast below would
  // turn it into a huge unsigned id.
  if (pkManager == nullptr || m_iCurAnimationSeq < 0) return false;
  const auto uiSequence = static_cast<uint32_t>(m_iCurAnimationSeq);
  if (pkManager->GetTargetAnimation() == uiSequence) {
    if (!bForce) return true;
    pkManager->Reset();
    pkManager->Update(0.0f);
    pkManager->SetTargetAnimation(uiSequence);
    RegisterCallback(uiSequence);
    TargetPartManagers(true, "QdActor::ActivateAnimation");
    return true;
  }
  if (!pkManager->SetTargetAnimation(uiSequence)) return false;
  TargetPartManagers(false, "QdActor::ActivateAnimation");
  RegisterCallback(uiSequence);
  return true;
}
