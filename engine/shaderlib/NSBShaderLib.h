#pragma once
// The binary shader library: every ".NSB" file of its folders loaded into a
// shader description, found by name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiShaderLibrary.h"
#include "engine/shaderlib/NSBShader.h"

class NiRenderer;
class NiShaderLibraryDescription;

class NSBShaderLib : public NiShaderLibrary {
 public:
  // Null when no folder gave a shader.
  static NSBShaderLib* Create(int directoryCount, const char* const* directories, bool recurse);
  ~NSBShaderLib() override;

  // False only when nothing of the folder loaded and a file failed.
  bool LoadNSBShaders(const char* directory, bool recurse);
  // Refused for null and for a shader whose name is in the list already.
  bool InsertNSBShader(NSBShader* shader);
  // Exact, case-sensitive name.
  NSBShader* GetNSBShader(const std::string& name) const;
  uint32_t GetShaderCount() const { return static_cast<uint32_t>(m_kShaders.size()); }

  void SetRenderer(NiRenderer* renderer) override { m_pkRenderer = renderer; }
  // The named shader's binary shader for the renderer and implementation;
  // null for an unknown name or another renderer than Direct3D 9.
  NiShader* GetShader(NiRenderer* renderer, const char* name, uint32_t implementation) override;
  // Drops the binary shader the implementation built; false when it has
  // none.
  bool ReleaseShader(const char* name, uint32_t implementation) override;
  bool ReleaseShader(NiShader* shader) override;
  // Every shader's description, with the versions and platforms of all.
  NiShaderLibraryDescription* GetShaderLibraryDesc() override { return m_spDescription; }
  NiRenderer* GetRenderer() const { return m_pkRenderer; }

 private:
  NSBShaderLib();

  NiRenderer* m_pkRenderer = nullptr;
  std::vector<NSBShaderPtr> m_kShaders;
  NiPointer<NiShaderLibraryDescription> m_spDescription;
};

using NSBShaderLibPtr = NiPointer<NSBShaderLib>;

// The files of one folder scan, loaded into a library.
class NSBFileCollector {
 public:
  static NSBFileCollector* GetInstance();
  static void DestroyInstance();

  bool LoadShaderFiles(NSBShaderLib& library, const char* directory, bool recurse);
  bool LoadAllFiles(NSBShaderLib& library);

 private:
  static NSBFileCollector* ms_pkInstance;
  std::vector<std::string> m_kFiles;
};
