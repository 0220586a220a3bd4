#pragma once
// The Direct3D shader factory: the shaders already built, keyed by name and
// implementation, and the shader libraries that build them, asked in turn
// when a shader is not registered yet. It also forwards the program
// directories of the program factory and builds shader version words.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiPointer.h"

class NiDX9Renderer;

class NiD3DShaderFactory : public NiShaderFactory {
 public:
  // The Direct3D factory, made the current one; the current factory when
  // the Direct3D one exists already.
  static NiShaderFactory* Create();
  static void Destroy();
  static bool IsActive();
  // Makes the Direct3D factory current (another factory's shaders and
  // libraries are removed); false when it is current already.
  static bool MakeActive();
  static NiD3DShaderFactory* GetD3DShaderFactory() { return ms_pkD3DFactory; }
  static const char* GetCompilerVersionName(uint32_t uiVersion);

  ~NiD3DShaderFactory() override;

  NiShader* RetrieveShader(const NiFixedString& kName, uint32_t uiImplementation, bool bReportNotFound) override;
  NiShader* FindShader(const NiFixedString& kName, uint32_t uiImplementation) override;
  // Asks the libraries to release a registered shader.
  bool ReleaseShader(NiShader* pkShader) override;
  bool ReleaseShader(const NiFixedString& kName, uint32_t uiImplementation) override;
  void InsertShader(NiShader* pkShader, uint32_t uiImplementation) override;
  void RemoveShader(const NiFixedString& kName, uint32_t uiImplementation) override;
  void RemoveAllShaders() override;
  // Drops every entry of a shader that is going away.
  void ForgetShader(const NiShader* pkShader);
  bool IsDefaultImplementation(NiShader* pkShader) override;
  // Replaces (and releases) a library of the same name.
  void InsertLibrary(NiShaderLibrary* pkLibrary) override;
  NiShaderLibrary* FindLibrary(const NiFixedString& kName) override;
  // Only a library nothing else references leaves; true when found.
  bool RemoveLibrary(const NiFixedString& kName) override;
  void RemoveAllLibraries() override;
  NiShaderLibrary* GetFirstLibrary() override;
  NiShaderLibrary* GetNextLibrary() override;
  uint32_t GetMinorPixelShaderVersion(uint32_t uiVersion) const override { return uiVersion & 0xFF; }
  uint32_t GetMajorPixelShaderVersion(uint32_t uiVersion) const override { return (uiVersion >> 8) & 0xFF; }
  uint32_t CreatePixelShaderVersion(uint32_t uiMajor, uint32_t uiMinor) const override;
  uint32_t GetMinorVertexShaderVersion(uint32_t uiVersion) const override { return uiVersion & 0xFF; }
  uint32_t GetMajorVertexShaderVersion(uint32_t uiVersion) const override { return (uiVersion >> 8) & 0xFF; }
  uint32_t CreateVertexShaderVersion(uint32_t uiMajor, uint32_t uiMinor) const override;
  const char* GetPlatformName() const { return "DX9"; }

  // Forwarded to the program factory; null or nothing without one.
  const char* GetFirstProgramDirectory();
  const char* GetNextProgramDirectory();
  void AddProgramDirectory(const char* pcPath);
  void RemoveProgramDirectory(const char* pcPath);
  void RemoveAllProgramDirectories();

  // Passes a new renderer to every library; the shaders registered so far
  // were made for the old one and are forgotten.
  void SetRenderer(NiDX9Renderer* pkRenderer);
  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
  // The renderer's shaders drop their device objects and are forgotten.
  void PurgeShaderRendererData();
  // Registered shaders not initialised are bound again and remade.
  void RestoreShaders();

 private:
  NiD3DShaderFactory() = default;

  using ShaderKey = std::pair<std::string, uint32_t>;
  static ShaderKey KeyOf(const char* pcName, uint32_t uiImplementation);
  bool AskLibrariesToRelease(NiShader* pkShader, const char* pcName, uint32_t uiImplementation);

  static NiD3DShaderFactory* ms_pkD3DFactory;

  NiDX9Renderer* m_pkRenderer = nullptr;
  // Keyed by (name, implementation): "Foo1" with 2 and "Foo" with 12 differ.
  std::map<ShaderKey, NiShader*> m_kShaders;
  size_t m_uiLibraryCursor = 0;
  std::vector<NiPointer<NiShaderLibrary>> m_kLibraries;
  std::recursive_mutex m_kLock;
};
