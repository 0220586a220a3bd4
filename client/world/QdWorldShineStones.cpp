// The shine stones of a map: placed from the map server's list, touched
// through their own trigger volumes, collected on the server's answer.
#include <string>

#include "base/text/TextConvert.h"
#include "client/world/QdShineStone.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXRigidBodySrc.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"

namespace {

constexpr int32_t kStoneVolumeGroup = 16;

// Cooked meshes are shared by name: each stone's get names of its own.
void NameStoneMeshes(NiPhysXSceneDesc& kSnapshot, const std::string& kGuidText) {
  const auto& kActors = kSnapshot.GetActors();
  for (size_t a = 0; a < kActors.size(); ++a) {
    if (kActors[a] == nullptr) continue;
    const auto& kShapes = kActors[a]->GetShapes();
    for (size_t s = 0; s < kShapes.size(); ++s) {
      NiPhysXMeshDesc* pkMesh = kShapes[s] != nullptr ? kShapes[s]->GetMeshDesc() : nullptr;
      if (pkMesh == nullptr) continue;
      pkMesh->SetName((kGuidText + "_" + std::to_string(a) + "_" + std::to_string(s) + "_").c_str());
    }
  }
}

// The world scene holds one of the stone's sources or destinations already.
bool HasStoneVolumes(const NiPhysXScene& kWorldScene, const NiPhysXScene& kProp) {
  for (uint32_t i = 0; i < kProp.GetSourceCount(); ++i) {
    NiPhysXSrc* pkSource = kProp.GetSourceAt(i);
    for (uint32_t j = 0; pkSource != nullptr && j < kWorldScene.GetSourceCount(); ++j) {
      if (kWorldScene.GetSourceAt(j) == pkSource) return true;
    }
  }
  for (uint32_t i = 0; i < kProp.GetDestinationCount(); ++i) {
    NiPhysXDest* pkDest = kProp.GetDestinationAt(i);
    for (uint32_t j = 0; pkDest != nullptr && j < kWorldScene.GetDestinationCount(); ++j) {
      if (kWorldScene.GetDestinationAt(j) == pkDest) return true;
    }
  }
  return false;
}

}  // namespace

bool QdWorld::AddShineStone(const Kt::GUID& kGuid, const NiPoint3& kHome) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  spStone->SetGuid(kGuid);
  spStone->SetHomePosition(kHome);
  QdWorldServices::Get().BuildShineStone(*spStone);
  spStone->Reset();
  NiPoint3 kAt = kHome;
  if (!AddObject({kGuid, spStone, &kAt, OGT_SHINESTONE})) return false;
  m_kContShineStone[kGuid] = spStone;
  if (spStone->GetPhysXScene() == nullptr) {
    NiLogger(8, "Can't Get ShineStone PhysX Object \n");
    return false;
  }
  if (spStone->GetPhysXScene()->GetSnapshot() == nullptr) NiLogger(8, "Can't Get SnapShot from ShineStone PhysX Object \n");
  BuildShineStonePhysX(*spStone, kHome);
  return true;
}

bool QdWorld::LoadPhysXShineStone() {
  if (!QdWorldServices::Get().IsSingleMode()) return true;
  // Every stone of the table is placed already (AddShineStone places it
  // under its own GUID); placing it again under a new one would leave the
  // table's key behind and the volume without its stone.
  for (auto& kEntry : m_kContShineStone) {
    QdShineStone& kStone = *kEntry.second;
    NiPhysXScene* pkProp = kStone.GetPhysXScene();
    NiPhysXScene* pkWorldScene = GetPhysXScene();
    // A stone whose volume stands already would get a second one.
    if (pkProp == nullptr || pkWorldScene == nullptr || pkProp->GetParent() != nullptr ||
        HasStoneVolumes(*pkWorldScene, *pkProp)) {
      continue;
    }
    BuildShineStonePhysX(kStone, kStone.GetTranslate());
  }
  return true;
}

void QdWorld::BuildShineStonePhysX(QdShineStone& kStone, const NiPoint3& kAt) {
  NiPhysXScene* pkWorldScene = GetPhysXScene();
  NiPhysXScene* pkProp = kStone.GetPhysXScene();
  if (pkWorldScene == nullptr || pkProp == nullptr) return;
  if (NiPhysXSceneDesc* pkSnapshot = pkProp->GetSnapshot()) {
    NameStoneMeshes(*pkSnapshot, MB(kStone.GetGuid().str()));
    NxMat34 kPose;
    kPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
    LockPhysX(true);
    pkProp->AttachToParent(pkWorldScene, kPose);
    pkProp->BuildFromSnapshot(0);
    LockPhysX(false);
  }
  BindShineStoneVolumes(kStone);
}

void QdWorld::BindShineStoneVolumes(QdShineStone& kStone) {
  NiPhysXScene* pkWorldScene = GetPhysXScene();
  NiPhysXScene* pkProp = kStone.GetPhysXScene();
  const std::string kGuidText = MB(kStone.GetGuid().str());
  // The stone's model moves its volume (a source) or its volume places a
  // node (a destination); either way the actor becomes the stone's trigger.
  for (uint32_t i = 0; i < pkProp->GetSourceCount(); ++i) {
    auto* pkSource = NiDynamicCast<NiPhysXRigidBodySrc>(pkProp->GetSourceAt(i));
    if (pkSource == nullptr) continue;
    if (pkSource->GetSource() != nullptr) pkSource->GetSource()->SetName(kGuidText.c_str());
    pkWorldScene->AddSource(pkSource);
    NxActor* pkActor = pkSource->GetTarget();
    if (pkActor != nullptr && MakeTriggerVolume(pkActor, kStoneVolumeGroup)) pkActor->userData = &kStone;
  }
  for (uint32_t i = 0; i < pkProp->GetDestinationCount(); ++i) {
    NiPhysXDest* pkDest = pkProp->GetDestinationAt(i);
    if (pkDest == nullptr) continue;
    auto* pkTransformDest = NiDynamicCast<NiPhysXTransformDest>(pkDest);
    if (pkTransformDest != nullptr && pkTransformDest->GetTarget() != nullptr) {
      pkTransformDest->GetTarget()->SetName(kGuidText.c_str());
    }
    pkWorldScene->AddDestination(pkDest);
    NiAVObject* pkNode = nullptr;
    NxActor* pkActor = nullptr;
    if (!GetPhysXActor(pkDest, pkNode, pkActor, kStoneVolumeGroup) || pkNode == nullptr || pkActor == nullptr) continue;
    if (QdShineStone* pkStone = FindShineStone(kStone.GetGuid())) pkActor->userData = pkStone;
  }
}

QdShineStone* QdWorld::FindShineStone(const Kt::GUID& kGuid) const {
  auto kFound = m_kContShineStone.find(kGuid);
  return kFound == m_kContShineStone.end() ? nullptr : kFound->second.operator->();
}

bool QdWorld::OnShineStoneMessage(const Kt::GUID& kGuid, int32_t iItemNo) {
  QdShineStone* pkStone = FindShineStone(kGuid);
  if (pkStone == nullptr) return false;
  pkStone->SetItemNo(iItemNo);
  pkStone->Collect();
  return true;
}

void QdWorld::ResetShineStone() {
  for (auto& kEntry : m_kContShineStone) {
    kEntry.second->Reset();
    kEntry.second->SetTouchable(true);
    kEntry.second->SetAppCulled(false);
  }
}

bool QdWorld::IsShineStone(const QdIWorldObject* pkObject) const {
  // By address: a stone's key is its GUID, and a volume's owner may have
  // gone, so nothing is read through the pointer.
  for (const auto& kEntry : m_kContShineStone) {
    if (kEntry.second == pkObject) return true;
  }
  return false;
}

void QdWorld::DispatchShineStoneEvent(void* pvStone, NxActor* pkVolume, QdIWorldObject& kObject,
                                      NxTriggerFlag eStatus) {
  if (eStatus != NX_TRIGGER_ON_ENTER_EVENT) return;
  auto* pkStone = static_cast<QdShineStone*>(pvStone);
  if (!IsShineStone(pkStone)) return;
  // Only the local player's own actor touches a stone.
  if (kObject.GetPilot() == nullptr || !QdWorldServices::Get().IsMyPlayer(kObject.GetGuid())) return;
  if (!pkStone->Touch(&kObject) || pkVolume == nullptr) return;
  // A stone is touched once: its volume reports nothing more.
  for (NxU32 i = 0; i < pkVolume->getNbShapes(); ++i) pkVolume->getShapes()[i]->setFlag(NX_TRIGGER_ENABLE, false);
}
