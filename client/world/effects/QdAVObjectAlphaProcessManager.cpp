/*
 * Runs timed alpha fades on scene subtrees, one record per fade, against the accumulated time of
 * the current world. AddFade swaps in blending alpha properties and files the record; Update then
 * steps the material alpha, and EndFade either hands a kept node to a list and restores its
 * properties or sends the node to deferred deletion. The saved properties are shared by all fades
 * and looked up by geometry. Effect instances take the same alpha steps but keep their own alpha
 * properties, and only they are drawn here.
 */
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"

#include <algorithm>

#include "client/app/QdClientWorkerThread.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdHelperWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kFadeSortKey = 1;

bool FadeWorldTime(float& fNow) {
  QdHelperWorld* pkWorld = QdHelperWorld::GetCurrent();
  if (pkWorld == nullptr) return false;
  fNow = pkWorld->GetAccumTime();
  return true;
}

template <class Visit>
void ForEachFadeGeometry(NiAVObject* pkObject, Visit&& kVisit) {
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ForEachFadeGeometry(pkNode->GetAt(i), kVisit);
  } else if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    kVisit(*pkGeometry);
  }
}

NiAlphaProperty* AlphaOf(NiGeometry& kGeometry) {
  return static_cast<NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA));
}

NiPointer<NiAlphaProperty> FadingAlpha(uint8_t ucTestRef, NiAlphaProperty::TestFunction eTest) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty();
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetAlphaTesting(true);
  spAlpha->SetTestRef(ucTestRef);
  spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  spAlpha->SetTestMode(eTest);
  spAlpha->SetExtraValue(kFadeSortKey);
  return spAlpha;
}

void DeleteLater(NiAVObject* pkNode) {
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkNode, 0);
}

}  // namespace

QdAVObjectAlphaProcessManager::~QdAVObjectAlphaProcessManager() = default;

void QdAVObjectAlphaProcessManager::AddFade(NiAVObject* pkNode, float fDuration, uint8_t byDirection, bool bKeep,
                                           bool bRetarget, bool bDetach) {
  float fNow = 0.0f;
  // Without a world no record is made and the node is left untouched, neither listed nor deleted
  // later, so it stays the caller's concern.
  if (pkNode == nullptr || !FadeWorldTime(fNow)) return;
  if (bRetarget) {
    for (Fade& kFade : m_kFades) {
      if (kFade.spNode != pkNode || kFade.byDirection == byDirection) continue;
      // The turned fade runs its full new duration, but SetAlpha ignores values behind the present
      // alpha. A fade-out turned at alpha 0.5 into a 2 second fade-in holds 0.5 for about one
      // second, until the new curve passes it, and so does not jump.
      kFade = {kFade.spNode, fNow, fNow, fNow + fDuration, byDirection, bKeep, bDetach};
      pkNode->SetAppCulled(false);
      return;
    }
  }
  pkNode->SetAppCulled(false);
  if (NiDynamicCast<QdParticle>(pkNode) == nullptr) PrepareAlpha(pkNode);
  // Forced to 0 because the unforced steps can only raise a fade-in: from an alpha of 1 they would
  // change nothing until the end.
  if (byDirection == FADE_IN) SetAlpha(pkNode, 0.0f, byDirection, true);
  m_kFades.push_back({pkNode, fNow, fNow, fNow + fDuration, byDirection, bKeep, bDetach});
}

// A geometry already faded by this manager keeps its saved original: its
// current property is the manager's own.
void QdAVObjectAlphaProcessManager::PrepareAlpha(NiAVObject* pkObject) {
  ForEachFadeGeometry(pkObject, [this](NiGeometry& kGeometry) {
    if (m_kSavedAlpha.count(&kGeometry) == 0) PrepareGeometry(kGeometry);
  });
}

void QdAVObjectAlphaProcessManager::PrepareGeometry(NiGeometry& kGeometry) {
  SavedAlpha& kSaved = m_kSavedAlpha[&kGeometry];
  // This reference keeps the original property alive once it is detached below; null records that
  // the geometry had none, and RestoreAlpha then attaches nothing.
  kSaved.spOriginal = AlphaOf(kGeometry);
  if (kSaved.spOriginal != nullptr) {
    kSaved.spFading = FadingAlpha(kSaved.spOriginal->GetTestRef(), kSaved.spOriginal->GetTestMode());
    kGeometry.DetachProperty(kSaved.spOriginal);
  } else {
    kSaved.spFading = FadingAlpha(0, NiAlphaProperty::TEST_GREATER);
  }
  kGeometry.AttachProperty(kSaved.spFading);
  kGeometry.UpdateProperties();
}

void QdAVObjectAlphaProcessManager::SetAlpha(NiAVObject* pkObject, float fAlpha, uint8_t byDirection, bool bForce) {
  ForEachFadeGeometry(pkObject, [&](NiGeometry& kGeometry) {
    auto* pkMaterial = static_cast<NiMaterialProperty*>(kGeometry.FindProperty(NiProperty::MATERIAL));
    if (pkMaterial == nullptr) return;
    const float fOld = pkMaterial->GetAlpha();
    if (bForce) {
      pkMaterial->SetAlpha(fAlpha);
    } else {
      // A step may only move the alpha in the fade's own direction; otherwise both the material
      // and the test reference stay as they are. The material is changed in place, so geometry
      // sharing it fades along.
      const bool bAlong = byDirection == FADE_IN ? fAlpha >= fOld : fAlpha <= fOld;
      if (!bAlong) return;
      pkMaterial->SetAlpha(fAlpha);
      LowerTestRef(kGeometry, fAlpha);
    }
    if (pkMaterial->GetAlpha() != fOld) kGeometry.UpdateProperties();
  });
}

void QdAVObjectAlphaProcessManager::LowerTestRef(NiGeometry& kGeometry, float fAlpha) {
  const auto it = m_kSavedAlpha.find(&kGeometry);
  NiAlphaProperty* pkCurrent = AlphaOf(kGeometry);
  if (it == m_kSavedAlpha.end() || pkCurrent == nullptr) return;
  const NiAlphaProperty* pkSaved = it->second.spOriginal;
  if (pkSaved == nullptr || pkSaved->GetTestRef() == 0) return;
  // Keeps the alpha test from cutting away the whole geometry as it fades. At alpha 0.5 the value
  // is 127 - 1 = 126: a saved reference of 200 drops to 126, one of 100 stays. The 1 taken off
  // lets a fully opaque texel, now at 127, still pass a "greater" test. Alpha 0 gives -1, which is
  // stored as 0 instead of wrapping to 255.
  const int32_t v = static_cast<int32_t>(fAlpha * 255.0f) - 1;
  if (v < pkSaved->GetTestRef()) pkCurrent->SetTestRef(static_cast<uint8_t>(v < 1 ? 0 : v));
}

// Only the manager's own property is taken off: a geometry whose fade was
// already undone by an earlier fade keeps what it has.
void QdAVObjectAlphaProcessManager::RestoreAlpha(NiAVObject* pkObject) {
  ForEachFadeGeometry(pkObject, [this](NiGeometry& kGeometry) {
    const auto it = m_kSavedAlpha.find(&kGeometry);
    if (it == m_kSavedAlpha.end()) return;
    if (AlphaOf(kGeometry) == it->second.spFading) {
      kGeometry.DetachProperty(it->second.spFading);
      if (it->second.spOriginal != nullptr) kGeometry.AttachProperty(it->second.spOriginal);
      kGeometry.UpdateProperties();
    }
    // Dropping the entry lets the next fade of this geometry save its property afresh.
    m_kSavedAlpha.erase(it);
  });
}

void QdAVObjectAlphaProcessManager::Update(float fTime, float fFrameTime) {
  float fNow = 0.0f;
  if (!FadeWorldTime(fNow)) return;
  for (auto it = m_kFades.begin(); it != m_kFades.end();) {
    it = UpdateFade(*it, fNow, fTime, fFrameTime) ? m_kFades.erase(it) : std::next(it);
  }
}

bool QdAVObjectAlphaProcessManager::UpdateFade(Fade& kFade, float fNow, float fTime, float fFrameTime) {
  const float fSpan = kFade.fEnd - kFade.fStart;
  const float fRemaining = kFade.fEnd - kFade.fCurrent;
  float fAlpha = 0.0f;
  // A fade-out from 10 to 12 with fCurrent at 10.5 gives 1.5 / 2 = 0.75, a fade-in 0.25. A span of
  // zero or less skips the division; such a fade ends in its first update, where a kept fade-in
  // still gets alpha 1 from EndFade.
  if (fSpan > 0.0f) {
    fAlpha = kFade.byDirection == FADE_IN ? 1.0f - fRemaining / fSpan
                                          : (kFade.byDirection == FADE_OUT ? fRemaining / fSpan : 0.0f);
  }
  SetAlpha(kFade.spNode, std::clamp(fAlpha, 0.0f, 1.0f), kFade.byDirection, false);
  if (auto* pkEffect = NiDynamicCast<QdParticle>(static_cast<NiAVObject*>(kFade.spNode))) {
    pkEffect->UpdateParticle(fTime, fFrameTime);
  } else {
    kFade.spNode->Update(fTime, true);
  }
  // Set after the alpha step, so each step shows the time of the update before it and the first
  // shows the exact start value, however late it runs.
  kFade.fCurrent = fNow;
  if (kFade.fCurrent < kFade.fEnd) return false;
  EndFade(kFade);
  return true;
}

void QdAVObjectAlphaProcessManager::EndFade(Fade& kFade) {
  if (kFade.bKeep) {
    const bool bOut = kFade.byDirection == FADE_OUT;
    // The last step usually stops short of the end value, so it is forced here.
    SetAlpha(kFade.spNode, bOut ? 0.0f : 1.0f, kFade.byDirection, true);
    // The list's reference keeps the node alive after the record is erased; without a list the
    // node is merely no longer held here.
    if (NodeList* pkList = bOut ? m_pkFadedOut : m_pkFadedIn) pkList->push_back(kFade.spNode);
    RestoreAlpha(kFade.spNode);
    return;
  }
  if (kFade.bDetach) {
    if (NiNode* pkParent = kFade.spNode->GetParent()) pkParent->DetachChild(kFade.spNode);
  }
  DeleteLater(kFade.spNode);
}

// The drawers run this inside their accumulation: the effects join the
// frame's sorted drawing, and the accumulation stays open (with its camera)
// for the passes after it.
void QdAVObjectAlphaProcessManager::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, NiVisibleArray& kVisible) {
  float fNow = 0.0f;
  if (pkRenderer == nullptr || !FadeWorldTime(fNow)) return;
  for (const Fade& kFade : m_kFades) {
    if (NiDynamicCast<QdParticle>(static_cast<NiAVObject*>(kFade.spNode)) == nullptr) continue;
    pkRenderer->CullScene(pkCamera, kFade.spNode, kVisible, true);
    NiDrawVisibleSetAppend(kVisible);
  }
}

// Independent of the world: nodes must not outlive an unloaded world's
// fades. A kept node ends as its fade would, never half faded.
void QdAVObjectAlphaProcessManager::Clear() {
  for (Fade& kFade : m_kFades) {
    if (kFade.bKeep) {
      EndFade(kFade);
    } else {
      DeleteLater(kFade.spNode);
    }
  }
  // Cleared only after the loop: EndFade still needs the saved properties to restore kept nodes
  // and the list pointers to hand them over.
  m_kFades.clear();
  m_kSavedAlpha.clear();
  m_pkFadedOut = nullptr;
  m_pkFadedIn = nullptr;
}
