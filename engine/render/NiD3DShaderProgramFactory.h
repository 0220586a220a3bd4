#pragma once
// Shares vertex and pixel programs by name: one registry per program kind,
// filled by the program creators registered under file extensions. Also the
// ordered list of program directories that bare file names are resolved
// against; the most recently added directory is searched first.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/scene/NiRefObject.h"

class IDirect3DVertexDeclaration9;
class NiD3DPixelShader;
class NiD3DShaderProgramCreator;
class NiD3DVertexShader;

class NiD3DShaderProgramFactory : public NiRefObject {
 public:
  // The factory lives with the renderer's shader environment.
  static NiD3DShaderProgramFactory* GetInstance() { return ms_pkFactory; }
  static void Create();
  static void Destroy();

  // Creators by type key ("vsh", "hlsl"): a key with a '.' is refused; keys
  // are lower-cased.
  static bool RegisterProgramCreator(const char* pcKey, NiD3DShaderProgramCreator* pkCreator);
  static void UnregisterProgramCreator(NiD3DShaderProgramCreator* pkCreator);
  // The creator for a file name's extension, or for the argument as a key
  // when it has none.
  static NiD3DShaderProgramCreator* GetProgramCreator(const char* pcFileNameOrKey);
  static void ShutdownCreatorTable();
  // Added to every creator's own compile flags.
  static uint32_t GetUniversalShaderCreationFlags() { return ms_uiUniversalFlags; }
  static void SetUniversalShaderCreationFlags(uint32_t uiFlags) { ms_uiUniversalFlags = uiFlags; }

  ~NiD3DShaderProgramFactory() override;

  // A program registered under the name is returned as it is; otherwise
  // the creator builds one, registered under its own name.
  NiD3DVertexShader* CreateVertexShaderFromFile(const char* pcFileName, const char* pcProgramName,
                                                const char* pcEntryPoint, const char* pcTarget,
                                                IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                bool bSoftwareVP, bool bRecoverable = false);
  NiD3DPixelShader* CreatePixelShaderFromFile(const char* pcFileName, const char* pcProgramName,
                                              const char* pcEntryPoint, const char* pcTarget,
                                              bool bRecoverable = false);
  NiD3DVertexShader* CreateVertexShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcTypeKey,
                                                  const char* pcProgramName, const char* pcEntryPoint,
                                                  const char* pcTarget, IDirect3DVertexDeclaration9* pkDeclaration,
                                                  uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable = false);
  NiD3DPixelShader* CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcTypeKey,
                                                const char* pcProgramName, const char* pcEntryPoint,
                                                const char* pcTarget, bool bRecoverable = false);
  bool RecreateVertexShader(NiD3DVertexShader* pkProgram);
  bool RecreatePixelShader(NiD3DPixelShader* pkProgram);
  // Takes the program out of the registry (it is not released).
  void ReleaseVertexShader(NiD3DVertexShader* pkProgram);
  void ReleasePixelShader(NiD3DPixelShader* pkProgram);
  NiD3DVertexShader* FindVertexShader(const char* pcName) const;
  NiD3DPixelShader* FindPixelShader(const char* pcName) const;
  void InsertVertexShader(NiD3DVertexShader* pkProgram);
  void InsertPixelShader(NiD3DPixelShader* pkProgram);
  // Every registered program drops or makes again its device object.
  void ReleaseAllDeviceShaders();
  void RestoreAllDeviceShaders();

  // Paths are kept with backslashes; one entry per path ignoring case.
  void AddProgramDirectory(const char* pcPath);
  void RemoveProgramDirectory(const char* pcPath);
  void RemoveAllProgramDirectories();
  // Null at the end; the cursor is the factory's own.
  const char* GetFirstProgramDirectory();
  const char* GetNextProgramDirectory();
  // The file as it is when it exists, else the first directory that holds
  // its name and extension; false (reported) when none does.
  static bool ResolveProgramFileName(const char* pcFileName, char* pcOut, size_t stOutSize);

 private:
  NiD3DShaderProgramFactory() = default;

  static NiD3DShaderProgramFactory* ms_pkFactory;
  static uint32_t ms_uiUniversalFlags;

  std::list<std::string> m_kDirectories;
  std::list<std::string>::const_iterator m_kDirectoryCursor = m_kDirectories.end();
  std::unordered_map<std::string, NiD3DVertexShader*> m_kVertexShaders;
  std::unordered_map<std::string, NiD3DPixelShader*> m_kPixelShaders;
};
