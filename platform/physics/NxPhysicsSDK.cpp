#include "platform/physics/NxPhysicsSDK.h"

#include <algorithm>

#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

NxPhysicsSDK* g_sdk = nullptr;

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

}  // namespace

NxPhysicsSDK* NxGetPhysicsSDK() { return g_sdk; }

NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator, NxUserOutputStream* output,
                                 const NxPhysicsSDKDesc& desc, NxSDKCreateError* errorCode) {
  PhysicsStandIn::Record({"NxCreatePhysicsSDK", nullptr,
                          {float(sdkVersion), float(desc.hwPageSize), float(desc.hwPageMax), float(desc.hwConvexMax)}});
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
  for (NxConvexMesh* mesh : m_convexMeshes) Delete(mesh);
  for (NxTriangleMesh* mesh : m_triangleMeshes) Delete(mesh);
  if (g_sdk == this) g_sdk = nullptr;
  NxUserAllocator& allocator = m_allocator;
  this->~NxPhysicsSDK();
  allocator.free(this);
}

NxScene* NxPhysicsSDK::createScene(const NxSceneDesc& desc) {
  PhysicsStandIn::Record({"NxPhysicsSDK::createScene", this, {desc.gravity.x, desc.gravity.y, desc.gravity.z}});
  if (PhysicsStandIn::Switches().refuseScenes) return nullptr;
  if (!(desc.maxTimestep > 0) || desc.maxIter == 0) {
    PhysicsStandIn::Fail("NxPhysicsSDK::createScene", "invalid scene description");
    return nullptr;
  }
  NxScene* scene = New<NxScene>(*this, desc);
  if (scene) m_scenes.push_back(scene);
  return scene;
}

void NxPhysicsSDK::releaseScene(NxScene& scene) {
  if (scene.isSimulating()) return PhysicsStandIn::Fail("NxPhysicsSDK::releaseScene", "the scene is stepping");
  if (!Remove(m_scenes, &scene)) return PhysicsStandIn::Fail("NxPhysicsSDK::releaseScene", "unknown scene");
  PhysicsStandIn::Record({"NxPhysicsSDK::releaseScene", &scene, {}});
  Delete(&scene);
}

NxConvexMesh* NxPhysicsSDK::createConvexMesh(const NxStream& stream) {
  NxConvexMesh* mesh = New<NxConvexMesh>();
  bool read = mesh && mesh->Read(NxCookedMesh::CONVEX, stream);
  PhysicsStandIn::Record({"NxPhysicsSDK::createConvexMesh", this, {read ? 1.0f : 0.0f}});
  if (!read) {
    Delete(mesh);
    return nullptr;
  }
  m_convexMeshes.push_back(mesh);
  return mesh;
}

NxTriangleMesh* NxPhysicsSDK::createTriangleMesh(const NxStream& stream) {
  NxTriangleMesh* mesh = New<NxTriangleMesh>();
  bool read = mesh && mesh->Read(NxCookedMesh::TRIANGLE, stream);
  PhysicsStandIn::Record({"NxPhysicsSDK::createTriangleMesh", this, {read ? 1.0f : 0.0f}});
  if (!read) {
    Delete(mesh);
    return nullptr;
  }
  m_triangleMeshes.push_back(mesh);
  return mesh;
}

void NxPhysicsSDK::releaseConvexMesh(NxConvexMesh& mesh) {
  if (mesh.getReferenceCount() > 0)
    return PhysicsStandIn::Fail("NxPhysicsSDK::releaseConvexMesh", "shapes still use the mesh");
  if (!Remove(m_convexMeshes, &mesh)) return PhysicsStandIn::Fail("NxPhysicsSDK::releaseConvexMesh", "unknown mesh");
  PhysicsStandIn::Record({"NxPhysicsSDK::releaseConvexMesh", &mesh, {}});
  Delete(&mesh);
}

void NxPhysicsSDK::releaseTriangleMesh(NxTriangleMesh& mesh) {
  if (mesh.getReferenceCount() > 0)
    return PhysicsStandIn::Fail("NxPhysicsSDK::releaseTriangleMesh", "shapes still use the mesh");
  if (!Remove(m_triangleMeshes, &mesh))
    return PhysicsStandIn::Fail("NxPhysicsSDK::releaseTriangleMesh", "unknown mesh");
  PhysicsStandIn::Record({"NxPhysicsSDK::releaseTriangleMesh", &mesh, {}});
  Delete(&mesh);
}

bool NxPhysicsSDK::setParameter(NxU32 parameter, NxReal value) {
  if (parameter >= NX_PARAMS_NUM_VALUES) {
    PhysicsStandIn::Fail("NxPhysicsSDK::setParameter", "no such parameter");
    return false;
  }
  m_parameters[parameter] = value;
  PhysicsStandIn::Record({"NxPhysicsSDK::setParameter", this, {float(parameter), value}});
  return true;
}

NxReal NxPhysicsSDK::getParameter(NxU32 parameter) const {
  return parameter < NX_PARAMS_NUM_VALUES ? m_parameters[parameter] : 0.0f;
}
