// Parts with an actor manager of their own (animated weapons, wings) play
// the actor's sequence through their own id map, and are reset and
// advanced with the actor's manager.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiActorManager.h"

void QdActor::TargetPartManagers(bool bReset, const char* pcFunction) {
  for (SPartActorManager& kPart : m_kPartActorManagers) {
    // A part without a manager is reported and passed over, so the parts after it still get their
    // sequence.
    if (kPart.spAM == nullptr) {
      client::AssertLine(pcFunction, __LINE__, "itr->m_spAM");
      continue;
    }
    if (bReset) {
      // The reset and the update at time 0 come before the target is set, so the new sequence is
      // not undone by them.
      kPart.spAM->Reset();
      kPart.spAM->Update(0.0f);
    }
    // The actor's sequence number means nothing to the part by itself; each part's own map turns
    // it into the id its manager knows.
    kPart.spAM->SetTargetAnimation(static_cast<uint32_t>(kPart.kAniInfo.MapSequenceID(m_iCurAnimationSeq)));
  }
}

// No target is set here, so the parts stay without a new sequence until TargetPartManagers runs.
void QdActor::ResetPartManagers() {
  for (SPartActorManager& kPart : m_kPartActorManagers) {
    if (kPart.spAM == nullptr) {
      client::AssertLine("QdActor::ResetAnimation", __LINE__, "itr->m_spAM");
      continue;
    }
    kPart.spAM->Reset();
    kPart.spAM->Update(0.0f);
  }
}

void QdActor::DropPartActorManager(int32_t iLimit) {
  for (auto kPart = m_kPartActorManagers.begin(); kPart != m_kPartActorManagers.end(); ++kPart) {
    if (kPart->iLimit != iLimit) continue;
    if (kPart->spAM == nullptr) {
      client::AssertLine("QdActor::DetachParts", __LINE__, "amItr->m_spAM");
    } else {
      kPart->spAM->Reset();
    }
    // Only the first entry with this limit goes. The erase makes the loop's iterator invalid, so
    // the method has to return at once.
    m_kPartActorManagers.erase(kPart);
    return;
  }
}

void QdActor::UpdateActorManager(float fTime) {
  ActorServices& kServices = ActorServices::Get();
  if (kServices.scriptSwitch && !kServices.scriptSwitch("UpdateActorManager")) return;
  // With a start of 10 and a time of 12.5 the animation stands at 2.5; a start of 0 or less means
  // the time is used as it is. The parts get the same value and so stay in step with the body.
  const float fAnimTime = m_fAnimationStartTime > 0.0f ? fTime - m_fAnimationStartTime : fTime;
  if (NiActorManager* pkManager = GetActorManager()) {
    pkManager->Update(fAnimTime);
  } else {
    client::AssertLine("QdActor::UpdateActorManager", __LINE__, "pkActorMgr");
  }
  for (SPartActorManager& kPart : m_kPartActorManagers) {
    if (kPart.spAM == nullptr) {
      client::AssertLine("QdActor::UpdateActorManager", __LINE__, "itr->m_spAM");
      continue;
    }
    kPart.spAM->Update(fAnimTime);
  }
}
