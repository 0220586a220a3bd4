/*
 * Collects planar occluders from scene roots and uses them to drop objects during culling. Process
 * must update the occluders for the camera before the base pass starts, because that pass calls
 * CullObject, which asks them about each object's bound.
 */
#include "client/world/render/SWOcclusionCuller.h"

#include "client/world/render/SWPlanarOccluder.h"
#include "client/world/render/SceneRootPointers.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"

namespace Lumvexa::Renderer::OCuller::SW {

OcclusionCuller::OcclusionCuller() : NiCullingProcess(nullptr, false) {}

OcclusionCuller::~OcclusionCuller() { RemoveAll(); }

void OcclusionCuller::AddScene(NiScene* pkScene) {
  // Adds to the occluders already held; adding a scene twice without RemoveAll lists its occluders
  // twice.
  ForEachSceneRoot(pkScene, [this](NiAVObject* pkRoot) { FindOccluders(pkRoot, false); });
}

void OcclusionCuller::FindOccluders(NiAVObject* pkObject, bool bForced) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    if (bForced || NameHolds(*pkGeometry, "PlanarOccluder")) m_kOccluders.emplace_back(new PlanarOccluder(pkGeometry));
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  // Worked out afresh at each node, so the force reaches direct children only. Under a node
  // "Occluder", a geometry "Wall" is taken, but a "Wall" one plain node deeper is not.
  const bool bChildrenForced = NameHolds(*pkNode, "Occluder");
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
    if (NiAVObject* pkChild = pkNode->GetAt(i)) FindOccluders(pkChild, bChildrenForced);
}

void OcclusionCuller::RemoveAll() { m_kOccluders.clear(); }

void OcclusionCuller::Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) {
  if (pkCamera)
    for (NiPointer<Occluder>& spOccluder : m_kOccluders) spOccluder->Update(*pkCamera);
  NiCullingProcess::Process(pkCamera, pkScene, pkVisibleSet);
}

void OcclusionCuller::CullObject(NiAVObject& kObject) {
  const NiCamera* pkCamera = GetCamera();
  if (pkCamera) {
    // One occluder must hide the whole sphere by itself. Returning before the base call also skips
    // the object's children.
    for (const NiPointer<Occluder>& spOccluder : m_kOccluders)
      if (spOccluder->IsOccluded(*pkCamera, kObject.GetWorldBound())) return;
  }
  NiCullingProcess::CullObject(kObject);
}

}  // namespace Lumvexa::Renderer::OCuller::SW
