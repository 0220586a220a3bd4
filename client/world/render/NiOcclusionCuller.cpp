/*
 * Works in two stages: FindOccluders walks a graph once and fills m_kOccluders, and each Process
 * then updates those occluders and starts the base class's walk, in which CullObject tests every
 * object it is given. Both stages share only the occluder array. With the switch off or no camera
 * the pass is plain frustum culling.
 */
#include "client/world/render/NiOcclusionCuller.h"

#include <algorithm>

#include "client/app/QdClientSwitches.h"
#include "client/world/render/PlanarOccluder.h"
#include "client/world/render/SceneRootPointers.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNode.h"

namespace {

// The object's own group wins over the inherited one; extra data of that name but of another type
// counts as none.
int32_t CullingGroupOf(const NiAVObject& kObject, int32_t iInherited) {
  const NiFixedString kGroupName("OCCLUSION_CULLING_GROUP");
  const auto* pkGroup = NiDynamicCast<NiIntegerExtraData>(kObject.GetExtraData(kGroupName));
  return pkGroup ? pkGroup->GetValue() : iInherited;
}

}  // namespace

NiOcclusionCuller::NiOcclusionCuller() : NiCullingProcess(nullptr, false) {}

NiOcclusionCuller::~NiOcclusionCuller() { RemoveAll(); }

void NiOcclusionCuller::AddScene(NiScene* pkScene) {
  ForEachSceneRoot(pkScene, [this](NiAVObject* pkRoot) { FindOccluders(pkRoot); });
}

// bForced comes from the direct parent alone and is worked out anew at each node. Below "Occluder"
// a geometry is taken whatever its name, but with a node "Mesh" between them it needs the name
// "PlanarOccluder". The group, in contrast, passes down through any number of levels.
void NiOcclusionCuller::FindOccluders(NiAVObject* pkObject, int32_t iGroup, bool bForced) {
  if (!pkObject) return;
  const int32_t iOwnGroup = CullingGroupOf(*pkObject, iGroup);
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    if (!bForced && !NameHolds(*pkGeometry, "PlanarOccluder")) return;
    Occluder* pkExisting = FindOccluder(iOwnGroup);
    // Only the first occluder of the group is asked to merge. If it refuses, the geometry gets a
    // new occluder with the same group number. Without a group FindOccluder gives null, so each
    // such geometry gets its own.
    if (!pkExisting || !pkExisting->Merge(pkGeometry)) AddOccluder(pkGeometry, iOwnGroup);
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  const bool bChildrenForced = NameHolds(*pkNode, "Occluder");
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) FindOccluders(pkNode->GetAt(i), iOwnGroup, bChildrenForced);
}

void NiOcclusionCuller::AddOccluder(NiGeometry* pkGeometry, int32_t iGroup) {
  NiPointer<Occluder> spOccluder = new PlanarOccluder(pkGeometry);
  spOccluder->SetCullingGroup(iGroup);
  // An empty slot is filled before the array grows, so array order need not be the order of
  // adding.
  const auto itFree = std::find(m_kOccluders.begin(), m_kOccluders.end(), nullptr);
  if (itFree != m_kOccluders.end()) *itFree = spOccluder;
  else m_kOccluders.push_back(spOccluder);
}

Occluder* NiOcclusionCuller::FindOccluder(int32_t iGroup) const {
  if (iGroup < 0) return nullptr;
  for (const NiPointer<Occluder>& spOccluder : m_kOccluders)
    if (spOccluder && spOccluder->GetCullingGroup() == iGroup) return spOccluder;
  return nullptr;
}

void NiOcclusionCuller::RemoveAll() { m_kOccluders.clear(); }

void NiOcclusionCuller::Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) {
  // The update has to come before the base Process, because CullObject tests against the occluders
  // during that walk.
  if (pkCamera && ClientSwitches().bOcclusionCulling)
    for (NiPointer<Occluder>& spOccluder : m_kOccluders)
      if (spOccluder) spOccluder->Update(*pkCamera);
  NiCullingProcess::Process(pkCamera, pkScene, pkVisibleSet);
}

void NiOcclusionCuller::CullObject(NiAVObject& kObject) {
  const NiCamera* pkCamera = GetCamera();
  if (pkCamera && ClientSwitches().bOcclusionCulling) {
    // Returning without the base call is what leaves the object out. A node's world bound encloses
    // its children, so one test decides for the whole subtree.
    for (const NiPointer<Occluder>& spOccluder : m_kOccluders)
      if (spOccluder && spOccluder->IsOccluded(*pkCamera, kObject.GetWorldBound())) return;
  }
  NiCullingProcess::CullObject(kObject);
}
