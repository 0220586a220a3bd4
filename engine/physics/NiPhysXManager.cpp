/*
 * Owns the physics library's single manager, which gives access to the SDK and to tables of shared
 * meshes. Registration objects hook the library into start-up and shutdown, and start-up makes the
 * manager; the SDK comes later, through InitializeSDK, and is let go by Shutdown. The SDK and the
 * mesh tables have separate locks. The mesh subdirectory is file-wide state outside both locks,
 * and it redirects mesh paths once set.
 */
#include "engine/physics/NiPhysXManager.h"

#include <cstring>
#include <vector>
#include <string>

#include "engine/physics/NiPhysXErrorReporter.h"
#include "engine/physics/NiPhysXLoaders.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiStaticDataManager.h"
#include "engine/system/PathParts.h"
#include "platform/physics/NxPhysicsSDK.h"

NiPhysXManager* NiPhysXManager::ms_pkManager = nullptr;

namespace {

bool g_libraryStarted = false;
// Constant initialisation makes this 0 before any registration object's constructor runs, in
// whatever order those run.
int g_registrations = 0;
std::string g_meshSubdirectory;
bool g_hasMeshSubdirectory = false;

// Tables are keyed by name, so a search by SDK mesh visits every entry and keeps the first match.
// Callers hold the mesh lock.
template <typename Mesh, typename SdkMesh>
NiPointer<Mesh> FindBySdkMesh(const NiStringMap<NiPointer<Mesh>>& table, const SdkMesh* sdkMesh) {
  NiPointer<Mesh> found;
  table.ForEach([&](const std::string&, const NiPointer<Mesh>& mesh) {
    if (!found && mesh && mesh->GetMesh() == sdkMesh) found = mesh;
  });
  return found;
}

}  // namespace

NiPhysXLibraryRegistration::NiPhysXLibraryRegistration() {
  if (g_registrations++ == 0) NiStaticDataManager::AddLibrary(NiPhysXManager::LibraryInit, NiPhysXManager::LibraryShutdown);
}

void NiPhysXManager::LibraryInit() {
  // The flag makes a repeated start harmless and, once shutdown has cleared it, allows a new one.
  if (g_libraryStarted) return;
  g_libraryStarted = true;
  RegisterPhysXLoaders();
  ms_pkManager = new NiPhysXManager;
}

void NiPhysXManager::LibraryShutdown() {
  if (!g_libraryStarted) return;
  g_libraryStarted = false;
  UnregisterPhysXLoaders();
  delete ms_pkManager;
  ms_pkManager = nullptr;
}

NiPhysXManager::NiPhysXManager() = default;

// Drops the mesh tables and the path redirection but leaves the SDK alone; letting that go is
// Shutdown's part.
NiPhysXManager::~NiPhysXManager() {
  SetMeshSubdirectory(nullptr);
  ForgetMeshes();
}

bool NiPhysXManager::InitializeSDK(NxUserAllocator* allocator, NxUserOutputStream* output) {
  // An SDK that already exists is borrowed: both arguments are ignored, and Shutdown will not
  // release it.
  if (NxPhysicsSDK* existing = NxGetPhysicsSDK()) {
    m_sdk = existing;
    NiDebugOutput("NiPhysXManager: Found an existing PhysX SDK\n");
    m_ownsSDK = false;
    return true;
  }
  // Made once: a second try after a failure reuses them.
  if (!allocator) allocator = m_ownAllocator ? m_ownAllocator : (m_ownAllocator = new NiPhysXMemoryAllocator);
  if (!output) output = m_ownOutput ? m_ownOutput : (m_ownOutput = new NiPhysXErrorReporter);
  {
    SDKLock lock(*this);
    m_sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, allocator, output, NxPhysicsSDKDesc(), nullptr);
    // Set even if creation failed, which does no harm because Shutdown also tests the pointer.
    m_ownsSDK = true;
  }
  if (m_sdk) return true;
  NiDebugOutput("NiPhysXManager: Failed to create PhysX SDK\n");
  return false;
}

// The shared meshes belong to the SDK being let go (releasing it frees
// them): a later SDK makes its own under the same names.
void NiPhysXManager::Shutdown() {
  ForgetMeshes();
  if (m_sdk && m_ownsSDK) {
    SDKLock lock(*this);
    m_sdk->release();
  }
  m_sdk = nullptr;
  // Deleted only after the release above, since the SDK may report and free memory through these
  // two while it closes down.
  delete m_ownOutput;
  m_ownOutput = nullptr;
  delete m_ownAllocator;
  m_ownAllocator = nullptr;
}

void NiPhysXManager::LockSDK() {
  m_sdkLock.lock();
  // The count changes only while the lock is held, hence after locking here and before unlocking
  // in UnlockSDK.
  ++m_sdkLockCount;
}

void NiPhysXManager::UnlockSDK() {
  --m_sdkLockCount;
  m_sdkLock.unlock();
}

void NiPhysXManager::ForgetMeshes() {
  // The mutex is recursive, so a thread inside LockMeshes can still call this and the find and add
  // methods.
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  m_triangleMeshes.RemoveAll();
  m_convexMeshes.RemoveAll();
}

void NiPhysXManager::LockMeshes() { m_meshLock.lock(); }
void NiPhysXManager::UnlockMeshes() { m_meshLock.unlock(); }

NiPointer<NiPhysXConvexMesh> NiPhysXManager::FindConvexMesh(const char* name) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  NiPointer<NiPhysXConvexMesh> mesh;
  if (name) m_convexMeshes.GetAt(name, mesh);
  // The smart pointer keeps the mesh object alive for the caller even if the tables are emptied;
  // an unknown or null name gives a null one.
  return mesh;
}

NiPointer<NiPhysXTriangleMesh> NiPhysXManager::FindTriangleMesh(const char* name) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  NiPointer<NiPhysXTriangleMesh> mesh;
  if (name) m_triangleMeshes.GetAt(name, mesh);
  return mesh;
}

void NiPhysXManager::AddConvexMesh(NiPhysXConvexMesh* mesh) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  // A mesh without a name is ignored, as there is no key to file it under.
  if (mesh && mesh->GetName().Exists()) m_convexMeshes.SetAt(mesh->GetName(), mesh);
}

void NiPhysXManager::AddTriangleMesh(NiPhysXTriangleMesh* mesh) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  if (mesh && mesh->GetName().Exists()) m_triangleMeshes.SetAt(mesh->GetName(), mesh);
}

NiPointer<NiPhysXConvexMesh> NiPhysXManager::FindConvexMeshBySDKMesh(const NxConvexMesh* mesh) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  return FindBySdkMesh(m_convexMeshes, mesh);
}

NiPointer<NiPhysXTriangleMesh> NiPhysXManager::FindTriangleMeshBySDKMesh(const NxTriangleMesh* mesh) {
  std::lock_guard<std::recursive_mutex> lock(m_meshLock);
  return FindBySdkMesh(m_triangleMeshes, mesh);
}

void NiPhysXManager::SetMeshSubdirectory(const char* subdirectory) {
  // Null turns redirection off, while an empty string leaves it on with an empty subdirectory.
  g_hasMeshSubdirectory = subdirectory != nullptr;
  g_meshSubdirectory = subdirectory ? subdirectory : "";
  if (!subdirectory) return;
  // The separators are changed in place, so this works on a writable copy, with the + 1 taking in
  // the terminator.
  std::vector<char> text(subdirectory, subdirectory + std::strlen(subdirectory) + 1);
  NiPath::UnifySeparators(text.data());
  g_meshSubdirectory = text.data();
}

const char* NiPhysXManager::GetMeshSubdirectory() {
  return g_hasMeshSubdirectory ? g_meshSubdirectory.c_str() : nullptr;
}

std::string NiPhysXManager::MakeMeshPath(const char* path) {
  // Without redirection the path comes back unchanged; it must not be null.
  if (!g_hasMeshSubdirectory) return path;
  PathParts parts(path);
  // Using >= leaves room for the terminator: a field of 8 bytes would take at most 7 characters. A
  // longer subdirectory gives an empty path, as does a full path that fails to fit the buffer
  // below.
  if (g_meshSubdirectory.size() >= sizeof parts.m_acSubDir) return std::string();
  std::strcpy(parts.m_acSubDir, g_meshSubdirectory.c_str());
  char result[260];
  return parts.GetFullPath(result, sizeof result) ? result : std::string();
}

void NiPhysXManager::MakeMeshPathString(const char* path, NiFixedString& out) { out = MakeMeshPath(path).c_str(); }
