/*
 * Finds shaders by name and implementation number, first in a map of registered shaders and then
 * by asking the libraries in turn, and registers what a library returns. The map holds plain
 * pointers, so a shader must leave it before it is destroyed; the destructor of
 * NiD3DShaderInterface sees to that through ForgetShader. The libraries are held by counted
 * pointers in an ordered list. RetrieveShader needs a renderer, and a change of renderer empties
 * the map. Static functions manage the one Direct3D factory and whether it is the current shader
 * factory.
 */
#include "engine/render/NiD3DShaderFactory.h"

#include <algorithm>

#include "engine/render/NiD3DShaderInterface.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShader.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiStringMap.h"

NiD3DShaderFactory* NiD3DShaderFactory::ms_pkD3DFactory = nullptr;

NiShaderFactory* NiD3DShaderFactory::Create() {
  if (ms_pkD3DFactory) return ms_pkShaderFactory;
  ms_pkD3DFactory = new NiD3DShaderFactory;
  ms_pkShaderFactory = ms_pkD3DFactory;
  return ms_pkShaderFactory;
}

void NiD3DShaderFactory::Destroy() {
  delete ms_pkD3DFactory;
  ms_pkD3DFactory = nullptr;
}

bool NiD3DShaderFactory::IsActive() { return ms_pkD3DFactory && ms_pkShaderFactory == ms_pkD3DFactory; }

bool NiD3DShaderFactory::MakeActive() {
  // Also false when no Direct3D factory exists. A factory that is replaced below is emptied but
  // not deleted.
  if (!ms_pkD3DFactory || ms_pkShaderFactory == ms_pkD3DFactory) return false;
  if (ms_pkShaderFactory) {
    ms_pkShaderFactory->RemoveAllShaders();
    ms_pkShaderFactory->RemoveAllLibraries();
  }
  ms_pkShaderFactory = ms_pkD3DFactory;
  return true;
}

const char* NiD3DShaderFactory::GetCompilerVersionName(uint32_t uiVersion) {
  if (uiVersion == 1310) return "VS 7.1";
  if (uiVersion == 1400) return "VS 8.0";
  return "Unknown version";
}

NiD3DShaderFactory::~NiD3DShaderFactory() {
  m_kShaders.clear();
  m_kLibraries.clear();
  // Each static is cleared only if it points to this object, so another factory that is current
  // stays current.
  if (ms_pkD3DFactory == this) ms_pkD3DFactory = nullptr;
  if (ms_pkShaderFactory == this) ms_pkShaderFactory = nullptr;
}

NiD3DShaderFactory::ShaderKey NiD3DShaderFactory::KeyOf(const char* pcName, uint32_t uiImplementation) {
  // A null name becomes an empty string, because a std::string cannot be built from a null
  // pointer.
  return {pcName ? pcName : "", uiImplementation};
}

NiShader* NiD3DShaderFactory::RetrieveShader(const NiFixedString& kName, uint32_t uiImplementation,
                                             bool bReportNotFound) {
  if (!m_pkRenderer) {
    NiDebugOutput("Attempting to RetrieveShader w/out a valid renderer!\n");
    return nullptr;
  }
  const char* pcName = kName;
  if (!pcName || !pcName[0]) {
    ReportError(ERROR_UNKNOWN, false, "Attempting to RetrieveShader w/out a valid name!\n");
    return nullptr;
  }
  if (NiShader* pkFound = FindShader(kName, uiImplementation)) return pkFound;
  NiShader* pkShader = nullptr;
  {
    std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
    pkShader = FindShader(kName, uiImplementation);
    // Stops at the first library that supplies the shader, so the order of the list decides
    // between libraries that both know it. If the lookup above found one, no library is asked.
    for (size_t i = 0; !pkShader && i < m_kLibraries.size(); ++i) {
      pkShader = m_kLibraries[i]->GetShader(m_pkRenderer, pcName, uiImplementation);
      if (!pkShader) continue;
      // Registered under the number asked for, which can differ from the shader's own. Both
      // ReleaseShader functions allow for this by looking under the default number too.
      InsertShader(pkShader, uiImplementation);
      // Other kinds of shader stay registered in the map but are neither given a renderer nor made
      // known to it.
      if (auto* pkD3DShader = NiDynamicCast<NiD3DShaderInterface>(pkShader)) {
        pkD3DShader->SetD3DRenderer(m_pkRenderer);
        m_pkRenderer->RegisterD3DShader(pkD3DShader);
      }
    }
  }
  if (!pkShader && bReportNotFound) {
    ReportError(ERROR_UNKNOWN, false, "Failed to find shader %s, Implementation %d\n", pcName,
                static_cast<int32_t>(uiImplementation));
  }
  return pkShader;
}

NiShader* NiD3DShaderFactory::FindShader(const NiFixedString& kName, uint32_t uiImplementation) {
  auto kFound = m_kShaders.find(KeyOf(kName, uiImplementation));
  return kFound == m_kShaders.end() ? nullptr : kFound->second;
}

bool NiD3DShaderFactory::AskLibrariesToRelease(NiShader* pkShader, const char* pcName, uint32_t uiImplementation) {
  // The mutex is recursive, so a library that calls back into RetrieveShader on this thread does
  // not block itself.
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (size_t i = 0; i < m_kLibraries.size(); ++i) {
    NiShaderLibrary* pkLibrary = m_kLibraries[i];
    // With a shader pointer the libraries are asked by object, otherwise by name and number. The
    // first one that accepts ends the search.
    if (pkShader ? pkLibrary->ReleaseShader(pkShader) : pkLibrary->ReleaseShader(pcName, uiImplementation)) {
      return true;
    }
  }
  return false;
}

bool NiD3DShaderFactory::ReleaseShader(NiShader* pkShader) {
  if (!pkShader) return false;
  const NiFixedString& kName = pkShader->GetName();
  // The entry found must be this very object; a different shader registered under the same name
  // and number does not count.
  if (FindShader(kName, pkShader->GetImplementation()) != pkShader &&
      FindShader(kName, DEFAULT_IMPLEMENTATION) != pkShader) {
    return false;
  }
  // The map entry is not erased here. It goes when the shader is destroyed and its destructor
  // calls ForgetShader.
  return AskLibrariesToRelease(pkShader, nullptr, 0);
}

bool NiD3DShaderFactory::ReleaseShader(const NiFixedString& kName, uint32_t uiImplementation) {
  const char* pcName = kName;
  if (!pcName || !pcName[0]) return false;
  // A shader whose own number is 2 but which was retrieved as the default is listed only under the
  // default number. A release with 2 misses at first, then accepts the default entry because its
  // own number is 2; a release with 3 is refused.
  if (!FindShader(kName, uiImplementation)) {
    NiShader* pkDefault = FindShader(kName, DEFAULT_IMPLEMENTATION);
    if (!pkDefault || pkDefault->GetImplementation() != uiImplementation) return false;
  }
  return AskLibrariesToRelease(nullptr, pcName, uiImplementation);
}

void NiD3DShaderFactory::InsertShader(NiShader* pkShader, uint32_t uiImplementation) {
  // The name in the key comes from the shader, not from the request that led to it. An entry with
  // the same key is overwritten.
  if (pkShader) m_kShaders[KeyOf(pkShader->GetName(), uiImplementation)] = pkShader;
}

void NiD3DShaderFactory::RemoveShader(const NiFixedString& kName, uint32_t uiImplementation) {
  m_kShaders.erase(KeyOf(kName, uiImplementation));
}

void NiD3DShaderFactory::RemoveAllShaders() { m_kShaders.clear(); }

void NiD3DShaderFactory::ForgetShader(const NiShader* pkShader) {
  // One shader can be listed under several keys, so the whole map is searched by value. erase
  // returns the next iterator, which keeps the loop valid after a removal.
  for (auto kIt = m_kShaders.begin(); kIt != m_kShaders.end();) {
    kIt = kIt->second == pkShader ? m_kShaders.erase(kIt) : std::next(kIt);
  }
}

bool NiD3DShaderFactory::IsDefaultImplementation(NiShader* pkShader) {
  auto* pkD3DShader = NiDynamicCast<NiD3DShaderInterface>(pkShader);
  return pkD3DShader && pkD3DShader->IsDefaultImplementation();
}

void NiD3DShaderFactory::InsertLibrary(NiShaderLibrary* pkLibrary) {
  if (!pkLibrary) return;
  // Holds a reference for the whole call, so the library stays alive while the list is changed.
  NiPointer<NiShaderLibrary> spKeep = pkLibrary;
  for (NiPointer<NiShaderLibrary>& spListed : m_kLibraries) {
    if (NiFixedString(spListed->GetName()) == NiFixedString(pkLibrary->GetName())) {
      // The replacement takes over the old slot. An equal name means an equal bucket, so the order
      // of the list still holds.
      spListed = pkLibrary;
      return;
    }
  }
  // Libraries are asked in the order of their name map: bucket by bucket,
  // the newest first within a bucket.
  auto Bucket = [](const NiShaderLibrary& kLibrary) {
    return NiStringMapBucket(kLibrary.GetName() ? kLibrary.GetName() : "");
  };
  const uint32_t uiBucket = Bucket(*pkLibrary);
  // With buckets 2, 5, 5, 9 in the list, a new library of bucket 5 goes before the first 5 and one
  // of bucket 7 goes before the 9.
  auto kAt = std::find_if(m_kLibraries.begin(), m_kLibraries.end(),
                          [&](const NiPointer<NiShaderLibrary>& spListed) { return Bucket(*spListed) >= uiBucket; });
  m_kLibraries.insert(kAt, pkLibrary);
}

NiShaderLibrary* NiD3DShaderFactory::FindLibrary(const NiFixedString& kName) {
  for (NiShaderLibrary* pkLibrary : m_kLibraries) {
    if (NiFixedString(pkLibrary->GetName()) == kName) return pkLibrary;
  }
  return nullptr;
}

bool NiD3DShaderFactory::RemoveLibrary(const NiFixedString& kName) {
  for (auto kIt = m_kLibraries.begin(); kIt != m_kLibraries.end(); ++kIt) {
    if (NiFixedString((*kIt)->GetName()) != kName) continue;
    // A count of 1 means the list holds the last reference. The erase invalidates the iterator, so
    // the function returns without advancing it.
    if ((*kIt)->GetRefCount() == 1) m_kLibraries.erase(kIt);
    return true;
  }
  return false;
}

void NiD3DShaderFactory::RemoveAllLibraries() { m_kLibraries.clear(); }

NiShaderLibrary* NiD3DShaderFactory::GetFirstLibrary() {
  m_uiLibraryCursor = 0;
  return m_kLibraries.empty() ? nullptr : m_kLibraries[0];
}

NiShaderLibrary* NiD3DShaderFactory::GetNextLibrary() {
  if (m_uiLibraryCursor + 1 >= m_kLibraries.size()) {
    // Parks the cursor at the end, so repeated calls on an unchanged list keep returning null
    // until GetFirstLibrary starts again.
    m_uiLibraryCursor = m_kLibraries.size();
    return nullptr;
  }
  return m_kLibraries[++m_uiLibraryCursor];
}

uint32_t NiD3DShaderFactory::CreatePixelShaderVersion(uint32_t uiMajor, uint32_t uiMinor) const {
  // Major 3 and minor 0 give 0xFFFF0300. Only the low byte of each number is used, so they cannot
  // spill into the upper half that marks a pixel shader.
  return 0xFFFF0000 | (uiMajor & 0xFF) << 8 | (uiMinor & 0xFF);
}

uint32_t NiD3DShaderFactory::CreateVertexShaderVersion(uint32_t uiMajor, uint32_t uiMinor) const {
  // Major 2 and minor 1 give 0xFFFE0201; the upper half tells it from a pixel shader version.
  return 0xFFFE0000 | (uiMajor & 0xFF) << 8 | (uiMinor & 0xFF);
}

const char* NiD3DShaderFactory::GetFirstProgramDirectory() {
  NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance();
  return pkPrograms ? pkPrograms->GetFirstProgramDirectory() : nullptr;
}

const char* NiD3DShaderFactory::GetNextProgramDirectory() {
  NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance();
  return pkPrograms ? pkPrograms->GetNextProgramDirectory() : nullptr;
}

void NiD3DShaderFactory::AddProgramDirectory(const char* pcPath) {
  if (NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance()) {
    pkPrograms->AddProgramDirectory(pcPath);
  }
}

void NiD3DShaderFactory::RemoveProgramDirectory(const char* pcPath) {
  if (NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance()) {
    pkPrograms->RemoveProgramDirectory(pcPath);
  }
}

void NiD3DShaderFactory::RemoveAllProgramDirectories() {
  if (NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance()) {
    pkPrograms->RemoveAllProgramDirectories();
  }
}

void NiD3DShaderFactory::SetRenderer(NiDX9Renderer* pkRenderer) {
  // Setting the same renderer again must not empty the map, so it ends here.
  if (pkRenderer == m_pkRenderer) return;
  m_pkRenderer = pkRenderer;
  RemoveAllShaders();
  for (NiShaderLibrary* pkLibrary : m_kLibraries) pkLibrary->SetRenderer(pkRenderer);
}

void NiD3DShaderFactory::PurgeShaderRendererData() {
  if (m_pkRenderer) m_pkRenderer->PurgeAllD3DShaders();
}

void NiD3DShaderFactory::RestoreShaders() {
  if (!m_pkRenderer) return;
  for (auto& kEntry : m_kShaders) {
    auto* pkShader = NiDynamicCast<NiD3DShaderInterface>(kEntry.second);
    // Shaders that are still initialised are left alone. For the others the renderer is set first,
    // so that a reset handler using the device finds the present one.
    if (!pkShader || pkShader->IsInitialized()) continue;
    pkShader->SetD3DRenderer(m_pkRenderer);
    pkShader->HandleResetDevice();
    m_pkRenderer->RegisterD3DShader(pkShader);
  }
}
