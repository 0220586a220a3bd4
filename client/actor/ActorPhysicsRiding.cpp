/*
 * Adds the physics bodies stored in a ridable model's file to the actor's scene and keeps them at
 * their nodes. InitRiding loads the file and attaches its physics scenes, AddRidingSources
 * collects the links between nodes and bodies, UpdateRidingPositions uses those links, and
 * ReleaseRiding takes everything out again. Init has to come first, because the bodies may only
 * join the scene that holds the controller.
 */
#include <string>
#include <vector>

#include "client/actor/ActorPhysics.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/KinematicSources.h"
#include "client/world/objects/MeshShapeInstance.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxActor.h"

void ActorPhysics::InitRiding(NiPhysXScene* pkScene, int32_t iGroup, const std::string& kModelPath) {
  // The bodies live in the controller's scene and leave it with it; a
  // second set-up finds them there already.
  if (pkScene == nullptr || pkScene != m_pkScene || !m_kRidingProps.empty()) return;
  NiNIFStream kStream;
  if (!kStream.Load(kModelPath.c_str())) return;
  const std::string kID = m_kOwner.GetID();
  const NiPoint3& kAt = m_kOwner.NiAVObject::GetTranslate();
  NxMat34 kPose;
  kPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
  // The first object is the model itself.
  for (uint32_t i = 1; i < kStream.GetObjectCount(); ++i) {
    NiPhysXScene* pkProp = NiDynamicCast<NiPhysXScene>(kStream.GetObjectAt(i));
    if (pkProp == nullptr) continue;
    // Holding the prop by smart pointer keeps it alive after the local stream is gone, and
    // ReleaseRiding finds it here.
    m_kRidingProps.emplace_back(pkProp);
    // Names and scale are settled before BuildFromSnapshot, while the shapes are still only
    // descriptions.
    MakeUniqueMeshNames(pkProp, kModelPath, kID, m_kOwner.GetScale());
    ScaleMeshShapes(pkProp, m_kOwner.GetScale());
    pkProp->AttachToParent(pkScene, kPose);
    pkProp->BuildFromSnapshot(0);
    AddRidingSources(*pkProp, *pkScene, iGroup);
  }
}

void ActorPhysics::AddRidingSources(NiPhysXScene& kProp, NiPhysXScene& kScene, int32_t iGroup) {
  const std::string kID = m_kOwner.GetID();
  const std::vector<NiPointer<NiPhysXKinematicSrc>> kLinks = LinkKinematicSources(
      kProp, kScene, m_kOwner, &m_kOwner, static_cast<uint16_t>(iGroup + 1), kID.c_str(), "No pkTarget");
  // Appended, not assigned, because a file may hold several physics scenes.
  m_kRidingSrcs.insert(m_kRidingSrcs.end(), kLinks.begin(), kLinks.end());
}

void ActorPhysics::UpdateRidingPositions() {
  for (const NiPointer<NiPhysXKinematicSrc>& spSource : m_kRidingSrcs) {
    NiAVObject* pkNode = spSource->GetSource();
    NxActor* pkTarget = spSource->GetTarget();
    if (pkNode == nullptr || pkTarget == nullptr) continue;
    // setGlobalPose replaces the whole pose, so the current one is read first and only its
    // translation is changed.
    NxMat34 kPose = pkTarget->getGlobalPose();
    const NiPoint3& kAt = pkNode->GetWorldTranslate();
    kPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
    pkTarget->setGlobalPose(kPose);
  }
}

// The caller holds the lock, still has m_pkScene set, and empties both lists afterwards. The
// sources go first, while the bodies they drive are still in the scene.
void ActorPhysics::ReleaseRiding() {
  for (const NiPointer<NiPhysXKinematicSrc>& spSource : m_kRidingSrcs) m_pkScene->DeleteSource(spSource);
  // Detaching takes the prop's bodies out of the physics world.
  for (const NiPointer<NiPhysXScene>& spProp : m_kRidingProps) {
    if (NiPhysXScene* pkParent = spProp->GetParent()) pkParent->DetachChild(spProp);
  }
}
