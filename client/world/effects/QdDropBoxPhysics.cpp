/*
 * Gives the box a physics controller and picking volumes and keeps them in step with its scene
 * node. InitPhysX makes the controller, and the volume methods do nothing until it has stored the
 * scene and the controller's actor. CreateABVShapes then fills the volume slots, SetPosition moves
 * node, controller and volumes, and ReleasePhysX takes it all down. CheckGround needs only the
 * current world; it leaves its hit in m_kGroundHit, which the name drawing also reads.
 */
#include <cmath>

#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/PickingVolume.h"
#include "client/world/render/QdCircleShadow.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"

namespace {

constexpr NxCollisionGroup kBoxABVGroup = 4;
constexpr const char* kBoxABVName = "Scene Root";
constexpr float kBoxABVRadius = 20.0f;
constexpr float kGroundProbeLift = 20.0f;
constexpr float kShadowRayLength = 200.0f;
constexpr float kShadowScale = 0.5f;
constexpr uint32_t kGroundShapeKinds = NX_ALL_SHAPES;
constexpr uint32_t kGroundGroupMask = 152323;
constexpr float kGroundProbeLength = 10000.0f;
constexpr uint32_t kGroundProbeHints = 83;

NxQuat ToNx(const NiQuaternion& kQ) {
  NxQuat kOut;
  kOut.w = kQ.w;
  kOut.x = kQ.x;
  kOut.y = kQ.y;
  kOut.z = kQ.z;
  return kOut;
}

}  // namespace

// Without a current world or an installed hook this does nothing, so callers need no check of
// their own.
void QdDropBox::LockPhysics(bool bEnter) const {
  if (IWorld::GetCurrent() != nullptr && Hooks().lockPhysics != nullptr) Hooks().lockPhysics(bEnter);
}

// Takes the lock only when the hook asks for locking on moves; creating and releasing volumes use
// LockPhysics directly.
void QdDropBox::LockPhysicsOnMoves(bool bEnter) const {
  if (Hooks().lockPhysicsOnMoves != nullptr && Hooks().lockPhysicsOnMoves()) LockPhysics(bEnter);
}

void QdDropBox::InitPhysX(void* pvPhysXScene, int32_t) {
  auto* pkScene = static_cast<NiPhysXScene*>(pvPhysXScene);
  if (pkScene == nullptr) client::AssertLine("QdDropBox::InitPhysX", __LINE__, "pkPhysXScene");
  NxScene* pkNxScene = pkScene != nullptr ? pkScene->GetPhysXScene() : nullptr;
  // An existing controller makes a second call do nothing, so the box never holds two.
  if (pkNxScene == nullptr || m_pkController != nullptr) return;
  LockPhysicsOnMoves(true);
  SetUpController(*pkScene, *pkNxScene);
  LockPhysicsOnMoves(false);
}

void QdDropBox::SetUpController(NiPhysXScene& kScene, NxScene& kNxScene) {
  const NiPoint3& kStart = GetTranslate();
  NxCapsuleControllerDesc kDesc;
  kDesc.position = {kStart.x, kStart.y, kStart.z};
  kDesc.userData = this;
  m_pkController = NxControllerManager::Shared().createController(&kNxScene, kDesc);
  // Nothing has been stored in the scene yet, so a refused controller leaves the box as it was and
  // InitPhysX can be called again.
  if (m_pkController == nullptr) return;
  m_pkController->setPosition(kDesc.position);
  m_pkControllerActor = m_pkController->getActor();
  NxMat34 kPose = m_pkControllerActor->getGlobalPose();
  kPose.M = NxUprightCapsuleRotation();
  m_pkControllerActor->setGlobalPose(kPose);
  SetRotation(NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f));
  if (m_pkControllerActor->getNbShapes() > 0) {
    NxShape* pkShape = m_pkControllerActor->getShapes()[0];
    NxMat34 kLocal;
    kLocal.M = NxUprightCapsuleRotation();
    pkShape->setLocalPose(kLocal);
    // The capsule neither collides nor answers raycasts, so a ray such as the one in CheckGround
    // passes through it.
    pkShape->setFlag(NX_SF_DISABLE_COLLISION, true);
    pkShape->setFlag(NX_SF_DISABLE_RAYCASTING, true);
  }
  m_spSrc = new NiPhysXKinematicSrc(this, m_pkControllerActor);
  // The source starts inactive and the destination active, so at first the node follows the actor
  // and not the other way round.
  m_spSrc->SetActive(false);
  m_spSrc->SetInterpolate(false);
  kScene.AddSource(m_spSrc);
  m_spDest = new NiPhysXTransformDest(this, m_pkControllerActor, nullptr);
  m_spDest->SetActive(true);
  m_spDest->SetInterpolate(false);
  kScene.AddDestination(m_spDest);
  // Stored last: ReleasePhysX and the volume methods take a set scene as the sign that setup went
  // through.
  m_pkScene = &kScene;
}

void QdDropBox::ReleasePhysX() {
  if (m_pkScene == nullptr || m_pkControllerActor == nullptr) return;
  LockPhysics(true);
  m_pkScene->DeleteDestination(m_spDest);
  m_pkScene->DeleteSource(m_spSrc);
  // The volumes go while m_pkScene is still set, since ReleaseABVActor dereferences it.
  for (int32_t i = 0; i < kMaxABVShapes; ++i) ReleaseABVActor(i);
  NxControllerManager::Shared().releaseController(*m_pkController);
  LockPhysics(false);
  m_pkScene = nullptr;
  m_pkController = nullptr;
  m_pkControllerActor = nullptr;
  m_spSrc = nullptr;
  m_spDest = nullptr;
}

void QdDropBox::SetPosition(const NiPoint3& kPos) {
  // A missing controller is logged, but the scene node is still moved below.
  if (m_pkController == nullptr) {
    client::AssertLine("QdDropBox::SetPosition", __LINE__, "!\"Character Controller is null!\"");
    const QdPilot* pkPilot = GetPilot();
    NiLogger("[QdActor] SetPosition, %s(%s) actor has no Character Controller\n",
             pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : "", MB(GetGuid().str()).c_str());
  } else {
    m_pkController->setPosition({kPos.x, kPos.y, kPos.z});
  }
  SetTranslate(kPos);
  // Refreshes the world transforms before MovePhysics, which copies the target nodes' world
  // positions to their volumes.
  NiNode::Update(0.0f, false);
  if (m_pkControllerActor == nullptr) return;
  LockPhysicsOnMoves(true);
  MovePhysics(kPos);
  LockPhysicsOnMoves(false);
}

void QdDropBox::MovePhysics(const NiPoint3& kPos) {
  NxMat34 kPose = m_pkControllerActor->getGlobalPose();
  // Only the translation is replaced, so the actor keeps its rotation; the volumes below are
  // treated the same way.
  kPose.t = NxVec3(kPos.x, kPos.y, kPos.z);
  m_pkControllerActor->setGlobalPose(kPose);
  for (int32_t i = 0; i < kMaxABVShapes && GetABVShape(i) != nullptr; ++i) {
    // A slot whose volume was not created, or whose target is gone, is skipped without ending the
    // walk.
    const NiAVObject* pkTarget = m_apkABVActor[i] != nullptr ? FindTarget(*GetABVShape(i)) : nullptr;
    if (pkTarget == nullptr) continue;
    NxMat34 kABVPose = m_apkABVActor[i]->getGlobalPose();
    const NiPoint3& kAt = pkTarget->GetWorldTranslate();
    kABVPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
    m_apkABVActor[i]->setGlobalPose(kABVPose);
  }
}

NiAVObject* QdDropBox::FindTarget(const QdIWorldObjectBase::stABVShape& kRecord) const {
  NiAVObject* pkRoot = GetNIFRoot();
  return pkRoot != nullptr ? pkRoot->FindByName(kRecord.kTo) : nullptr;
}

void QdDropBox::SetRotation(const NiQuaternion& kRotation) {
  // The actor is turned only if there is one; the node takes the same rotation as a matrix either
  // way.
  if (m_pkControllerActor != nullptr) m_pkControllerActor->setGlobalOrientationQuat(ToNx(kRotation));
  NiMatrix3 kMatrix;
  kRotation.ToRotation(kMatrix);
  SetRotate(kMatrix);
}

void QdDropBox::CreateABVShapes() {
  if (m_pkScene == nullptr || m_pkControllerActor == nullptr) return;
  // Old volumes go first so that no slot is overwritten while it holds an actor. This call takes
  // and gives back the lock itself, hence its place before the lock below.
  ReleaseABVShapes();
  LockPhysics(true);
  bool bCreated = false;
  for (int32_t i = 0; i < kMaxABVShapes; ++i) {
    const QdIWorldObjectBase::stABVShape* pkRecord = GetABVShape(i);
    const NxShapeDesc* pkShape = pkRecord != nullptr ? pkRecord->GetShapeDesc() : nullptr;
    // The first record without a shape ends the list, whereas a missing target node only skips its
    // own slot.
    if (pkShape == nullptr) break;
    NiAVObject* pkTarget = FindTarget(*pkRecord);
    if (pkTarget == nullptr) {
      client::Error("QdDropBox::CreateABVShapes", "Actor [%s] ABV TargetNode [%s] Not Found.", GetID().c_str(),
                    static_cast<const char*>(pkRecord->kTo));
      continue;
    }
    // The call stands on the left of the "or" so that it runs for each shape even after one has
    // succeeded.
    bCreated = CreateABVActor(i, *pkShape, pkRecord->kLocalPose, *pkTarget) || bCreated;
  }
  // With no volume made, a sphere around the box itself takes slot 0. Its radius follows the
  // scale: 20 at scale 1, 30 at scale 1.5.
  if (!bCreated) {
    NxSphereShapeDesc kSphere;
    kSphere.radius = kBoxABVRadius * GetScale();
    CreateABVActor(0, kSphere, NxMat34(), *this);
  }
  LockPhysics(false);
}

bool QdDropBox::CreateABVActor(int32_t iIndex, const NxShapeDesc& kShape, const NxMat34& kLocalPose,
                               NiAVObject& kTarget) {
  const SPickingVolume kVolume =
      SPickingVolume::Create(*m_pkScene, kShape, kLocalPose, kBoxABVGroup, this, kBoxABVName, kTarget);
  // A refused actor leaves the slot empty, which ReleaseABVActor and MovePhysics both accept.
  if (kVolume.pkActor == nullptr) return false;
  m_apkABVActor[iIndex] = kVolume.pkActor;
  m_aspABVSrc[iIndex] = kVolume.pkSrc;
  return true;
}

void QdDropBox::ReleaseABVActor(int32_t iIndex) {
  if (m_apkABVActor[iIndex] == nullptr) return;
  SPickingVolume::Release(*m_pkScene, *m_apkABVActor[iIndex], m_aspABVSrc[iIndex]);
  // Clearing both entries makes a second release of the slot do nothing.
  m_aspABVSrc[iIndex] = nullptr;
  m_apkABVActor[iIndex] = nullptr;
}

void QdDropBox::ReleaseABVShapes() {
  if (m_pkScene == nullptr || m_pkControllerActor == nullptr) return;
  LockPhysics(true);
  // Volumes whose target node was missing leave gaps: walk every slot.
  for (int32_t i = 0; i < kMaxABVShapes; ++i) ReleaseABVActor(i);
  LockPhysics(false);
}

void QdDropBox::CheckGround(const NiPoint3& kPos) {
  QdHelperWorld* pkWorld = QdHelperWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  // The ray starts 20 above the point, so ground slightly higher than the box is still found. For
  // a z of 100 it runs from 120 down to -9880.
  const NiPoint3 kFrom(kPos.x, kPos.y, kPos.z + kGroundProbeLift);
  m_kGroundHit = pkWorld->Raycast(kFrom, NiPoint3(0.0f, 0.0f, -1.0f), kGroundShapeKinds, kGroundGroupMask,
                                  kGroundProbeLength, kGroundProbeHints);
  // A miss has already replaced the old hit, so the name is not drawn either; shadows and anchor
  // stay unchanged.
  if (m_kGroundHit.pkShape == nullptr) return;
  // A result of 0 from the first call leads to a second one that passes the box itself as well.
  if (AttachCircleShadows(this, kShadowRayLength, kShadowScale, nullptr, nullptr, &m_kGroundHit) == 0) {
    AttachCircleShadows(this, kShadowRayLength, kShadowScale, nullptr, this, &m_kGroundHit);
  }
  m_kAnchor.z = m_kGroundHit.kImpact.z;
}
