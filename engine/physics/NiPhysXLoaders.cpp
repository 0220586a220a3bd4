/*
 * Ties the physics class names in scene files to functions that make the objects. Concrete classes
 * go through one template, while abstract ones share a function that gives null, so their names
 * are still known to the stream. Registering and unregistering walk the same table, which keeps
 * the two in step.
 */
#include "engine/physics/NiPhysXLoaders.h"

#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXBodyDesc.h"
#include "engine/physics/NiPhysXD6JointDesc.h"
#include "engine/physics/NiPhysXDynamicSrc.h"
#include "engine/physics/NiPhysXInterpolatorDest.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXMaterialDesc.h"
#include "engine/physics/NiPhysXMeshDesc.h"
#include "engine/physics/NiPhysXSDKDesc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/scene/NiNIFStream.h"

namespace {

// Abstract classes: a block of one of them yields no object.
NiObject* CreateNothing() { return nullptr; }

// Needs a public default constructor. The object starts with its defaults and gets its stored
// state from LoadFromStream: a NiPhysXJointDesc, say, begins with type 10.
template <typename T>
NiObject* Create() {
  return new T;
}

struct Loader {
  const char* name;
  NiNIFStream::CreateFunction create;
};

// An entry added here is picked up by both functions below. The name is the lookup key, so it has
// to match the one in the files.
const Loader LOADERS[] = {
    {"NiPhysXActorDesc", Create<NiPhysXActorDesc>},
    {"NiPhysXBodyDesc", Create<NiPhysXBodyDesc>},
    {"NiPhysXDest", CreateNothing},
    {"NiPhysXDynamicSrc", Create<NiPhysXDynamicSrc>},
    {"NiPhysXInterpolatorDest", Create<NiPhysXInterpolatorDest>},
    {"NiPhysXD6JointDesc", Create<NiPhysXD6JointDesc>},
    {"NiPhysXJointDesc", Create<NiPhysXJointDesc>},
    {"NiPhysXKinematicSrc", Create<NiPhysXKinematicSrc>},
    {"NiPhysXMaterialDesc", Create<NiPhysXMaterialDesc>},
    {"NiPhysXMeshDesc", Create<NiPhysXMeshDesc>},
    {"NiPhysXRigidBodyDest", CreateNothing},
    {"NiPhysXRigidBodySrc", CreateNothing},
    {"NiPhysXScene", Create<NiPhysXScene>},
    {"NiPhysXSceneDesc", Create<NiPhysXSceneDesc>},
    {"NiPhysXSDKDesc", Create<NiPhysXSDKDesc>},
    {"NiPhysXShapeDesc", Create<NiPhysXShapeDesc>},
    {"NiPhysXSrc", CreateNothing},
    {"NiPhysXTransformDest", Create<NiPhysXTransformDest>},
};

}  // namespace

void RegisterPhysXLoaders() {
  for (const Loader& loader : LOADERS) NiNIFStream::RegisterLoader(loader.name, loader.create);
}

void UnregisterPhysXLoaders() {
  for (const Loader& loader : LOADERS) NiNIFStream::UnregisterLoader(loader.name);
}
