/*
 * Connects a world object to the animation events of its actor managers and turns them into
 * sounds, attached effects and fades. The register methods create an EventCallbackObject that
 * points back at the world object and install it on a manager; RegisterCallback subscribes to one
 * sequence's text keys. When AnimationEvent is called, the event type picks the handler, which
 * works through the owner and the optional hooks in worldobject::Seams(). Effects carry their
 * fade-out time as extra data, so a later sequence change can find it on them. Callback objects
 * belong to the world object and come off their managers before final deletion.
 */
#include <string>

#include "client/app/QdClientWorkerThread.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiAnimationEventEffect.h"
#include "engine/animation/NiAnimationEventFadeOutEffect.h"
#include "engine/animation/NiAnimationEventSound.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiStringExtraData.h"

namespace {

const char* const kFadeOutExtraData = "EXTRA_DATA_NAME_PARTICLE_FADEOUT_WHEN_SEQUENCECHANGED";
const char* const kEventTextKeyData = "PARTICLE_TEXT_KEY_NAME";

const char* TextOf(const NiFixedString& kText) {
  // A null text becomes "", so the result can go straight into a %s format or a string. The
  // pointer still belongs to the fixed string and must not outlive it.
  const char* pcText = kText;
  return pcText != nullptr ? pcText : "";
}

// Takes the callback object off the manager when it is the one installed.
void Uninstall(NiActorManager* pkManager, NiActorManager::CallbackAVObject* pkCallback) {
  // The comparison leaves a callback alone that somebody else has installed since.
  if (pkManager != nullptr && pkManager->GetCallbackAVObject() == pkCallback) pkManager->SetCallbackAVObject(nullptr);
}

}  // namespace

void QdIWorldObject::RegisterEventCallback() {
  NiActorManager* pkManager = GetActorManager();
  const char* pcFunction = "QdIWorldObject::RegisterEventCallback";
  if (pkManager == nullptr) {
    client::AssertLine(pcFunction, __LINE__, "GetActorManager()");
    return;
  }
  // An occupied manager is only reported; registration goes on and replaces the callback found
  // there.
  if (pkManager->GetCallbackAVObject() != nullptr) {
    client::AssertLine(pcFunction, __LINE__, "GetActorManager()->GetCallbackAVObject() == NULL");
  }
  // An earlier object is never left behind: each manager change registers
  // again.
  delete m_pkEventCallback;
  m_pkEventCallback = new EventCallbackObject(this);
  pkManager->SetCallbackAVObject(m_pkEventCallback);
}

// Unlike the main registration, this makes the callback object even when there is no base or no
// sub manager. It then stays uninstalled until the next registration or DeleteEventCallbacks frees
// it.
void QdIWorldObject::RegisterSubEventCallback() {
  QdIWorldObjectBase* pkBase = m_pkWorldObjectBase;
  NiActorManager* pkManager = pkBase != nullptr ? pkBase->GetSubActorManager() : nullptr;
  delete m_pkSubEventCallback;
  m_pkSubEventCallback = new EventCallbackObject(this);
  if (pkManager != nullptr) pkManager->SetCallbackAVObject(m_pkSubEventCallback);
}

// Without a manager this returns early and keeps the callback object, which is then freed by the
// next registration or by DeleteEventCallbacks.
void QdIWorldObject::UnregisterEventCallback() {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) return;
  Uninstall(pkManager, m_pkEventCallback);
  delete m_pkEventCallback;
  m_pkEventCallback = nullptr;
}

// Full teardown of both callbacks. The managers are asked from the base directly, and each must
// let go of its pointer before the deletes, or it would call into freed memory. Nulling the
// members makes a second call harmless.
void QdIWorldObject::DeleteEventCallbacks() {
  if (m_pkWorldObjectBase != nullptr) {
    Uninstall(m_pkWorldObjectBase->GetActorManager(), m_pkEventCallback);
    Uninstall(m_pkWorldObjectBase->GetSubActorManager(), m_pkSubEventCallback);
    // The main manager is checked for the same object as the actor manager, since the main
    // callback may sit on either one.
    Uninstall(m_pkWorldObjectBase->GetMainActorManager(), m_pkEventCallback);
  }
  delete m_pkEventCallback;
  m_pkEventCallback = nullptr;
  delete m_pkSubEventCallback;
  m_pkSubEventCallback = nullptr;
}

// Subscribes to one sequence at a time: the old subscriptions are cleared before the sequence is
// looked up, so an unknown ID returns false and leaves the earlier ones gone.
bool QdIWorldObject::RegisterCallback(uint32_t uiSequenceID) {
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdIWorldObject::RegisterCallback", __LINE__, "!\"Actor Manager doens't initialized\"");
    return false;
  }
  pkManager->ClearCallbacks();
  NiControllerSequence* pkSequence = pkManager->GetSequence(uiSequenceID);
  if (pkSequence == nullptr) return false;
  if (NiTextKeyExtraData* pkKeys = pkSequence->GetTextKeys()) {
    for (uint32_t i = 0; i < pkKeys->GetNumKeys(); ++i) {
      const NiTextKey& kKey = pkKeys->GetKeys()[i];
      // A text key that fails to register is reported and the loop goes on, so the method can
      // still return true with some keys missing.
      if (!pkManager->RegisterCallback(NiActorManager::TEXT_KEY_EVENT, uiSequenceID, kKey.GetText())) {
        client::AssertLine("QdIWorldObject::RegisterCallback", __LINE__, "!\"Register Callback fail!!\"");
      }
    }
  }
  pkManager->RegisterAnimationEvents(uiSequenceID);
  return true;
}

bool QdIWorldObject::AttachToSound(int32_t iKind, const char* pcSoundID, float fVolume, float fMinDistance,
                                   float fMaxDistance) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (kSeams.playSound) {
    kSeams.playSound(iKind, pcSoundID != nullptr ? pcSoundID : "", fVolume, fMinDistance, fMaxDistance, this);
  }
  // The result is true even when no playSound hook is set, so it does not tell whether a sound was
  // started.
  return true;
}

void QdIWorldObject::EventCallbackObject::AnimationEvent(NiActorManager* pkManager, NiActorManager::EventType eType,
                                                         uint32_t, float, float, void* pvValue) {
  if (pkManager == nullptr || m_pkOwner == nullptr) return;
  // The manager hands the event over as an untyped pointer, which must have been an NiObject
  // pointer. The dynamic casts below then check the real class, and an event of another class is
  // ignored.
  auto* pkEvent = static_cast<NiObject*>(pvValue);
  switch (eType) {
    case NiActorManager::ANIM_ACTIVATED:
      FadeOutOnSequenceChange();
      break;
    case NiActorManager::SOUND_EVENT:
      if (auto* pkSound = NiDynamicCast<NiAnimationEventSound>(pkEvent)) {
        m_pkOwner->AttachToSound(0, TextOf(pkSound->m_kSoundID), pkSound->m_fVolume, pkSound->m_fMinDistance,
                                 pkSound->m_fMaxDistance);
      }
      break;
    case NiActorManager::EFFECT_EVENT:
      if (auto* pkEffect = NiDynamicCast<NiAnimationEventEffect>(pkEvent)) DoEffectEvent(*pkEffect);
      break;
    case NiActorManager::FADE_OUT_EFFECT_EVENT:
      if (auto* pkFade = NiDynamicCast<NiAnimationEventFadeOutEffect>(pkEvent)) DoFadeOutEvent(*pkFade);
      break;
    default:
      break;
  }
}

// Makes the event's effect, places it on the owner and then marks it with the data that later
// events look for. If no effect can be made, the event is dropped before an effect slot is used.
void QdIWorldObject::EventCallbackObject::DoEffectEvent(const NiAnimationEventEffect& kEvent) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  // The two scales multiply: an event scale of 1.5 on an owner with effect scale 2 gives 3.
  const float fScale = kEvent.m_fScale * m_pkOwner->GetEffectScale();
  NiPointer<NiAVObject> spEffect = kSeams.makeEffect ? kSeams.makeEffect(TextOf(kEvent.m_kParticleID), EffectOptions::Scaled(fScale)) : nullptr;
  if (spEffect == nullptr) return;
  bool bAttached = false;
  // Without the point flag the effect is attached to the named node. With it, the effect is placed
  // at the node's world position and rotation as they are at this moment. A missing node takes no
  // slot and leaves bAttached false.
  if (!kEvent.m_bAttachToPoint) {
    bAttached = m_pkOwner->AttachTo(m_pkOwner->TakeNextEffectSlot(), TextOf(kEvent.m_kNodeName), spEffect);
  } else if (NiAVObject* pkNode = m_pkOwner->FindByName(kEvent.m_kNodeName)) {
    spEffect->SetRotate(pkNode->GetWorldRotate());
    bAttached = m_pkOwner->AttachToPoint(m_pkOwner->TakeNextEffectSlot(), pkNode->GetWorldTranslate(), spEffect);
  } else {
    client::OutputDebug("DoEffectEvent Cannot Find Node Name %s ParticleID : %s\n", TextOf(kEvent.m_kNodeName),
                        TextOf(kEvent.m_kParticleID));
  }
  if (!bAttached) QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(spEffect, 0);
  if (kEvent.m_bFadeIn && kEvent.m_fFadeInTime > 0.0f && kSeams.addFadeIn) {
    kSeams.addFadeIn(spEffect, kEvent.m_fFadeInTime);
  }
  if (kEvent.m_bFadeOutOnSequenceChange) {
    // This mark is what FadeOutOnSequenceChange searches for; its value is the fade time, and an
    // effect without the mark is passed over there.
    spEffect->AddExtraData(kFadeOutExtraData, new NiFloatExtraData(kEvent.m_fFadeOutTime));
  }
  const NiTextKey* pkKey = kEvent.GetKey();
  spEffect->AddExtraData(kEventTextKeyData, new NiStringExtraData(pkKey != nullptr ? pkKey->GetText() : NiFixedString()));
}

void QdIWorldObject::EventCallbackObject::DoFadeOutEvent(const NiAnimationEventFadeOutEffect& kEvent) {
  // The event's particle ID is used here as the text key to search by, not as the ID of a particle
  // to make.
  NiAVObject* pkEffect = m_pkOwner->FindAttachedByTextKey(TextOf(kEvent.m_kParticleID));
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (worldobject::IsEffect(pkEffect) && kSeams.addFadeOut) kSeams.addFadeOut(pkEffect, kEvent.m_fFadeOutTime);
}

void QdIWorldObject::EventCallbackObject::FadeOutOnSequenceChange() {
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (!kSeams.addFadeOut) return;
  // Both attachment maps are walked, so marked effects drawn without the depth test fade as well.
  for (const AttachedMap* pkMap : {&m_pkOwner->GetAttachedObjects(), &m_pkOwner->GetAttachedObjectsNoZTest()}) {
    for (const auto& kEntry : *pkMap) {
      NiAVObject* pkEffect = kEntry.second;
      auto* pkTime = NiDynamicCast<NiFloatExtraData>(pkEffect->GetExtraData(kFadeOutExtraData));
      if (pkTime == nullptr || !worldobject::IsEffect(pkEffect)) continue;
      // An effect already fading is skipped, so a quick run of sequence changes does not start its
      // fade again. Without the isFadingOut hook, each change adds a fade.
      if (kSeams.isFadingOut && kSeams.isFadingOut(pkEffect)) continue;
      kSeams.addFadeOut(pkEffect, pkTime->GetValue());
    }
  }
}
