/*
 * Keeps a process-wide map from material names to living materials, plus one default working
 * directory. Constructing a material enters it; lookups, the position walk and the calls for all
 * materials then read the map. It holds bare pointers, so emptying it destroys no material.
 */
#include "engine/scene/NiMaterial.h"

#include <map>
#include <string>
#include <vector>

#include "engine/system/NiPath.h"

NiImplementRootTypeRecord(NiMaterial);

namespace {

constexpr size_t kMaterialPathCapacity = 260;

// Keyed by the name handle: equal names share one handle.
std::map<const char*, NiMaterial*>& MaterialRegistry() {
  // Built on first use, so a material constructed during static initialisation in another source
  // file already finds the map.
  static std::map<const char*, NiMaterial*> s_kRegistry;
  return s_kRegistry;
}

std::string& DefaultWorkingDirectory() {
  static std::string s_kDirectory;
  return s_kDirectory;
}

// The materials as they are now: a call may register or destroy materials.
std::vector<NiMaterial*> RegisteredMaterials() {
  // The calls for all materials walk this copy, because a material added or removed meanwhile
  // could invalidate an iterator into the map itself.
  std::vector<NiMaterial*> kMaterials;
  for (const auto& kEntry : MaterialRegistry()) kMaterials.push_back(kEntry.second);
  return kMaterials;
}

}  // namespace

NiMaterial::NiMaterial(const NiFixedString& kName) : m_kName(kName) { MaterialRegistry()[m_kName] = this; }

// The registry is keyed by name: an older material of a name that a newer
// one took over takes the newer one's entry with it.
NiMaterial::~NiMaterial() { MaterialRegistry().erase(m_kName); }

NiMaterial* NiMaterial::GetMaterial(const NiFixedString& kName) {
  if (kName.GetLength() == 0) return nullptr;
  auto kFound = MaterialRegistry().find(kName);
  return kFound == MaterialRegistry().end() ? nullptr : kFound->second;
}

NiMaterial::MaterialPosition NiMaterial::GetFirstMaterialPosition() {
  // Entries are ordered by the address of the name handle, not alphabetically, so the order can
  // differ between runs.
  return MaterialRegistry().empty() ? nullptr : MaterialRegistry().begin()->first;
}

void NiMaterial::GetNextMaterial(MaterialPosition& kPosition, NiFixedString& kName, NiMaterial*& pkMaterial) {
  // lower_bound, not find: if the entry at the position has been removed since the last call, the
  // walk goes on with the next one instead of ending.
  auto kFound = MaterialRegistry().lower_bound(kPosition);
  if (!kPosition || kFound == MaterialRegistry().end()) {
    kPosition = nullptr;
    kName = NiFixedString();
    pkMaterial = nullptr;
    return;
  }
  kName = kFound->second->GetName();
  pkMaterial = kFound->second;
  ++kFound;
  // The position already points at the following entry; a null one here still comes with a valid
  // material, the last.
  kPosition = kFound == MaterialRegistry().end() ? nullptr : kFound->first;
}

void NiMaterial::UnloadShadersForAllMaterials() {
  for (NiMaterial* pkMaterial : RegisteredMaterials()) pkMaterial->UnloadShaders();
}

void NiMaterial::SetWorkingDirectoryForAllMaterials(const char* pcPath) {
  for (NiMaterial* pkMaterial : RegisteredMaterials()) pkMaterial->SetWorkingDirectory(pcPath);
}

void NiMaterial::SetDefaultWorkingDirectory(const char* pcPath) {
  std::string& kDirectory = DefaultWorkingDirectory();
  kDirectory.clear();
  if (!pcPath) return;
  char acPath[kMaterialPathCapacity] = {};
  // Copies at most 259 characters into the zeroed buffer, so a terminator always remains.
  std::string(pcPath).copy(acPath, kMaterialPathCapacity - 1);
  NiPath::UnifySeparators(acPath);
  // A result of 0 means the conversion failed, and the directory stays empty as cleared above.
  if (NiPath::IsRelative(acPath) && NiPath::ConvertToAbsolute(acPath, sizeof(acPath)) == 0) return;
  kDirectory = acPath;
}

const char* NiMaterial::GetDefaultWorkingDirectory() {
  return DefaultWorkingDirectory().empty() ? nullptr : DefaultWorkingDirectory().c_str();
}

// Leaves the map alone: materials may have been registered before start-up gets here.
void NiMaterial::InitMaterialRegistry() { DefaultWorkingDirectory().clear(); }

void NiMaterial::ShutdownMaterialRegistry() {
  MaterialRegistry().clear();
  DefaultWorkingDirectory().clear();
}
