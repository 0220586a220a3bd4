/*
 * Plugs static callbacks into the shader factory and then drives the factory over the shader
 * folders. The factory calls back into RunNSFParser for each folder and into one of the two create
 * functions for each library load. Both loads go through a single create-function slot, so each
 * function has to be installed right before its own load.
 */
#include "client/world/render/ShaderHelper.h"

#include "client/app/QdError.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/shaderlib/NSFFileCollector.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"

bool ShaderHelper::SetupShaderSystem(const char* const* apcProgramFolders, uint32_t uiProgramFolderCount,
                                     const char* const* apcShaderFolders, uint32_t uiShaderFolderCount) {
  NiShaderFactory::SetErrorFunction(&ShaderHelper::ShaderErrorCallback);
  if (NiD3DShaderProgramFactory* pkPrograms = NiD3DShaderProgramFactory::GetInstance()) {
    for (uint32_t i = 0; i < uiProgramFolderCount; ++i) pkPrograms->AddProgramDirectory(apcProgramFolders[i]);
  }
  // Both steps below read the folders from these members, so they are set first. The pointer is
  // kept and the array is not copied: it must outlive any later call of either step.
  m_uiShaderFolderCount = uiShaderFolderCount;
  m_apcShaderFolders = apcShaderFolders;
  RunShaderParsers();
  RegisterShaderLibraries();
  return true;
}

bool ShaderHelper::RunShaderParsers() {
  NiShaderFactory::SetParserFunction(&ShaderHelper::RunNSFParser);
  for (uint32_t i = 0; i < m_uiShaderFolderCount; ++i) {
    // A folder in which nothing was parsed is logged, and the loop goes on to the next one.
    if (NiShaderFactory::RunParserFunction(nullptr, m_apcShaderFolders[i], true) == 0)
      QdOutputDebugString("NSF parser library failed to parse any shaders!\n");
  }
  return true;
}

bool ShaderHelper::RegisterShaderLibraries() {
  const auto iCount = static_cast<int>(m_uiShaderFolderCount);
  NiShaderFactory::SetLibraryCreateFunction(&ShaderHelper::CreateNSBLibrary);
  if (!NiShaderFactory::LoadAndRegisterShaderLibrary(nullptr, iCount, m_apcShaderFolders, true))
    QdOutputDebugString("NSB shader library failed to load any shaders!\n");
  // Replaces the binary library's create function, so the second load offers the same folders to
  // the effect-file library.
  NiShaderFactory::SetLibraryCreateFunction(&ShaderHelper::CreateFXLibrary);
  if (!NiShaderFactory::LoadAndRegisterShaderLibrary(nullptr, iCount, m_apcShaderFolders, true))
    QdOutputDebugString("FX shader library failed to load any shaders!\n");
  return true;
}

uint32_t ShaderHelper::ShaderErrorCallback(const char* pcError, uint32_t uiCode, bool bRecoverable) {
  // A null text is reported as an empty string, because %s needs a valid pointer.
  QdError("ShaderHelper::ShaderErrorCallback", "[ShaderHelper] Shader Error %s, %d, %d", pcError ? pcError : "",
          static_cast<int>(uiCode), bRecoverable ? 1 : 0);
  return 0;
}

bool ShaderHelper::CreateNSBLibrary(const char*, NiRenderer* pkRenderer, int iFolderCount,
                                    const char* const* apcFolders, bool bRecurse, NiShaderLibrary** ppkLibrary) {
  // The result is set to null before anything can fail, so the caller never reads a stale library
  // after false.
  if (!ppkLibrary) return false;
  *ppkLibrary = nullptr;
  NSBShaderLib* pkLibrary = NSBShaderLib::Create(iFolderCount, apcFolders, bRecurse);
  if (!pkLibrary) return false;
  // The library builds its binary shaders for this renderer.
  pkLibrary->SetRenderer(pkRenderer);
  *ppkLibrary = pkLibrary;
  return true;
}

bool ShaderHelper::CreateFXLibrary(const char*, NiRenderer* pkRenderer, int iFolderCount,
                                   const char* const* apcFolders, bool bRecurse, NiShaderLibrary** ppkLibrary) {
  if (!ppkLibrary) return false;
  *ppkLibrary = nullptr;
  // Success needs both a true result and a library: a load that reports true but leaves the
  // pointer null counts as a failure.
  return NiD3DXEffectShaderLib::LoadShaderLibrary(pkRenderer, iFolderCount, apcFolders, bRecurse, ppkLibrary) &&
         *ppkLibrary;
}

uint32_t ShaderHelper::RunNSFParser(const char*, NiRenderer*, const char* pcFolder, bool bRecurse) {
  return RunShaderParser(pcFolder, bRecurse);
}
