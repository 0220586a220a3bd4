/*
 * Creates the one SDK object in memory from the caller's allocator and manages the scenes and
 * meshes made through it. Each creation adds a pointer to a list and each release must find it
 * there before the object is destroyed, so foreign objects are refused. Meshes are filled from a
 * stream before they are listed, and a mesh with shapes on it cannot be released singly.
 */
#include "platform/physics/NxPhysicsSDK.h"

#include <algorithm>

#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// Set by NxCreatePhysicsSDK and cleared by release; while it is set, a second creation is refused.
NxPhysicsSDK* g_sdk = nullptr;

// Takes the pointer off the list, keeping the order of the rest. The object itself is left for the
// caller to delete.
template <typename T>
bool Remove(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void SetError(NxSDKCreateError* out, NxSDKCreateError code) {
  if (out) *out = code;
}

template <typename Mesh>
Mesh* CreateMesh(NxPhysicsSDK& sdk, const char* call, NxCookedMesh::Kind kind, const NxStream& stream,
                 std::vector<Mesh*>& meshes) {
  Mesh* mesh = sdk.New<Mesh>();
  // A failed allocation counts as a failed read, so both end in the same branch; Delete accepts
  // null.
  bool read = mesh && mesh->Read(kind, stream);
  PhysicsStandIn::Record({call, &sdk, {read ? 1.0f : 0.0f}});
  if (!read) {
    sdk.Delete(mesh);
    return nullptr;
  }
  meshes.push_back(mesh);
  return mesh;
}

template <typename Mesh>
void ReleaseMesh(NxPhysicsSDK& sdk, const char* call, Mesh& mesh, std::vector<Mesh*>& meshes) {
  // Shapes hold on to the mesh by its use count, so deleting it now would leave them with a dead
  // mesh.
  if (mesh.getReferenceCount() > 0) return PhysicsStandIn::Fail(call, "shapes still use the mesh");
  if (!Remove(meshes, &mesh)) return PhysicsStandIn::Fail(call, "unknown mesh");
  PhysicsStandIn::Record({call, &mesh, {}});
  sdk.Delete(&mesh);
}

}  // namespace

NxPhysicsSDK* NxGetPhysicsSDK() { return g_sdk; }

NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator, NxUserOutputStream* output,
                                 const NxPhysicsSDKDesc& desc, NxSDKCreateError* errorCode) {
  PhysicsStandIn::Record({"NxCreatePhysicsSDK", nullptr,
                          {float(sdkVersion), float(desc.hwPageSize), float(desc.hwPageMax), float(desc.hwConvexMax)}});
  // The checks below run in a fixed order and the first that fails decides the code: a wrong
  // version with no allocator reports NXCE_WRONG_VERSION.
  SetError(errorCode, NXCE_NO_ERROR);
  if (PhysicsStandIn::Switches().failSdkCreation) {
    SetError(errorCode, NXCE_PHYSX_NOT_FOUND);
    return nullptr;
  }
  if (sdkVersion != NX_PHYSICS_SDK_VERSION) {
    SetError(errorCode, NXCE_WRONG_VERSION);
    return nullptr;
  }
  if (!allocator) {
    SetError(errorCode, NXCE_DESCRIPTOR_INVALID);
    return nullptr;
  }
  if (g_sdk) {
    SetError(errorCode, NXCE_IN_USE_ERROR);
    return nullptr;
  }
  // The object is built in the allocator's memory, which is why release ends with a destructor
  // call and free rather than delete.
  void* memory = allocator->malloc(sizeof(NxPhysicsSDK));
  if (!memory) return nullptr;
  g_sdk = new (memory) NxPhysicsSDK(*allocator, output, desc);
  return g_sdk;
}

NxPhysicsSDK::NxPhysicsSDK(NxUserAllocator& allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc)
    : m_allocator(allocator), m_output(output), m_desc(desc) {}

void NxPhysicsSDK::release() {
  PhysicsStandIn::Record({"NxPhysicsSDK::release", this, {}});
  while (!m_scenes.empty()) releaseScene(*m_scenes.back());
  // The meshes go after the scenes, whose shapes may use them. Use counts are not checked here.
  for (NxConvexMesh* mesh : m_convexMeshes) Delete(mesh);
  for (NxTriangleMesh* mesh : m_triangleMeshes) Delete(mesh);
  if (g_sdk == this) g_sdk = nullptr;
  // The reference is copied out first because m_allocator is gone once the destructor has run, yet
  // the memory must go back to the same allocator.
  NxUserAllocator& allocator = m_allocator;
  this->~NxPhysicsSDK();
  allocator.free(this);
}

NxScene* NxPhysicsSDK::createScene(const NxSceneDesc& desc) {
  PhysicsStandIn::Record({"NxPhysicsSDK::createScene", this, {desc.gravity.x, desc.gravity.y, desc.gravity.z}});
  if (PhysicsStandIn::Switches().refuseScenes) return nullptr;
  // Applies the step size rule of NxScene::setTiming, and also wants at least one iteration.
  if (!NxScene::IsStepSize(desc.maxTimestep) || desc.maxIter == 0) {
    PhysicsStandIn::Fail("NxPhysicsSDK::createScene", "invalid scene description");
    return nullptr;
  }
  NxScene* scene = New<NxScene>(*this, desc);
  if (scene) m_scenes.push_back(scene);
  return scene;
}

void NxPhysicsSDK::releaseScene(NxScene& scene) {
  // A scene between simulate and fetchResults is refused and stays on the list.
  if (scene.isSimulating()) return PhysicsStandIn::Fail("NxPhysicsSDK::releaseScene", "the scene is stepping");
  if (!Remove(m_scenes, &scene)) return PhysicsStandIn::Fail("NxPhysicsSDK::releaseScene", "unknown scene");
  PhysicsStandIn::Record({"NxPhysicsSDK::releaseScene", &scene, {}});
  Delete(&scene);
}

NxConvexMesh* NxPhysicsSDK::createConvexMesh(const NxStream& stream) {
  return CreateMesh(*this, "NxPhysicsSDK::createConvexMesh", NxCookedMesh::CONVEX, stream, m_convexMeshes);
}

NxTriangleMesh* NxPhysicsSDK::createTriangleMesh(const NxStream& stream) {
  return CreateMesh(*this, "NxPhysicsSDK::createTriangleMesh", NxCookedMesh::TRIANGLE, stream, m_triangleMeshes);
}

void NxPhysicsSDK::releaseConvexMesh(NxConvexMesh& mesh) {
  ReleaseMesh(*this, "NxPhysicsSDK::releaseConvexMesh", mesh, m_convexMeshes);
}

void NxPhysicsSDK::releaseTriangleMesh(NxTriangleMesh& mesh) {
  ReleaseMesh(*this, "NxPhysicsSDK::releaseTriangleMesh", mesh, m_triangleMeshes);
}

bool NxPhysicsSDK::setParameter(NxU32 parameter, NxReal value) {
  // Index 77 is the last one taken. A refused call changes nothing.
  if (parameter >= NX_PARAMS_NUM_VALUES) {
    PhysicsStandIn::Fail("NxPhysicsSDK::setParameter", "no such parameter");
    return false;
  }
  m_parameters[parameter] = value;
  PhysicsStandIn::Record({"NxPhysicsSDK::setParameter", this, {float(parameter), value}});
  return true;
}

NxReal NxPhysicsSDK::getParameter(NxU32 parameter) const {
  // An index out of range reads as 0, the same as a parameter that was not set.
  return parameter < NX_PARAMS_NUM_VALUES ? m_parameters[parameter] : 0.0f;
}
