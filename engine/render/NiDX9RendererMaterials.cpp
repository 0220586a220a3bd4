// The renderer's part in generated materials: their program caches and the
// services their shaders are built through.
#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DMaterialProgramCache.h"
#include "engine/render/NiDX9FragmentShaderServices.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "platform/d3dx/D3DXShader.h"

// Needs m_spDefaultShader to exist already, since it is dereferenced without a test. The standard
// material stays the default only if both shader versions reach 2.0; otherwise the single-shader
// material built here around the default shader takes its place.
void NiDX9Renderer::InitializeMaterials() {
  m_spFragmentServices = std::make_unique<NiDX9FragmentShaderServices>(this);
  NiFragmentShaderServices::SetCurrent(m_spFragmentServices.get());
  // The mask drops the shader type in the high word and leaves major and minor: a pixel version of
  // 0xFFFF0300 becomes 0x0300, which passes against 0x0200.
  const bool bModel2 = (m_uiPixelShaderVersion & 0xFFFF) >= (D3DPS_VERSION(2, 0) & 0xFFFF) &&
                       (m_uiVertexShaderVersion & 0xFFFF) >= (D3DVS_VERSION(2, 0) & 0xFFFF);
  // The default shader stays with its material whatever unloads shaders;
  // the material hands it out for the default implementation, as geometry
  // asks the default material.
  m_spDefaultShader->SetName(NiFixedString("NiD3DDefaultShader"));
  m_spDefaultShader->SetIsDefaultImplementation(true);
  m_spDefaultShaderMaterial = NiSingleShaderMaterial::Create(m_spDefaultShader, true);
  if (auto* pkSingle = dynamic_cast<NiSingleShaderMaterial*>(static_cast<NiMaterial*>(m_spDefaultShaderMaterial)))
    pkSingle->SetCachedShader(m_spDefaultShader);
  NiMaterial* pkDefault = GetInitialDefaultMaterial();
  if (bModel2 && dynamic_cast<NiStandardMaterial*>(pkDefault))
    ConfigureMaterialSystem(pkDefault);
  else
    SetInitialDefaultMaterial(m_spDefaultShaderMaterial);
  // Read back rather than passed on directly, because the branch above may just have replaced the
  // initial default.
  SetDefaultMaterial(GetInitialDefaultMaterial());
}

// Clears the material's cached shader before letting the material go, so a material that is still
// referenced elsewhere no longer holds the default shader.
void NiDX9Renderer::ReleaseDefaultShaderMaterial() {
  if (auto* pkSingle = dynamic_cast<NiSingleShaderMaterial*>(static_cast<NiMaterial*>(m_spDefaultShaderMaterial)))
    pkSingle->SetCachedShader(nullptr);
  m_spDefaultShaderMaterial = nullptr;
}

bool NiDX9Renderer::ConfigureMaterialSystem(NiMaterial* pkMaterial, bool bOption0, bool bOption1, bool bOption2,
                                            bool bOption3, const char* pcDirectory) {
  auto* pkFragment = dynamic_cast<NiFragmentMaterial*>(pkMaterial);
  // The device is needed for the profile queries below. On false the material has been left
  // untouched.
  if (!pkFragment || !m_pkDevice) return false;
  const bool bVertex3 = (m_uiVertexShaderVersion & 0xFFFF) >= (D3DVS_VERSION(3, 0) & 0xFFFF);
  const bool bPixel3 = (m_uiPixelShaderVersion & 0xFFFF) >= (D3DPS_VERSION(3, 0) & 0xFFFF);
  // Both programs of a pass must come from the same shader model.
  const char* apcProfiles[2] = {D3DXGetVertexShaderProfile(m_pkDevice), D3DXGetPixelShaderProfile(m_pkDevice)};
  // The higher side steps down. With vertex shaders at 2.0 and pixel shaders at 3.0, the pixel
  // profile becomes ps_2_0; when both reach 3.0 or both stay below it, the device's own profiles
  // are kept.
  if (!bVertex3 && bPixel3) apcProfiles[NiGPUProgram::PROGRAM_PIXEL] = "ps_2_0";
  if (bVertex3 && !bPixel3) apcProfiles[NiGPUProgram::PROGRAM_VERTEX] = "vs_2_0";
  if (!pcDirectory) pcDirectory = NiMaterial::GetDefaultWorkingDirectory();
  // The program type also indexes apcProfiles, so the vertex profile must stay first in that
  // array. Each type gets a cache of its own.
  for (uint32_t uiType = NiGPUProgram::PROGRAM_VERTEX; uiType <= NiGPUProgram::PROGRAM_PIXEL; ++uiType) {
    NiD3DGPUProgramCache* pkCache =
        new NiD3DGPUProgramCache(pkFragment->GetProgramVersion(uiType), pcDirectory, uiType, apcProfiles[uiType],
                                 pkFragment->GetName(), bOption0, bOption1, bOption3, bOption2);
    pkFragment->SetProgramCache(new NiD3DMaterialProgramCache(pkCache), uiType);
  }
  return true;
}
