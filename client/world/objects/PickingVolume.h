#pragma once
// The kinematic volumes that make a world object pickable and hittable: a
// copy of one shape of its definition in an actor of its own, frozen in
// place and carried by a node of the object through a kinematic source of
// the scene. Actors and drop boxes make theirs alike.
#include <cstdint>

class NiAVObject;
class NiPhysXKinematicSrc;
class NiPhysXScene;
class NxActor;
struct NxMat34;
struct NxShapeDesc;

struct SPickingVolume {
  NxActor* pkActor = nullptr;
  NiPhysXKinematicSrc* pkSrc = nullptr;

  // A capsule, sphere or box at the local pose, in the collision and actor
  // group, with the owner as user data of shape and actor and the shape
  // named; its source follows the target. No actor when the shape is of
  // another kind or the scene refuses it.
  static SPickingVolume Create(NiPhysXScene& kScene, const NxShapeDesc& kShape, const NxMat34& kLocalPose,
                               uint16_t usGroup, void* pvOwner, const char* pcName, NiAVObject& kTarget);
  // Takes the source out of the scene and releases the actor.
  static void Release(NiPhysXScene& kScene, NxActor& kActor, NiPhysXKinematicSrc* pkSrc);
};
