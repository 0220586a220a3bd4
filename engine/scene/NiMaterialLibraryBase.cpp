/*
 * Keeps a process-wide list of living material libraries, which enter in the constructor and leave
 * in the destructor. FindMaterial asks the material registry first and then the libraries in list
 * order, so that order decides who answers for a name listed twice. The base class itself lists no
 * materials; derived libraries override the virtual methods.
 */
#include "engine/scene/NiMaterialLibraryBase.h"

#include <algorithm>
#include <vector>

#include "engine/scene/NiMaterial.h"

namespace {

std::vector<NiMaterialLibraryBase*> g_kLibraries;

}  // namespace

NiMaterialLibraryBase::NiMaterialLibraryBase(const NiFixedString& kName) : m_kName(kName) {
  g_kLibraries.push_back(this);
}

NiMaterialLibraryBase::~NiMaterialLibraryBase() {
  auto kFound = std::find(g_kLibraries.begin(), g_kLibraries.end(), this);
  // Happens when ShutdownRegistry emptied the list while this library was still alive.
  if (kFound == g_kLibraries.end()) return;
  *kFound = g_kLibraries.back();
  // Removing B from A, B, C, D leaves A, D, C, so D is now asked before C.
  g_kLibraries.pop_back();
}

NiMaterial* NiMaterialLibraryBase::GetMaterial(const NiFixedString&) { return nullptr; }

NiFixedString NiMaterialLibraryBase::GetMaterialName(uint32_t) { return NiFixedString(); }

NiMaterial* NiMaterialLibraryBase::FindMaterial(const NiFixedString& kName) {
  if (NiMaterial* pkMaterial = NiMaterial::GetMaterial(kName)) return pkMaterial;
  for (NiMaterialLibraryBase* pkLibrary : g_kLibraries) {
    for (uint32_t i = 0; i < pkLibrary->GetMaterialCount(); ++i) {
      // The first library listing the name settles the search: if its GetMaterial returns null,
      // later libraries are not asked.
      if (pkLibrary->GetMaterialName(i) == kName) return pkLibrary->GetMaterial(kName);
    }
  }
  return nullptr;
}

NiMaterialLibraryBase* NiMaterialLibraryBase::FindLibrary(const NiFixedString& kName) {
  for (NiMaterialLibraryBase* pkLibrary : g_kLibraries) {
    if (pkLibrary->m_kName == kName) return pkLibrary;
  }
  return nullptr;
}

NiMaterialLibraryBase* NiMaterialLibraryBase::GetLibraryAt(uint32_t uiIndex) {
  return uiIndex < g_kLibraries.size() ? g_kLibraries[uiIndex] : nullptr;
}

uint32_t NiMaterialLibraryBase::GetLibraryCount() { return static_cast<uint32_t>(g_kLibraries.size()); }

// The swap releases the vector's storage too, which clear() need not do. The libraries themselves
// live on.
void NiMaterialLibraryBase::ShutdownRegistry() { std::vector<NiMaterialLibraryBase*>().swap(g_kLibraries); }
