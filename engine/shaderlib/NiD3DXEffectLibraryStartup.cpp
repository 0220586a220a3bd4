/*
 * Starts and stops the effect library through two functions handed to the static data manager,
 * guarded by one flag so that a repeated call does nothing and a start after a shutdown works
 * again. Start builds the parser's object mapping table and installs the engine's constant
 * mappings; shutdown takes both back and releases the effect cache.
 */
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectParameter.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/system/NiStaticDataManager.h"

namespace {
bool g_bStarted = false;
}  // namespace

void NiD3DXEffectLibraryInit() {
  if (g_bStarted) return;
  g_bStarted = true;
  NiD3DXEffectParser::CreateObjectMappingTable();
  ShaderConstantMappings::Install(ShaderConstantMappings::EngineMappings());
}

void NiD3DXEffectLibraryShutdown() {
  if (!g_bStarted) return;
  g_bStarted = false;
  NiD3DXEffectParser::DestroyObjectMappingTable();
  NiD3DXEffectParameter::ReleaseBoneMatrixScratch();
  NiD3DUtility::SetText(nullptr);
  // The cache holds the device and the renderer: it must not outlive them.
  NiD3DXEffectFileCollector::DestroyInstance();
  NiD3DXEffectFileCache::ShutdownEffects();
  ShaderConstantMappings::Install({});
}

bool NiD3DXEffectLibraryIsStarted() { return g_bStarted; }

int NiD3DXEffectLibraryRegistration::ms_iConstructions = 0;

NiD3DXEffectLibraryRegistration::NiD3DXEffectLibraryRegistration() {
  // Each source file that includes the header constructs its own registration object; the count is
  // zero before any constructor runs, so the first one registers.
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NiD3DXEffectLibraryInit, &NiD3DXEffectLibraryShutdown);
}
