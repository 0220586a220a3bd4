// A puppet's physics: the physics scenes stored in its model file, slaved
// to the world's scene, whose bodies drive the puppet's nodes of their
// names.
#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/actor/WorldPhysicsLock.h"
#include "client/world/QdPuppet.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/MeshShapeInstance.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/physics/NiPhysXTypes.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"

namespace {

// Group 14 makes the bodies' group 15.
constexpr int32_t kFixedPuppetGroup = 14;

}  // namespace

// Loads the model file into a stream of its own to reach the physics scenes in it and hands each
// to AddPhysXScene. Each return before the load succeeds leaves m_pkPhysXScene and the lists as
// they were.
void QdPuppet::InitPhysX(void* pvPhysXScene, int32_t iGroup) {
  auto* pkScene = static_cast<NiPhysXScene*>(pvPhysXScene);
  if (!m_bUsePhysX || pkScene == nullptr || NiPhysXManager::GetPhysXManager() == nullptr) return;
  if (m_bFixedGroup) iGroup = kFixedPuppetGroup;
  const char* pcID = GetID().c_str();
  const bool bLock = IWorld::GetCurrent() != nullptr && g_iUseAddUnitThread == 1;
  if (bLock) client::OutputDebug("QdPuppet::InitPhysX Name[%s] WaitSDKLock\n", pcID);
  // Held to the end of the method, early returns included, since scenes and bodies are added to
  // the world's scene below. When units are not added from a thread, bLock is false.
  const WorldPhysicsLock kLock(bLock);
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::OutputDebug("QdPuppet::InitPhysX Name[%s] No AM\n", pcID);
    return;
  }
  NiKFMTool* pkTool = pkManager->GetKFMTool();
  if (pkTool == nullptr) {
    client::OutputDebug("QdPuppet::InitPhysX Name[%s] No KFM Tool\n", pcID);
    return;
  }
  if (pkTool->GetModelPath().GetLength() == 0) {
    client::OutputDebug("QdPuppet::InitPhysX Name[%s] No NIFPath\n", pcID);
    return;
  }
  const std::string kModelPath = static_cast<const char*>(pkTool->GetFullModelPath());
  NiNIFStream kStream;
  if (!kStream.Load(kModelPath.c_str())) return;
  // Kept because ReleasePhysX has to detach from the same scene the parts were attached to.
  m_pkPhysXScene = pkScene;
  for (uint32_t i = 0; i < kStream.GetObjectCount(); ++i) {
    if (auto* pkProp = NiDynamicCast<NiPhysXScene>(kStream.GetObjectAt(i))) AddPhysXScene(*pkProp, *pkScene, kModelPath, iGroup);
  }
}

void QdPuppet::AddPhysXScene(NiPhysXScene& kProp, NiPhysXScene& kParent, const std::string& kModelPath, int32_t iGroup) {
  const char* pcID = GetID().c_str();
  // The list's smart pointer keeps the scene alive once the stream that loaded it is gone at the
  // end of InitPhysX.
  m_kPhysXScenes.emplace_back(&kProp);
  // Names and sizes have to be settled before BuildFromSnapshot makes bodies from them. The name
  // takes in the puppet's id and scale, as the same model may stand elsewhere at another size.
  MakeUniqueMeshNames(&kProp, kModelPath, GetID(), m_kInitialTransform.m_fScale);
  ScaleMeshShapes(&kProp, m_kInitialTransform.m_fScale);
  // Puppets of a definition file stand unrotated.
  const NiMatrix3& kRotate = m_bFromDefinition ? NiMatrix3::IDENTITY : m_kInitialTransform.m_Rotate;
  NxMat34 kPose;
  kPose.M = ToNx(kRotate);
  kPose.t = ToNx(m_kInitialTransform.m_Translate);
  // Parent and pose come before the build, so that the bodies are made in the world's scene at the
  // puppet's place.
  kProp.AttachToParent(&kParent, kPose);
  kProp.BuildFromSnapshot(0);
  for (uint32_t s = 0; s < kProp.GetSourceCount(); ++s) {
    auto* pkSource = NiDynamicCast<NiPhysXKinematicSrc>(kProp.GetSourceAt(s));
    if (pkSource == nullptr) {
      client::OutputDebug("QdPuppet::InitPhysX Name[%s] No pkPhysXKinematicSrcOrg\n", pcID);
      continue;
    }
    NiAVObject* pkSourceNode = pkSource->GetSource();
    // The source's node belongs to the freshly loaded stream, not to the puppet. The body has to
    // drive the puppet's own node, which is found by the shared name.
    NiAVObject* pkNode = pkSourceNode != nullptr ? FindByName(pkSourceNode->GetName()) : nullptr;
    if (pkNode == nullptr) {
      client::MessageBox(client::GameTitle(), "QdPuppet::InitPhysX Name[%s] No pkGBSource\n",
                         pkSourceNode != nullptr ? static_cast<const char*>(pkSourceNode->GetName()) : "");
      continue;
    }
    NxActor* pkBody = pkSource->GetTarget();
    if (pkBody == nullptr) {
      client::OutputDebug("QdPuppet::InitPhysX Name[%s] No pkTarget\n", pcID);
      continue;
    }
    // The bodies take the group after the given one: 14 gives 15, and a caller's 3 would give 4.
    const auto uiGroup = static_cast<uint16_t>(iGroup + 1);
    // In PhysX shapes and actors carry separate groups, so both are set.
    for (NxU32 k = 0; k < pkBody->getNbShapes(); ++k) pkBody->getShapes()[k]->setGroup(uiGroup);
    pkBody->setGroup(uiGroup);
    m_kPhysXNodes.push_back(pkNode);
    // Node and former name are pushed together and share an index, which BeforeCleanUp relies on.
    // The name must be saved before the next step overwrites it; from then on a search for the old
    // name no longer finds this node.
    m_kFormerNames.push_back(pkNode->GetName());
    pkNode->SetName(GetName());
    NiPointer<NiPhysXTransformDest> spDest = new NiPhysXTransformDest(pkNode, pkBody, nullptr);
    spDest->SetActive(true);
    spDest->SetInterpolate(false);
    kParent.AddDestination(spDest);
    // Held here as well as by the parent scene, so that ReleasePhysX can take out this puppet's
    // destinations and no others.
    m_kDestinations.push_back(spDest);
  }
}

void QdPuppet::ReleasePhysX() {
  // Without a physics manager the scene is not touched and just the puppet's own references are
  // dropped.
  if (m_pkPhysXScene != nullptr && NiPhysXManager::GetPhysXManager() != nullptr) {
    const WorldPhysicsLock kLock(IWorld::GetCurrent() != nullptr);
    for (const NiPointer<NiPhysXScene>& spProp : m_kPhysXScenes) m_pkPhysXScene->DetachChild(spProp);
    for (const NiPointer<NiPhysXTransformDest>& spDest : m_kDestinations) m_pkPhysXScene->DeleteDestination(spDest);
  }
  // Cleared after the detaching, which still needs the pointers. With the scene set to null as
  // well, a second call has nothing to detach.
  m_kPhysXScenes.clear();
  m_kDestinations.clear();
  m_pkPhysXScene = nullptr;
}

bool QdPuppet::BeforeCleanUp() {
  // The nodes are plain pointers that keep nothing alive, so this has to run while the model still
  // exists, and it comes before the base class cleans up. Clearing both lists leaves a second call
  // nothing to rename.
  for (size_t i = 0; i < m_kPhysXNodes.size() && i < m_kFormerNames.size(); ++i) m_kPhysXNodes[i]->SetName(m_kFormerNames[i]);
  m_kPhysXNodes.clear();
  m_kFormerNames.clear();
  return QdIWorldObject::BeforeCleanUp();
}
