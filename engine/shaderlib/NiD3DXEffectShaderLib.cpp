/*
 * Turns folders of effect files into a shader library and answers shader requests by name.
 * LoadShaderLibrary makes the library, gives it its renderer, then has the shared collector scan
 * each folder and add the files that the effect file cache could load. Adding a file enters its
 * technique sets in a name table, and GetShader and ReleaseShader go through that table to the
 * set, which makes or releases the shader for one implementation. The renderer must be set before
 * loading, because the file cache and the device lock both take it from there.
 */
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectShader.h"
#include "engine/shaderlib/ShaderDirectoryScan.h"
#include "engine/system/NiDebugOutput.h"

NiRenderer* NiD3DXEffectShaderLib::ms_pkDefaultRenderer = nullptr;
NiD3DXEffectFileCollector* NiD3DXEffectFileCollector::ms_pkInstance = nullptr;

NiD3DXEffectShaderLib::NiD3DXEffectShaderLib() : NiShaderLibrary(NiFixedString("NiD3DXEffectShaderLib")) {}

NiD3DXEffectShaderLib::~NiD3DXEffectShaderLib() {
  NiDebugOutput("Releasing D3DXEffect Shaders!\n");
  // The name table holds counted pointers to technique sets of the files, so both containers have
  // to be emptied before a set can lose the library's references.
  m_kShaders.clear();
  m_kFiles.clear();
}

// The shaders made so far, their device data dropped with the effects,
// belong to the renderer that goes: the next one makes its own.
void NiD3DXEffectShaderLib::SetRenderer(NiRenderer* renderer) {
  // Calling again with the same renderer costs nothing and keeps the shaders, which matters
  // because GetShader passes through here on every request.
  if (renderer == m_pkRenderer) return;
  m_pkRenderer = renderer;
  NiD3DXEffectFileCache::SetEffectRenderer(renderer);
  for (const auto& file : m_kFiles) {
    for (const auto& set : file->GetTechniqueSets()) set.second->ReleaseShaders();
  }
}

bool NiD3DXEffectShaderLib::LoadShaderLibrary(NiRenderer* renderer, int directoryCount,
                                              const char* const* directories, bool recurse,
                                              NiShaderLibrary** library) {
  // Cleared first, so every failing return leaves the caller with null rather than an old pointer.
  if (library) *library = nullptr;
  if (!renderer) renderer = ms_pkDefaultRenderer;
  if (!renderer || !library) return false;
  auto* effects = new NiD3DXEffectShaderLib();
  // Must come before the scan: it hands the renderer to the effect file cache, and LoadAllFiles
  // reads it back from the library to take the lock.
  effects->SetRenderer(renderer);
  for (int i = 0; i < directoryCount && directories; ++i) {
    // Fetched anew for each folder because GetInstance empties the list; otherwise the second
    // folder would load the first folder's paths again.
    NiD3DXEffectFileCollector* collector = NiD3DXEffectFileCollector::GetInstance();
    if (!collector->LoadD3DXEffectFiles(*effects, directories[i], recurse)) {
      NiD3DUtility::Trace("LoadD3DXEffectFiles failed on %s\n", directories[i] ? directories[i] : "");
    }
  }
  // A folder that yields nothing is tolerated as long as another one gives a file. With none at
  // all the library was never handed out, so it is deleted here.
  if (effects->GetFileCount() == 0) {
    delete effects;
    return false;
  }
  *library = effects;
  return true;
}

bool NiD3DXEffectShaderLib::AddEffectFile(NiD3DXEffectFile* file) {
  if (!file) return false;
  for (const auto& held : m_kFiles) {
    if (held == file) {
      NiD3DUtility::Trace("File %s already in list??\n", file->GetName().c_str());
      return false;
    }
  }
  m_kFiles.emplace_back(file);
  // Made with the first file, so GetShaderLibraryDesc returns null on a library that has taken
  // none.
  if (!m_spDescription) m_spDescription = new NiShaderLibraryDescription;
  for (const auto& entry : file->GetTechniqueSets()) {
    NiShaderDescription* description = entry.second->GetShaderDesc(file->GetAttributes());
    m_spDescription->AddShaderDescription(description);
    m_spDescription->AddRequirements(*description);
    // A later file wins a name clash: if two files both have a set named Glow, FindShader returns
    // the second file's set, while the description has received an entry from each.
    m_kShaders[entry.first] = entry.second;
  }
  return true;
}

NiShaderLibraryDescription* NiD3DXEffectShaderLib::GetShaderLibraryDesc() { return m_spDescription; }

NiD3DXEffectTechniqueSet* NiD3DXEffectShaderLib::FindShader(const std::string& name) const {
  auto found = m_kShaders.find(name);
  // The explicit conversion gives both arms of the conditional the same raw pointer type. The
  // table keeps its reference; the caller gets none.
  return found == m_kShaders.end() ? nullptr : found->second.operator NiD3DXEffectTechniqueSet*();
}

NiShader* NiD3DXEffectShaderLib::GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) {
  // Asking with another renderer switches the whole library to it, and the shaders of every set
  // are released before the lookup.
  SetRenderer(renderer);
  NiD3DXEffectTechniqueSet* set = name ? FindShader(name) : nullptr;
  auto* direct3D = NiDynamicCast<NiDX9Renderer>(renderer);
  return set && direct3D ? set->GetD3DShader(direct3D, implementation) : nullptr;
}

bool NiD3DXEffectShaderLib::ReleaseShader(const char* name, uint32_t implementation) {
  NiD3DXEffectTechniqueSet* set = name ? FindShader(name) : nullptr;
  NiD3DXEffectTechnique* technique = set ? set->GetTechnique(implementation) : nullptr;
  return technique && technique->ReleaseShader();
}

bool NiD3DXEffectShaderLib::ReleaseShader(NiShader* shader) {
  if (!shader) return false;
  // A shader chosen as the default reports no implementation of its own.
  auto* effect = NiDynamicCast<NiD3DXEffectShader>(shader);
  return ReleaseShader(shader->GetName(), effect ? effect->GetTechniqueIndex() : shader->GetImplementation());
}

NiD3DXEffectFile* NiD3DXEffectShaderLib::FindFile(const std::string& name) const {
  for (const auto& file : m_kFiles) {
    if (file->GetName() == name) return file;
  }
  return nullptr;
}

NiD3DXEffectFileCollector* NiD3DXEffectFileCollector::GetInstance() {
  if (!ms_pkInstance) ms_pkInstance = new NiD3DXEffectFileCollector();
  // Also invalidates what GetFiles showed before, so read the list before asking for the instance
  // again.
  ms_pkInstance->m_kFiles.clear();
  return ms_pkInstance;
}

void NiD3DXEffectFileCollector::DestroyInstance() {
  delete ms_pkInstance;
  ms_pkInstance = nullptr;
}

uint32_t NiD3DXEffectFileCollector::ScanDirectory(const char* directory, const char* extension, bool recurse) {
  return ShaderDirectoryScan::ScanDirectory(directory, extension, recurse, m_kFiles, ShaderDirectoryScan::LOG_EFFECT);
}

bool NiD3DXEffectFileCollector::LoadAllFiles(NiD3DXEffectShaderLib& library) {
  NiD3DXEffectFileCache* cache = NiD3DXEffectFileCache::GetInstance();
  // The device compiles every file of the list under one hold of its lock.
  NiRenderer* renderer = library.GetRenderer();
  // The lock and unlock must stay paired: a failed file continues the loop instead of returning,
  // so the unlock below is reached.
  if (renderer) renderer->LockRenderer();
  for (const std::string& path : m_kFiles) {
    NiD3DUtility::Trace("Attempting to load %s\n", path.c_str());
    NiD3DXEffectFile* file = cache->GetEffectFile(path);
    if (!file) {
      NiD3DUtility::Trace("Failed to load %s\n", path.c_str());
      continue;
    }
    NiD3DUtility::Trace("Loaded %s\n", path.c_str());
    // The result is not needed: a file the library already holds is refused there and the loop
    // goes on.
    library.AddEffectFile(file);
  }
  if (renderer) renderer->UnlockRenderer();
  return true;
}

bool NiD3DXEffectFileCollector::LoadD3DXEffectFiles(NiD3DXEffectShaderLib& library, const char* directory,
                                                    bool recurse) {
  ScanDirectory(directory, ".FX", recurse);
  // Both scans fill the one list before anything is loaded, so .fxl files are compiled under the
  // same lock as the .fx files.
  if (NiD3DXEffectFileCache::GetUseD3DXFallbacks()) ScanDirectory(directory, ".FXL", recurse);
  return LoadAllFiles(library);
}
