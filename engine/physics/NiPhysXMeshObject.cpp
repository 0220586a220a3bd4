/*
 * Makes an SDK mesh from a cooked file or from a stream already in memory. Both ways set the name
 * first, call the derived kind's MakeSdkMesh under the SDK lock, and record the owner only on
 * success.
 */
#include "engine/physics/NiPhysXMeshObject.h"

#include <cstring>
#include <vector>

#include "engine/physics/NiPhysXEngineFileStream.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiSprintf.h"

NiImplementTypeRecord(NiPhysXMeshObject, NiObject);

bool NiPhysXMeshObject::CreateMesh() {
  NiPhysXEngineFileStream stream(m_name, NiFile::READ_ONLY, 32768);
  if (stream.IsValid()) {
    NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
    NiPhysXManager::SDKLock lock(*manager);
    return MakeSdkMesh(stream);
  }
  // The extra 256 characters leave room for the kind name and the fixed words around the file
  // name.
  std::vector<char> text(m_name.GetLength() + 256);
  NiSprintf(text.data(), text.size(), "%s::CreateMesh cannot open file %s\n", KindName(),
            static_cast<const char*>(m_name));
  NiDebugOutput(text.data());
  return false;
}

bool NiPhysXMeshObject::LoadFromFile(NiPhysXMeshDesc* owner, const char* fileName) {
  // Separators are changed in place, so this works on a copy; the added 1 carries the terminator
  // along. The name must be set before CreateMesh, which opens the file by it.
  std::vector<char> path(fileName, fileName + std::strlen(fileName) + 1);
  NiPath::UnifySeparators(path.data());
  NiPhysXManager::MakeMeshPathString(path.data(), m_name);
  if (!CreateMesh()) return false;
  m_owner = owner;
  return true;
}

bool NiPhysXMeshObject::LoadFromStream(NiPhysXMeshDesc* owner, const NxStream& stream, const NiFixedString& name) {
  m_name = name;
  NiPhysXManager::SDKLock lock(*NiPhysXManager::GetPhysXManager());
  if (!MakeSdkMesh(stream)) return false;
  m_owner = owner;
  return true;
}
