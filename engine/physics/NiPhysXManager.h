#pragma once
// The process's one physics manager: it finds or creates the SDK, holds the
// recursive lock every SDK call of the physics layer takes, and shares
// cooked meshes by name.
#include <cstdint>
#include <mutex>

#include "engine/physics/NiPhysXConvexMesh.h"
#include "engine/physics/NiPhysXTriangleMesh.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiStringMap.h"

class NxPhysicsSDK;
class NxUserAllocator;
class NxUserOutputStream;

class NiPhysXManager {
 public:
  // Null before the library's start-up and after its shutdown.
  static NiPhysXManager* GetPhysXManager() { return ms_pkManager; }

  NiPhysXManager();
  ~NiPhysXManager();

  // Takes an SDK already made in the process, else creates one with the
  // given allocator and output (the manager's own when null).
  bool InitializeSDK(NxUserAllocator* allocator = nullptr, NxUserOutputStream* output = nullptr);
  // Releases an SDK this manager created; a found one is only forgotten.
  // Either way the shared meshes go with it.
  void Shutdown();
  NxPhysicsSDK* GetPhysXSDK() const { return m_sdk; }

  void LockSDK();
  void UnlockSDK();
  void LockMeshes();
  void UnlockMeshes();
  uint32_t GetSDKLockCount() const { return m_sdkLockCount; }
  // Holds the SDK lock for a scope.
  class SDKLock {
   public:
    explicit SDKLock(NiPhysXManager& manager) : m_manager(manager) { m_manager.LockSDK(); }
    ~SDKLock() { m_manager.UnlockSDK(); }
    SDKLock(const SDKLock&) = delete;
    SDKLock& operator=(const SDKLock&) = delete;

   private:
    NiPhysXManager& m_manager;
  };

  // Lookups hand back a reference taken under the mesh lock, so a mesh
  // replaced by another thread meanwhile stays alive for the caller.
  NiPointer<NiPhysXConvexMesh> FindConvexMesh(const char* name);
  NiPointer<NiPhysXTriangleMesh> FindTriangleMesh(const char* name);
  // Stores under the mesh's own name, replacing (and releasing) another.
  void AddConvexMesh(NiPhysXConvexMesh* mesh);
  void AddTriangleMesh(NiPhysXTriangleMesh* mesh);
  NiPointer<NiPhysXConvexMesh> FindConvexMeshBySDKMesh(const NxConvexMesh* mesh);
  NiPointer<NiPhysXTriangleMesh> FindTriangleMeshBySDKMesh(const NxTriangleMesh* mesh);

  // The folder placed before cooked-mesh file names (null: none).
  static void SetMeshSubdirectory(const char* subdirectory);
  static const char* GetMeshSubdirectory();
  // The path with the mesh folder put in; empty when it does not fit.
  static std::string MakeMeshPath(const char* path);
  static void MakeMeshPathString(const char* path, NiFixedString& out);

  // Library start-up and shutdown, run by the engine's static-data manager.
  static void LibraryInit();
  static void LibraryShutdown();

 private:
  void ForgetMeshes();

  static NiPhysXManager* ms_pkManager;

  NxPhysicsSDK* m_sdk = nullptr;
  NxUserOutputStream* m_ownOutput = nullptr;
  NxUserAllocator* m_ownAllocator = nullptr;
  bool m_ownsSDK = false;
  std::recursive_mutex m_sdkLock;
  uint32_t m_sdkLockCount = 0;
  std::recursive_mutex m_meshLock;
  NiStringMap<NiPointer<NiPhysXConvexMesh>> m_convexMeshes;
  NiStringMap<NiPointer<NiPhysXTriangleMesh>> m_triangleMeshes;
};

// Every unit using the physics layer holds one; the first hands the library
// to the engine's static-data manager.
class NiPhysXLibraryRegistration {
 public:
  NiPhysXLibraryRegistration();
};

static NiPhysXLibraryRegistration s_kNiPhysXLibraryRegistration;
