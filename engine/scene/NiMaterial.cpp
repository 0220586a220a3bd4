#include "engine/scene/NiMaterial.h"

#include <unordered_map>

NiImplementRootTypeRecord(NiMaterial);

namespace {

// Keyed by the name handle: equal names share one handle.
std::unordered_map<const char*, NiMaterial*>& Registry() {
  static std::unordered_map<const char*, NiMaterial*> s_kRegistry;
  return s_kRegistry;
}

}  // namespace

NiMaterial::NiMaterial(const NiFixedString& kName) : m_kName(kName) { Registry()[m_kName] = this; }

NiMaterial::~NiMaterial() { Registry().erase(m_kName); }

NiMaterial* NiMaterial::GetMaterial(const NiFixedString& kName) {
  if (kName.GetLength() == 0) return nullptr;
  auto kFound = Registry().find(kName);
  return kFound == Registry().end() ? nullptr : kFound->second;
}
