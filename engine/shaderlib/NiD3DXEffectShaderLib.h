#pragma once
// The effect shader library: every effect file found below its folders,
// compiled once through the effect file cache and kept in the order added.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiShaderLibrary.h"

class NiD3DXEffectFile;
class NiRenderer;

class NiD3DXEffectShaderLib : public NiShaderLibrary {
 public:
  // The library-creation hook: null without a renderer (given or default)
  // or when no folder gave an effect file.
  static bool LoadShaderLibrary(NiRenderer* renderer, int directoryCount, const char* const* directories,
                                bool recurse, NiShaderLibrary** library);
  static void SetDefaultRenderer(NiRenderer* renderer) { ms_pkDefaultRenderer = renderer; }
  static NiRenderer* GetDefaultRenderer() { return ms_pkDefaultRenderer; }

  NiD3DXEffectShaderLib();
  // Deletes its files.
  ~NiD3DXEffectShaderLib() override;

  // Refused for null and for a file the library holds already.
  bool AddEffectFile(NiD3DXEffectFile* file);
  NiD3DXEffectFile* FindFile(const std::string& name) const;
  uint32_t GetFileCount() const { return static_cast<uint32_t>(m_kFiles.size()); }
  void SetRenderer(NiRenderer* renderer) { m_pkRenderer = renderer; }
  NiRenderer* GetRenderer() const { return m_pkRenderer; }

 private:
  static NiRenderer* ms_pkDefaultRenderer;

  NiRenderer* m_pkRenderer = nullptr;
  std::vector<std::unique_ptr<NiD3DXEffectFile>> m_kFiles;
};

// The effect files of one folder scan ("*.fx", and "*.fxl" while fallbacks
// are on), loaded into a library.
class NiD3DXEffectFileCollector {
 public:
  // Made on first use; its list is emptied on every call.
  static NiD3DXEffectFileCollector* GetInstance();
  static void DestroyInstance();

  uint32_t ScanDirectory(const char* directory, const char* extension, bool recurse);
  bool LoadAllFiles(NiD3DXEffectShaderLib& library);
  bool LoadD3DXEffectFiles(NiD3DXEffectShaderLib& library, const char* directory, bool recurse);
  const std::vector<std::string>& GetFiles() const { return m_kFiles; }

 private:
  static NiD3DXEffectFileCollector* ms_pkInstance;
  std::vector<std::string> m_kFiles;
};
