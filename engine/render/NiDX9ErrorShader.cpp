/*
 * Draws geometry in a single flat colour that comes from the texture factor, so it needs no
 * texture, light or vertex colour. The constructor builds the fixed part, one pass with one stage,
 * and Initialize adds the vertex declaration once a renderer is there to make it. For a draw,
 * UpdatePipeline rolls a colour into the kept pass and SetupTransformations rolls an offset for
 * the position, both from the shared crt::rand sequence, before the base class does the actual
 * work.
 */
#include "engine/render/NiDX9ErrorShader.h"

#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiTransform.h"
#include "platform/crt/Rand.h"

NiImplementTypeRecord(NiDX9ErrorShader, NiD3DShader);

namespace {

// trunc(rand / 32767 x 127): 0 to 127 from the 15-bit generator.
uint32_t ErrorShaderChannel() {
  // A draw of 16384 gives 0.50002 x 127 = 63.5, cut to 63. Only the top value 32767 reaches 127,
  // so 128 plus the result still fits a byte.
  return static_cast<uint32_t>(static_cast<float>(crt::rand()) / static_cast<float>(crt::kRandMax) * 127.0f);
}

// -1 to 1.
float ErrorShaderShake() {
  // A draw of 0 gives -1 and 32767 gives 1.
  return 2.0f * static_cast<float>(crt::rand()) / static_cast<float>(crt::kRandMax) - 1.0f;
}

}  // namespace

NiDX9ErrorShader::NiDX9ErrorShader() : m_spPass(NiD3DPass::CreateNewPass()) {
  NiPointer<NiD3DTextureStage> spStage = NiD3DTextureStage::CreateNewStage();
  NiD3DTextureStageGroup& kGroup = spStage->GetStageGroup();
  // Selecting argument 1 for colour and alpha, with the texture factor as that argument, passes
  // the factor through unchanged and ignores texture and diffuse colour.
  kGroup.SetStageState(D3DTSS_COLOROP, D3DTOP_SELECTARG1, false);
  kGroup.SetStageState(D3DTSS_COLORARG1, D3DTA_TFACTOR, false);
  kGroup.SetStageState(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1, false);
  kGroup.SetStageState(D3DTSS_ALPHAARG1, D3DTA_TFACTOR, false);
  kGroup.SetStageState(D3DTSS_TEXCOORDINDEX, 0, false);
  kGroup.SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE, false);
  // Direct3D numbers its sampler states from 1 while the group counts from 0, hence the minus 1:
  // ADDRESSU goes in as 0.
  kGroup.SetSamplerState(D3DSAMP_ADDRESSU - 1, D3DTADDRESS_CLAMP, false);
  kGroup.SetSamplerState(D3DSAMP_ADDRESSV - 1, D3DTADDRESS_CLAMP, false);
  kGroup.SetSamplerState(D3DSAMP_MAGFILTER - 1, D3DTEXF_LINEAR, false);
  kGroup.SetSamplerState(D3DSAMP_MINFILTER - 1, D3DTEXF_LINEAR, false);
  kGroup.SetSamplerState(D3DSAMP_MIPFILTER - 1, D3DTEXF_NONE, false);
  // The stage count is the next free index, so this appends; on the new pass it fills the first
  // stage.
  m_spPass->SetStage(m_spPass->GetStageCount(), spStage);
  AppendPass(m_spPass);
  SetName("NiDX9ErrorShader");
  SetIsDefaultImplementation(true);
}

bool NiDX9ErrorShader::Initialize() {
  // A repeated call ends here and does not build a second declaration.
  if (IsInitialized()) return true;
  if (!NiD3DShader::Initialize()) return false;
  NiPointer<NiDX9VertexDeclaration> spDeclaration = NiDX9VertexDeclaration::Create(m_pkRenderer, 1, 1);
  if (!spDeclaration) return false;
  SetDeclaration(spDeclaration);
  // Three floats of position are the sole input, so geometry without normals, colours or texture
  // coordinates can be drawn too.
  spDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, D3DDECLTYPE_FLOAT3, 0);
  return true;
}

uint32_t NiDX9ErrorShader::UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                          NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                          const NiEffectState* pkEffects, const NiTransform& kWorld,
                                          const NiBound& kWorldBound) {
  const uint32_t uiRed = 128 + ErrorShaderChannel();
  const uint32_t uiGreen = 128 + ErrorShaderChannel();
  const uint32_t uiBlue = 128 + ErrorShaderChannel();
  // Packed as alpha, red, green, blue from the top byte down: 191, 128 and 255 give 0xFFBF80FF.
  const uint32_t uiColor = 0xFF000000u | uiRed << 16 | uiGreen << 8 | uiBlue;
  NiD3DRenderStateGroup& kGroup = m_spPass->GetRenderStateGroup();
  kGroup.SetRenderState(D3DRS_TEXTUREFACTOR, uiColor, true);
  kGroup.SetRenderState(D3DRS_SPECULARENABLE, 0, true);
  kGroup.SetRenderState(D3DRS_ALPHABLENDENABLE, 0, true);
  kGroup.SetRenderState(D3DRS_ALPHATESTENABLE, 0, true);
  kGroup.SetRenderState(D3DRS_STENCILENABLE, 0, true);
  return NiD3DShader::UpdatePipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
}

uint32_t NiDX9ErrorShader::SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                                const NiTransform& kWorld, const NiBound& kWorldBound) {
  // The shake works on a copy, as the caller's transform is const, and changes only the
  // translation; rotation and scale stay. With a radius of 50 the range is 5, so x, y and z each
  // move by -5 to 5 independently. The bound is passed on unshaken.
  NiTransform kShaken = kWorld;
  const float fRange = 0.1f * kWorldBound.m_fRadius;
  kShaken.m_Translate.x += ErrorShaderShake() * fRange;
  kShaken.m_Translate.y += ErrorShaderShake() * fRange;
  kShaken.m_Translate.z += ErrorShaderShake() * fRange;
  return NiD3DShader::SetupTransformations(pkGeometry, pkSkin, pkPartition, pkBuffers, pkState, pkEffects, kShaken,
                                           kWorldBound);
}
