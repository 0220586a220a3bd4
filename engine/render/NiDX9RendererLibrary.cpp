/*
 * Sets up and tears down the process-wide services that shader programs are made through. Init
 * creates three program creators, registers them with NiD3DShaderProgramFactory by file extension,
 * creates the shader factory and installs the standard material as default. Shutdown takes the
 * creators out of the factory before deleting them, then destroys the shader factory and releases
 * the pass and texture stage pools. The creators are owned by the file-level pointers here.
 */
#include "engine/render/NiDX9RendererLibrary.h"

#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DAssemblyProgramCreator.h"
#include "engine/render/NiD3DCompiledProgramCreator.h"
#include "engine/render/NiD3DHLSLProgramCreator.h"
#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DTextureStage.h"
#include "engine/scene/NiRenderer.h"

namespace {

NiD3DAssemblyProgramCreator* g_pkAssemblyCreator = nullptr;
NiD3DCompiledProgramCreator* g_pkCompiledCreator = nullptr;
NiD3DHLSLProgramCreator* g_pkHLSLCreator = nullptr;

}  // namespace

void NiDX9RendererLibraryInit() {
  // The creator made last doubles as the initialised flag, so a repeated call does nothing until
  // Shutdown has set it back to null.
  if (g_pkHLSLCreator) return;
  g_pkAssemblyCreator = new NiD3DAssemblyProgramCreator;
  g_pkCompiledCreator = new NiD3DCompiledProgramCreator;
  g_pkHLSLCreator = new NiD3DHLSLProgramCreator;
  NiD3DShaderProgramFactory::RegisterProgramCreator("vsh", g_pkAssemblyCreator);
  NiD3DShaderProgramFactory::RegisterProgramCreator("psh", g_pkAssemblyCreator);
  NiD3DShaderProgramFactory::RegisterProgramCreator("vso", g_pkCompiledCreator);
  NiD3DShaderProgramFactory::RegisterProgramCreator("pso", g_pkCompiledCreator);
  NiD3DShaderProgramFactory::RegisterProgramCreator("hlsl", g_pkHLSLCreator);
  // Init returns nothing, so a failure shows only through ReportError.
  if (!NiD3DShaderFactory::Create()) NiRenderer::ReportError("Failed to create shader factory!");
  NiStandardMaterial::InstallAsDefaultMaterial();
}

void NiDX9RendererLibraryShutdown() {
  NiRenderer::SetDefaultMaterialFactory(nullptr);
  // Unregister while the objects still exist; deleting them first would leave the factory with
  // dangling pointers.
  NiD3DShaderProgramFactory::UnregisterProgramCreator(g_pkAssemblyCreator);
  NiD3DShaderProgramFactory::UnregisterProgramCreator(g_pkCompiledCreator);
  NiD3DShaderProgramFactory::UnregisterProgramCreator(g_pkHLSLCreator);
  delete g_pkAssemblyCreator;
  delete g_pkCompiledCreator;
  delete g_pkHLSLCreator;
  g_pkAssemblyCreator = nullptr;
  g_pkCompiledCreator = nullptr;
  g_pkHLSLCreator = nullptr;
  NiD3DShaderProgramFactory::ShutdownCreatorTable();
  NiD3DShaderFactory::Destroy();
  // Passes go first: they hold their stages.
  NiD3DPass::ReleasePool();
  NiD3DTextureStage::ReleasePool();
}
