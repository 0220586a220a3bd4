#include "base/text/TextConvert.h"
#include "client/actor/WorldPhysicsLock.h"
#include "client/world/QdWorldServices.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/KinematicSources.h"
#include "client/world/objects/MeshShapeInstance.h"
#include "engine/scene/NiNIFStream.h"

namespace {

// The add-unit workers may run beside: the world's physics lock is taken.
bool NeedsPhysicsLock(const QdFurniture& kPiece) {
  return kPiece.GetWorld() != nullptr && QdWorldServices::Get().UseAddUnitThread();
}

}  // namespace

void QdFurniture::InitPhysX(void* pvPhysXScene, int32_t iGroup) {
  auto* pkScene = static_cast<NiPhysXScene*>(pvPhysXScene);
  if (pkScene == nullptr) {
    client::AssertLine("QdFurniture::InitPhysX", __LINE__, "pkPhysXScene");
    return;
  }
  if (!m_kPhysXProps.empty()) return;
  {
    WorldPhysicsLock kLock(NeedsPhysicsLock(*this));
    NiNIFStream kStream;
    if (!m_kMeshPath.empty() && kStream.Load(m_kMeshPath.c_str())) {
      const NiPoint3& kAt = GetTranslate();
      NxMat34 kPose;
      kPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
      // Every piece cooks its meshes under names of its own.
      const std::string kInstance = MB(Kt::GUID::Create().str());
      for (uint32_t i = 0; i < kStream.GetObjectCount(); ++i) {
        NiPhysXScene* pkProp = NiDynamicCast<NiPhysXScene>(kStream.GetObjectAt(i));
        if (pkProp == nullptr) continue;
        m_kPhysXProps.emplace_back(pkProp);
        MakeUniqueMeshNames(pkProp, m_kMeshPath, kInstance, 1.0f);
        pkProp->AttachToParent(pkScene, kPose);
        pkProp->BuildFromSnapshot(0);
        LinkPropBodies(*pkProp, *pkScene, iGroup);
      }
    }
  }
  m_pkPhysXScene = pkScene;
}

void QdFurniture::LinkPropBodies(NiPhysXScene& kProp, NiPhysXScene& kScene, int32_t iGroup) {
  for (const NiPointer<NiPhysXKinematicSrc>& spLink : LinkKinematicSources(
           kProp, kScene, *this, this, static_cast<uint16_t>(iGroup + 1), GetID().c_str(), "No m_pkPhysXActor")) {
    m_pkPhysXActor = spLink->GetTarget();
    m_kPhysXLinks.push_back(spLink);
  }
}

void QdFurniture::ReleasePhysX() {
  // A prop whose bodies drive none of the piece's nodes stands in the scene
  // all the same: it leaves too.
  if (m_pkPhysXScene != nullptr && !m_kPhysXProps.empty()) {
    WorldPhysicsLock kLock(GetWorld() != nullptr);
    for (const NiPointer<NiPhysXKinematicSrc>& spLink : m_kPhysXLinks) m_pkPhysXScene->DeleteSource(spLink);
    // Detaching takes the props' bodies out of the physics world.
    for (const NiPointer<NiPhysXScene>& spProp : m_kPhysXProps) {
      if (NiPhysXScene* pkParent = spProp->GetParent()) pkParent->DetachChild(spProp);
    }
  }
  m_kPhysXLinks.clear();
  m_kPhysXProps.clear();
  m_pkPhysXScene = nullptr;
  m_pkPhysXActor = nullptr;
}
