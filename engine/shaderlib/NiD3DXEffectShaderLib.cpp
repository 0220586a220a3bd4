#include "engine/shaderlib/NiD3DXEffectShaderLib.h"

#include "engine/scene/NiRenderer.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/ShaderDirectoryScan.h"
#include "platform/win32/DebugOutput.h"

NiRenderer* NiD3DXEffectShaderLib::ms_pkDefaultRenderer = nullptr;
NiD3DXEffectFileCollector* NiD3DXEffectFileCollector::ms_pkInstance = nullptr;

NiD3DXEffectShaderLib::NiD3DXEffectShaderLib() : NiShaderLibrary(NiFixedString("NiD3DXEffectShaderLib")) {}

NiD3DXEffectShaderLib::~NiD3DXEffectShaderLib() { win32::DebugOutput::WriteNarrow("Releasing D3DXEffect Shaders!\n"); }

bool NiD3DXEffectShaderLib::LoadShaderLibrary(NiRenderer* renderer, int directoryCount,
                                              const char* const* directories, bool recurse,
                                              NiShaderLibrary** library) {
  if (library) *library = nullptr;
  if (!renderer) renderer = ms_pkDefaultRenderer;
  if (!renderer || !library) return false;
  auto* effects = new NiD3DXEffectShaderLib();
  effects->SetRenderer(renderer);
  for (int i = 0; i < directoryCount && directories; ++i) {
    NiD3DXEffectFileCollector* collector = NiD3DXEffectFileCollector::GetInstance();
    if (!collector->LoadD3DXEffectFiles(*effects, directories[i], recurse)) {
      win32::DebugOutput::WriteNarrow(std::string("LoadD3DXEffectFiles failed on ") +
                                      (directories[i] ? directories[i] : "") + "\n");
    }
  }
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
    if (held.get() == file) {
      win32::DebugOutput::WriteNarrow("File " + file->GetName() + " already in list??\n");
      return false;
    }
  }
  m_kFiles.emplace_back(file);
  return true;
}

NiD3DXEffectFile* NiD3DXEffectShaderLib::FindFile(const std::string& name) const {
  for (const auto& file : m_kFiles) {
    if (file->GetName() == name) return file.get();
  }
  return nullptr;
}

NiD3DXEffectFileCollector* NiD3DXEffectFileCollector::GetInstance() {
  if (!ms_pkInstance) ms_pkInstance = new NiD3DXEffectFileCollector();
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
  for (const std::string& path : m_kFiles) {
    win32::DebugOutput::WriteNarrow("Attempting to load " + path + "\n");
    NiD3DXEffectFile* file = cache->GetEffectFile(path);
    if (!file) {
      win32::DebugOutput::WriteNarrow("Failed to load " + path + "\n");
      continue;
    }
    win32::DebugOutput::WriteNarrow("Loaded " + path + "\n");
    library.AddEffectFile(file);
  }
  return true;
}

bool NiD3DXEffectFileCollector::LoadD3DXEffectFiles(NiD3DXEffectShaderLib& library, const char* directory,
                                                    bool recurse) {
  ScanDirectory(directory, ".FX", recurse);
  if (NiD3DXEffectFileCache::GetUseD3DXFallbacks()) ScanDirectory(directory, ".FXL", recurse);
  return LoadAllFiles(library);
}
