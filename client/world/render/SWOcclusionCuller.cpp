#include "client/world/render/SWOcclusionCuller.h"

#include <cstring>

#include "client/app/QdClientSwitches.h"
#include "client/world/render/SWPlanarOccluder.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiScene.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"

namespace Lumvexa::Renderer::OCuller::SW {

namespace {

bool NameHolds(const NiAVObject& kObject, const char* pcPart) {
  const char* pcName = kObject.GetName();
  return pcName && std::strstr(pcName, pcPart);
}

}  // namespace

OcclusionCuller::OcclusionCuller() : NiCullingProcess(nullptr, false) {}

OcclusionCuller::~OcclusionCuller() { RemoveAll(); }

void OcclusionCuller::AddScene(NiScene* pkScene) {
  if (!pkScene) return;
  const NiFixedString kRoots("Scene Root Pointer");
  for (uint32_t i = 0; i < pkScene->GetEntityCount(); ++i) {
    NiEntityInterface* pkEntity = pkScene->GetEntityAt(i);
    uint32_t uiCount = 0;
    if (!pkEntity || !pkEntity->GetElementCount(kRoots, uiCount)) continue;
    for (uint32_t j = 0; j < uiCount; ++j) {
      NiObject* pkValue = nullptr;
      if (pkEntity->GetObjectPointer(kRoots, pkValue, j))
        if (auto* pkRoot = NiDynamicCast<NiAVObject>(pkValue)) FindOccluders(pkRoot, false);
    }
  }
}

void OcclusionCuller::FindOccluders(NiAVObject* pkObject, bool bForced) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    if (bForced || NameHolds(*pkGeometry, "PlanarOccluder")) m_kOccluders.emplace_back(new PlanarOccluder(pkGeometry));
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  const bool bChildrenForced = NameHolds(*pkNode, "Occluder");
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
    if (NiAVObject* pkChild = pkNode->GetAt(i)) FindOccluders(pkChild, bChildrenForced);
}

void OcclusionCuller::RemoveAll() { m_kOccluders.clear(); }

void OcclusionCuller::Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) {
  if (pkCamera && ClientSwitches().bOcclusionCulling)
    for (NiPointer<Occluder>& spOccluder : m_kOccluders) spOccluder->Update(*pkCamera);
  NiCullingProcess::Process(pkCamera, pkScene, pkVisibleSet);
}

void OcclusionCuller::CullObject(NiAVObject& kObject) {
  const NiCamera* pkCamera = GetCamera();
  if (pkCamera && ClientSwitches().bOcclusionCulling) {
    for (const NiPointer<Occluder>& spOccluder : m_kOccluders)
      if (spOccluder->IsOccluded(*pkCamera, kObject.GetWorldBound())) return;
  }
  NiCullingProcess::CullObject(kObject);
}

}  // namespace Lumvexa::Renderer::OCuller::SW
