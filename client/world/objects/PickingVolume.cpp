/*
 * Builds and takes down the kinematic actor behind a picking volume. The pair of pointers it
 * returns is plain data without a destructor, so its holder must pass both to the release call
 * while the scene still exists.
 */
#include "client/world/objects/PickingVolume.h"

#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"

namespace {

// A dynamic PhysX actor needs a mass or a density; the body description sets no mass, so this
// supplies it.
constexpr float kPickingVolumeDensity = 0.1f;

}  // namespace

SPickingVolume SPickingVolume::Create(NiPhysXScene& kScene, const NxShapeDesc& kShape, const NxMat34& kLocalPose,
                                      uint16_t usGroup, void* pvOwner, const char* pcName, NiAVObject& kTarget) {
  // The descriptions live outside the switch because the chosen one is used through a pointer
  // until the actor is created. Copying as the concrete type keeps the radius, height or box size,
  // and the definition's own shape stays unchanged.
  NxCapsuleShapeDesc kCapsule;
  NxSphereShapeDesc kSphere;
  NxBoxShapeDesc kBox;
  NxShapeDesc* pkShape = nullptr;
  switch (kShape.type) {
    case NX_SHAPE_CAPSULE: pkShape = &(kCapsule = static_cast<const NxCapsuleShapeDesc&>(kShape)); break;
    case NX_SHAPE_SPHERE: pkShape = &(kSphere = static_cast<const NxSphereShapeDesc&>(kShape)); break;
    case NX_SHAPE_BOX: pkShape = &(kBox = static_cast<const NxBoxShapeDesc&>(kShape)); break;
    default: return SPickingVolume();
  }
  pkShape->localPose = kLocalPose;
  pkShape->group = usGroup;
  pkShape->userData = pvOwner;
  pkShape->name = pcName;
  NxBodyDesc kBody;
  NxActorDesc kActor;
  kActor.density = kPickingVolumeDensity;
  kActor.body = &kBody;
  kActor.shapes.push_back(pkShape);
  SPickingVolume kVolume;
  NxScene* pkNxScene = kScene.GetPhysXScene();
  kVolume.pkActor = pkNxScene != nullptr ? pkNxScene->createActor(kActor) : nullptr;
  // Without an actor no source is made either, so a null actor means an empty volume.
  if (kVolume.pkActor == nullptr) return kVolume;
  kVolume.pkActor->raiseBodyFlag(NX_BF_KINEMATIC);
  kVolume.pkActor->raiseBodyFlag(NX_BF_FROZEN_POS);
  kVolume.pkActor->raiseBodyFlag(NX_BF_FROZEN_ROT);
  kVolume.pkActor->setGroup(usGroup);
  kVolume.pkActor->userData = pvOwner;
  kVolume.pkSrc = new NiPhysXKinematicSrc(&kTarget, kVolume.pkActor);
  kVolume.pkSrc->SetActive(true);
  kScene.AddSource(kVolume.pkSrc);
  return kVolume;
}

void SPickingVolume::Release(NiPhysXScene& kScene, NxActor& kActor, NiPhysXKinematicSrc* pkSrc) {
  // The source points to the actor, so it leaves the scene first, in the reverse order of
  // creation.
  if (pkSrc != nullptr) kScene.DeleteSource(pkSrc);
  if (NxScene* pkNxScene = kScene.GetPhysXScene()) pkNxScene->releaseActor(kActor);
}
