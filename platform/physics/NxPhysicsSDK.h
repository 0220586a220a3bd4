#pragma once
// The SDK object: one per process, made by NxCreatePhysicsSDK and found by
// NxGetPhysicsSDK until it is released. Its objects take their memory from
// the allocator it was created with.
#include <new>
#include <utility>
#include <vector>

#include "platform/physics/NxPhysicsSDKDesc.h"
#include "platform/physics/NxUserAllocator.h"

class NxConvexMesh;
class NxScene;
class NxStream;
class NxTriangleMesh;
class NxUserOutputStream;
struct NxSceneDesc;

enum NxSDKCreateError : NxU32 {
  NXCE_NO_ERROR = 0,
  NXCE_PHYSX_NOT_FOUND = 1,
  NXCE_WRONG_VERSION = 2,
  NXCE_DESCRIPTOR_INVALID = 3,
  NXCE_IN_USE_ERROR = 7,
};

class NxPhysicsSDK {
 public:
  NxPhysicsSDK(NxUserAllocator& allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc);
  NxPhysicsSDK(const NxPhysicsSDK&) = delete;
  NxPhysicsSDK& operator=(const NxPhysicsSDK&) = delete;

  // Releases every scene and mesh left and forgets the SDK.
  void release();

  NxScene* createScene(const NxSceneDesc& desc);
  void releaseScene(NxScene& scene);
  NxU32 getNbScenes() const { return static_cast<NxU32>(m_scenes.size()); }

  // Null when the bytes are not cooked data of the kind.
  NxConvexMesh* createConvexMesh(const NxStream& stream);
  NxTriangleMesh* createTriangleMesh(const NxStream& stream);
  void releaseConvexMesh(NxConvexMesh& mesh);
  void releaseTriangleMesh(NxTriangleMesh& mesh);
  NxU32 getNbTriangleMeshes() const { return static_cast<NxU32>(m_triangleMeshes.size()); }
  NxU32 getNbConvexMeshes() const { return static_cast<NxU32>(m_convexMeshes.size()); }

  // Parameters 0 to NX_PARAMS_NUM_VALUES - 1.
  bool setParameter(NxU32 parameter, NxReal value);
  NxReal getParameter(NxU32 parameter) const;

  const NxPhysicsSDKDesc& Desc() const { return m_desc; }
  NxUserOutputStream* Output() const { return m_output; }

  template <typename T, typename... Args>
  T* New(Args&&... args) {
    void* memory = m_allocator.malloc(sizeof(T));
    return memory ? new (memory) T(std::forward<Args>(args)...) : nullptr;
  }
  template <typename T>
  void Delete(T* object) {
    if (!object) return;
    object->~T();
    m_allocator.free(object);
  }

 private:
  ~NxPhysicsSDK() = default;

  NxUserAllocator& m_allocator;
  NxUserOutputStream* m_output;
  NxPhysicsSDKDesc m_desc;
  NxReal m_parameters[NX_PARAMS_NUM_VALUES] = {};
  std::vector<NxScene*> m_scenes;
  std::vector<NxConvexMesh*> m_convexMeshes;
  std::vector<NxTriangleMesh*> m_triangleMeshes;
};

NxPhysicsSDK* NxGetPhysicsSDK();
// Null when the version is not the one supported, the allocator is missing,
// an SDK already exists, or a test switched creation off.
NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator, NxUserOutputStream* output,
                                 const NxPhysicsSDKDesc& desc = NxPhysicsSDKDesc(),
                                 NxSDKCreateError* errorCode = nullptr);
