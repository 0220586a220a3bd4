#pragma once
// Makes the shader libraries available before anything draws with a named
// shader: the shader-error report first, then the folders of vertex and
// pixel programs, the text-shader parser over the shader folders (which
// writes their binary form), the binary shader library and last the
// effect-file library. Missing or broken shader files never stop start-up:
// each step logs what it found and the set-up goes on.
#include <cstdint>

class NiRenderer;
class NiShaderLibrary;

class ShaderHelper {
 public:
  // True once every step has run.
  bool SetupShaderSystem(const char* const* apcProgramFolders, uint32_t uiProgramFolderCount,
                         const char* const* apcShaderFolders, uint32_t uiShaderFolderCount);
  bool RunShaderParsers();
  bool RegisterShaderLibraries();

  // The shader factory's error report: each error goes to QdError.
  static uint32_t ShaderErrorCallback(const char* pcError, uint32_t uiCode, bool bRecoverable);
  static bool CreateNSBLibrary(const char* pcName, NiRenderer* pkRenderer, int iFolderCount,
                               const char* const* apcFolders, bool bRecurse, NiShaderLibrary** ppkLibrary);
  static bool CreateFXLibrary(const char* pcName, NiRenderer* pkRenderer, int iFolderCount,
                              const char* const* apcFolders, bool bRecurse, NiShaderLibrary** ppkLibrary);
  static uint32_t RunNSFParser(const char* pcName, NiRenderer* pkRenderer, const char* pcFolder, bool bRecurse);

 private:
  uint32_t m_uiShaderFolderCount = 0;
  const char* const* m_apcShaderFolders = nullptr;
};
