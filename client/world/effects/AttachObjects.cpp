/*
 * Keeps effects and other scene objects attached under integer keys and handles their updating,
 * culling, fading and removal. Attaching sorts an effect into one of two maps, for drawing with or
 * without the depth test; the remaining operations work on whichever map they are given. An entry
 * can leave in two ways: detaching calls the OnDetach hook and drops the map's reference, while
 * releasing unhooks the object from its parent and passes it to a worker thread for deletion.
 */
#include "client/world/effects/AttachObjects.h"

#include <cstring>

#include "client/app/QdClientWorkerThread.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleProcessorAttachToNode.h"
#include "client/world/effects/QdParticleProcessorFadeOut.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiStringExtraData.h"

namespace Lumvexa::Game {
namespace {

constexpr float kAttachFadeSeconds = 0.4f;

QdParticle* AsEffect(NiAVObject* pkObject) { return NiDynamicCast<QdParticle>(pkObject); }

// Looks the key up without inserting it, so a query for an unknown key leaves the map unchanged.
NiAVObject* Find(AttachObjects::ObjectMap& kMap, int32_t iKey) {
  auto kFound = kMap.find(iKey);
  return kFound == kMap.end() ? nullptr : static_cast<NiAVObject*>(kFound->second);
}

}  // namespace

// Does nothing here. Detach and RemoveFinished call it just before an entry is erased, while the
// object is still held by the map.
void AttachObjects::OnDetach(NiAVObject*, uint32_t) {}

void AttachObjects::Release(NiAVObject* pkObject) {
  if (!pkObject) return;
  // DetachChild may drop the last other reference, so this one keeps the object alive until the
  // worker has been given it.
  NiPointer<NiAVObject> spHold = pkObject;
  if (NiNode* pkParent = pkObject->GetParent()) pkParent->DetachChild(pkObject);
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
}

// Puts the effect in the depth-tested map whatever its own IsZTest says, unlike Attach. An object
// that is no effect, or a null target, is refused before anything changes.
bool AttachObjects::AttachToNode(int32_t iKey, NiAVObject* pkObject, NiNode* pkTarget) {
  QdParticle* pkEffect = AsEffect(pkObject);
  if (!pkEffect || !pkTarget) return false;
  pkEffect->AddProcessor(new QdParticleProcessorAttachToNode(pkTarget));
  m_kZTest.emplace(iKey, pkObject);
  return true;
}

bool AttachObjects::Attach(int32_t iKey, NiAVObject* pkObject) {
  QdParticle* pkEffect = AsEffect(pkObject);
  if (!pkEffect) return false;
  (pkEffect->IsZTest() ? m_kZTest : m_kNoZTest).emplace(iKey, pkObject);
  return true;
}

bool AttachObjects::Detach(ObjectMap& kMap, int32_t iKey, uint32_t uiValue) {
  auto kFound = kMap.find(iKey);
  if (kFound == kMap.end()) return false;
  // The hook has to run before the erase, which drops the map's reference and may destroy the
  // object.
  OnDetach(kFound->second, uiValue);
  kMap.erase(kFound);
  return true;
}

void AttachObjects::ReleaseWithFade(NiAVObject* pkObject, IWorld* pkFader) {
  // When the world accepts the object for fading, this method is done with it. Without a world, or
  // if the world declines, the object is released at once.
  if (pkFader && pkFader->FadeOutObject(pkObject, kAttachFadeSeconds)) return;
  Release(pkObject);
}

// Goes through Release for each object and does not call OnDetach. The entries are cleared after
// the loop, so the iteration stays valid.
void AttachObjects::ReleaseAll(ObjectMap& kMap) {
  for (auto& kEntry : kMap) Release(kEntry.second);
  kMap.clear();
}

void AttachObjects::RemoveFinished(ObjectMap& kMap, uint32_t uiValue) {
  for (auto kEntry = kMap.begin(); kEntry != kMap.end();) {
    QdParticle* pkEffect = AsEffect(kEntry->second);
    if (pkEffect && pkEffect->IsFinished()) {
      OnDetach(pkEffect, uiValue);
      // Erasing invalidates the current iterator, so the loop goes on from the one erase returns
      // and advances by hand only in the other branch. Entries that are not effects stay.
      kEntry = kMap.erase(kEntry);
    } else {
      ++kEntry;
    }
  }
}

void AttachObjects::Update(ObjectMap& kMap, float fTime, float fFrameTime) {
  for (auto& kEntry : kMap)
    if (QdParticle* pkEffect = AsEffect(kEntry.second)) pkEffect->UpdateParticle(fTime, fFrameTime);
}

void AttachObjects::Cull(ObjectMap& kMap, NiCamera* pkCamera, NiCullingProcess& kProcess, NiVisibleArray& kVisible) {
  for (auto& kEntry : kMap) {
    NiAVObject* pkObject = kEntry.second;
    if (!pkObject) continue;
    // Attached objects are left culled between calls, so an ordinary scene walk skips them. The
    // flag is lifted just for this walk, which collects the visible parts into kVisible, and then
    // set again.
    pkObject->SetAppCulled(false);
    NiCullIntoVisibleSet(pkCamera, pkObject, kProcess, kVisible, false);
    pkObject->SetAppCulled(true);
  }
}

void AttachObjects::FadeOutByExtraData(ObjectMap& kMap, const char* pcExtraData) {
  for (auto& kEntry : kMap) {
    QdParticle* pkEffect = AsEffect(kEntry.second);
    // An effect that is already fading is skipped, so repeated calls neither restart the fade nor
    // add a second processor.
    if (!pkEffect || pkEffect->GetProcessor(QdParticle::PROCESSOR_FADE_OUT)) continue;
    // The fade length comes from the object's own float data of that name; an effect without it is
    // left alone.
    auto* pkLength = NiDynamicCast<NiFloatExtraData>(pkEffect->GetExtraData(NiFixedString(pcExtraData)));
    if (pkLength) pkEffect->AddProcessor(new QdParticleProcessorFadeOut(pkLength->GetValue()));
  }
}

// Returns the first match in the map's order. Objects without the named text, or with a null one,
// are passed over before strcmp could read them.
NiAVObject* AttachObjects::FindByExtraData(ObjectMap& kMap, const char* pcText, const char* pcExtraData) {
  for (auto& kEntry : kMap) {
    NiAVObject* pkObject = kEntry.second;
    auto* pkText =
        pkObject ? NiDynamicCast<NiStringExtraData>(pkObject->GetExtraData(NiFixedString(pcExtraData))) : nullptr;
    const char* pcValue = pkText ? static_cast<const char*>(pkText->GetValue()) : nullptr;
    if (pcValue && std::strcmp(pcValue, pcText) == 0) return pkObject;
  }
  return nullptr;
}

// Null can mean an unknown key, an object without a name or one that does bear pcName; the caller
// can't tell these apart.
NiAVObject* AttachObjects::GetIfNotNamed(ObjectMap& kMap, int32_t iKey, const char* pcName) {
  NiAVObject* pkObject = Find(kMap, iKey);
  const char* pcOwn = pkObject ? static_cast<const char*>(pkObject->GetName()) : nullptr;
  if (!pkObject || !pcOwn || std::strcmp(pcOwn, pcName) == 0) return nullptr;
  return pkObject;
}

// Writes kPosition only on success, so the caller's value survives a missing object or node. The
// position is the one from the node's last transform update.
bool AttachObjects::GetNodePosition(NiPoint3& kPosition, ObjectMap& kMap, int32_t iKey, const char* pcNodeName) {
  NiAVObject* pkObject = Find(kMap, iKey);
  NiAVObject* pkNode = pkObject ? pkObject->FindByName(NiFixedString(pcNodeName)) : nullptr;
  if (!pkNode) return false;
  kPosition = pkNode->GetWorldTranslate();
  return true;
}

bool AttachObjects::SetParticlesActive(ObjectMap& kMap, int32_t iKey, bool bActive, bool bRemove) {
  NiAVObject* pkObject = Find(kMap, iKey);
  if (!pkObject) return false;
  QdParticle::SetPSysControllersActive(pkObject, bActive);
  // Erases the entry directly, without OnDetach or Release: the map's reference goes, but the
  // object is not detached from its parent.
  if (bRemove) kMap.erase(iKey);
  return true;
}

bool AttachObjects::SetAlphaGroup(ObjectMap& kMap, int32_t iKey, int32_t iAlphaGroup) {
  NiAVObject* pkObject = Find(kMap, iKey);
  if (!pkObject) return false;
  QdIWorldObject::SetAlphaGroup(pkObject, iAlphaGroup);
  return true;
}

void AttachObjects::SetGeometryFlags(ObjectMap& kMap, bool bFlag) {
  for (auto& kEntry : kMap) UpdateGeometryFlagsRecursive(kEntry.second, bFlag);
}

}  // namespace Lumvexa::Game
