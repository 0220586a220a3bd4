/*
 * Enters whole subtrees into the culler by giving each suitable geometry a controller and a query,
 * and takes them out again. The controller found on an object marks it as attached, so walking the
 * same subtree twice adds nothing twice. Roots and scenes are remembered so that RemoveAll can
 * undo every registration still held.
 */
#include "client/world/render/HWOcclusionRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/world/render/HWOcclusionCuller.h"
#include "client/world/render/OcclusionDepthTestD3D.h"
#include "client/world/render/OcclusionTimeController.h"
#include "client/world/render/SceneRootPointers.h"
#include "engine/entity/NiScene.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

// Visits the parent before its children and skips empty child slots. The starting object must not
// be null.
template <typename Visit>
void WalkSubtree(NiAVObject* pkObject, Visit& kVisit) {
  kVisit(*pkObject);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject))
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
      if (NiAVObject* pkChild = pkNode->GetAt(i)) WalkSubtree(pkChild, kVisit);
}

// A geometry with no property state or no alpha property counts as opaque; only enabled blending
// rules it out.
bool OpaqueForOcclusion(const NiGeometry& kGeometry) {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  const NiAlphaProperty* pkAlpha = spState ? spState->GetAlpha() : nullptr;
  return !pkAlpha || !pkAlpha->GetAlphaBlending();
}

}  // namespace

void OcclusionRegistry::Attach(NiAVObject* pkObject) {
  auto kVisit = [this](NiAVObject& kObject) {
    auto* pkGeometry = NiDynamicCast<NiGeometry>(&kObject);
    if (!pkGeometry || OcclusionTimeController::Find(*pkGeometry)) return;
    const bool bParticles = NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkGeometry);
    // Particle systems are let through whatever their bound or culled flag, but are never occluder
    // candidates. Other geometry needs a non-zero radius and must not be culled.
    if (!bParticles && (pkGeometry->GetWorldBound().m_fRadius == 0.0f || pkGeometry->GetAppCulled())) return;
    const bool bCandidate = !bParticles && OpaqueForOcclusion(*pkGeometry);
    auto* pkController = new OcclusionTimeController(bCandidate, m_kOwner.GetDepthTest().GetMaterial(), &m_kOwner);
    pkController->SetTarget(pkGeometry);
    m_kOwner.AddQuery(pkGeometry);
  };
  WalkSubtree(pkObject, kVisit);
}

void OcclusionRegistry::Detach(NiAVObject* pkObject) {
  auto kVisit = [this](NiAVObject& kObject) {
    if (kObject.GetWorldBound().m_fRadius == 0.0f || kObject.GetAppCulled()) return;
    OcclusionTimeController* pkController = OcclusionTimeController::Find(kObject);
    if (!pkController) return;
    // Clearing the target may release the controller, so it is not touched afterwards.
    pkController->SetTarget(nullptr);
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(&kObject)) m_kOwner.RemoveQuery(pkGeometry);
  };
  WalkSubtree(pkObject, kVisit);
}

void OcclusionRegistry::Register(NiAVObject* pkRoot) {
  if (!pkRoot) return;
  // Attaching runs even for a known root, which picks up geometry added to it since; only the list
  // entry is kept single.
  Attach(pkRoot);
  if (std::find(m_kRoots.begin(), m_kRoots.end(), pkRoot) == m_kRoots.end()) m_kRoots.insert(m_kRoots.begin(), pkRoot);
}

void OcclusionRegistry::Unregister(NiAVObject* pkRoot) {
  if (!pkRoot) return;
  // The list may own the last reference, so this one keeps the root alive until the function ends.
  NiPointer<NiAVObject> spHold = pkRoot;
  Detach(pkRoot);
  m_kRoots.erase(std::remove(m_kRoots.begin(), m_kRoots.end(), pkRoot), m_kRoots.end());
}

void OcclusionRegistry::AddScene(NiScene* pkScene, const NiFixedString& kProperty) {
  if (!pkScene) return;
  ForEachSceneObject(pkScene, kProperty, [this](NiAVObject* pkObject) { Attach(pkObject); });
  // The property is stored with the scene so that RemoveAll can walk the scene by the same one.
  m_kScenes.SetAt(pkScene, kProperty);
}

void OcclusionRegistry::RemoveScene(NiScene* pkScene, const NiFixedString& kProperty) {
  if (!pkScene) return;
  ForEachSceneObject(pkScene, kProperty, [this](NiAVObject* pkObject) { Detach(pkObject); });
  m_kScenes.RemoveAt(pkScene);
}

// Works on copies, because RemoveScene and Unregister erase from the very containers being gone
// through. The copied root pointers also keep the roots alive meanwhile.
void OcclusionRegistry::RemoveAll() {
  std::vector<std::pair<NiScene*, NiFixedString>> kScenes;
  m_kScenes.ForEach(
      [&kScenes](NiScene* pkScene, const NiFixedString& kProperty) { kScenes.emplace_back(pkScene, kProperty); });
  for (const auto& kEntry : kScenes) RemoveScene(kEntry.first, kEntry.second);
  const std::vector<NiPointer<NiAVObject>> kRoots = m_kRoots;
  for (const NiPointer<NiAVObject>& spRoot : kRoots) Unregister(spRoot);
}

}  // namespace Lumvexa::Renderer::OCuller::HW
