#pragma once
// The effect shader library: every effect file found below its folders,
// compiled once through the effect file cache and kept in the order added.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/NiShaderLibrary.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"

class NiD3DXEffectFile;
class NiRenderer;
class NiShaderLibraryDescription;

class NiD3DXEffectShaderLib : public NiShaderLibrary {
 public:
  // The library-creation hook: null without a renderer (given or default)
  // or when no folder gave an effect file.
  static bool LoadShaderLibrary(NiRenderer* renderer, int directoryCount, const char* const* directories,
                                bool recurse, NiShaderLibrary** library);
  static void SetDefaultRenderer(NiRenderer* renderer) { ms_pkDefaultRenderer = renderer; }
  static NiRenderer* GetDefaultRenderer() { return ms_pkDefaultRenderer; }

  NiD3DXEffectShaderLib();
  // Lets go of its files.
  ~NiD3DXEffectShaderLib() override;

  // Refused for null and for a file the library holds already. The file's
  // shaders join the library's description and its shader table.
  bool AddEffectFile(NiD3DXEffectFile* file);
  NiD3DXEffectFile* FindFile(const std::string& name) const;
  uint32_t GetFileCount() const { return static_cast<uint32_t>(m_kFiles.size()); }
  // Effects are made on the renderer's device from now on.
  void SetRenderer(NiRenderer* renderer) override;
  NiRenderer* GetRenderer() const { return m_pkRenderer; }

  // The named shader's implementation (or the first the device takes);
  // null for an unknown name or another renderer than Direct3D 9.
  NiShader* GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) override;
  // False when the implementation had no shader.
  bool ReleaseShader(const char* name, uint32_t implementation) override;
  // An effect shader is found by the technique that made it.
  bool ReleaseShader(NiShader* shader) override;
  NiShaderLibraryDescription* GetShaderLibraryDesc() override;
  NiD3DXEffectTechniqueSet* FindShader(const std::string& name) const;

 private:
  static NiRenderer* ms_pkDefaultRenderer;

  NiRenderer* m_pkRenderer = nullptr;
  std::vector<NiPointer<NiD3DXEffectFile>> m_kFiles;
  std::map<std::string, NiD3DXEffectTechniqueSetPtr> m_kShaders;
  NiPointer<NiShaderLibraryDescription> m_spDescription;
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
