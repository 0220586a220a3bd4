/*
 * Builds a shader step by step from generic calls and, at draw time, finds the textures its stages
 * need. AppendRenderPass comes first, because the other pass operations look the pass up by index
 * and fail when it is absent. AppendTextureSampler does not store a texture but encodes where to
 * find one, in the stage's source word or its object flags. UpdatePipeline later has ResolveStage
 * decode these against the current properties and effects, so encoding and decoding must change
 * together.
 */
#include "engine/render/NiDX9FragmentShader.h"

#include <strings.h>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"

NiImplementTypeRecord(NiDX9FragmentShader, NiD3DShader);

namespace {

// The position in this table is the map index given to GetMapAt, so the order must match the
// texturing property's own. AppendTextureSampler stores it plus kFragmentFirstMap and ResolveStage
// takes that off again.
const char* const kFragmentMapNames[] = {"Base", "Dark", "Detail", "Gloss", "Glow", "Bump", "Normal", "Parallax"};
const char* const kFragmentObjectNames[] = {"ProjectedLight", "ProjectedShadow", "EnvironmentMap", "FogMap"};
// Runs parallel to kFragmentObjectNames, so "ProjectedLight" is kind 7. ResolveStage accepts only
// kinds 5 to 8 as effects, so a new kind outside that range also needs a change there.
const uint16_t kFragmentObjectKinds[] = {7, 6, 5, 8};
constexpr uint32_t kFragmentDecalKind = 1;
constexpr uint32_t kFragmentShaderMapKind = 2;
constexpr uint32_t kFragmentFirstMap = 2;

}  // namespace

NiDX9FragmentShader::NiDX9FragmentShader(const NiMaterialKey& kDescriptor) : m_kDescriptor(kDescriptor) {}

NiD3DShaderDeclaration* NiDX9FragmentShader::CreateShaderDeclaration(uint32_t uiMaxEntries, uint32_t uiStreamCount) {
  NiD3DShaderDeclaration* pkDeclaration = NiDX9VertexDeclaration::Create(m_pkRenderer, uiMaxEntries, uiStreamCount);
  SetDeclaration(pkDeclaration);
  return pkDeclaration;
}

bool NiDX9FragmentShader::AppendRenderPass(uint32_t& uiPassIndex) {
  // The count before the append is the index of the new pass, so the first pass gets 0.
  uiPassIndex = GetPassCount();
  AppendPass(NiD3DPass::CreateNewPass());
  return true;
}

bool NiDX9FragmentShader::SetAlphaOverride(uint32_t uiPassIndex, bool bAlphaBlend, bool bKeepSourceBlend,
                                           uint32_t uiSourceBlend, bool bKeepDestinationBlend,
                                           uint32_t uiDestinationBlend) {
  NiD3DPass* pkPass = GetPass(uiPassIndex);
  if (!pkPass) return false;
  NiD3DRenderStateGroup& kGroup = pkPass->GetRenderStateGroup();
  if (!bAlphaBlend) {
    kGroup.SetRenderState(D3DRS_ALPHABLENDENABLE, 0, false);
    return true;
  }
  kGroup.SetRenderState(D3DRS_ALPHABLENDENABLE, 1, false);
  // Keeping a factor means taking the state out of the group, so the pass no longer sets a source
  // blend of its own. The destination works the same way, independently of the source.
  if (bKeepSourceBlend) kGroup.RemoveRenderState(D3DRS_SRCBLEND);
  else kGroup.SetRenderState(D3DRS_SRCBLEND, NiDX9StateCache::BlendFactor(uiSourceBlend, D3DBLEND_ONE), false);
  if (bKeepDestinationBlend) kGroup.RemoveRenderState(D3DRS_DESTBLEND);
  else kGroup.SetRenderState(D3DRS_DESTBLEND, NiDX9StateCache::BlendFactor(uiDestinationBlend, D3DBLEND_ZERO), false);
  return true;
}

bool NiDX9FragmentShader::SetGPUProgram(uint32_t uiPassIndex, NiGPUProgram* pkProgram, uint32_t& uiProgramType) {
  NiD3DPass* pkPass = GetPass(uiPassIndex);
  if (!pkPass) return false;
  // The class of the program decides which slot it fills, and uiProgramType reports that choice. A
  // program of neither class leaves the pass and uiProgramType as they were.
  if (auto* pkVertex = NiDynamicCast<NiD3DVertexShader>(pkProgram)) {
    pkPass->SetVertexShader(pkVertex);
    uiProgramType = NiGPUProgram::PROGRAM_VERTEX;
  } else if (auto* pkPixel = NiDynamicCast<NiD3DPixelShader>(pkProgram)) {
    pkPass->SetPixelShader(pkPixel);
    uiProgramType = NiGPUProgram::PROGRAM_PIXEL;
  }
  return true;
}

NiD3DShaderConstantMap* NiDX9FragmentShader::CreateShaderConstantMap(uint32_t uiPassIndex, uint32_t uiProgramType) {
  NiD3DPass* pkPass = GetPass(uiPassIndex);
  if (!pkPass) return nullptr;
  if (uiProgramType == NiGPUProgram::PROGRAM_PIXEL) {
    // The map is made on the first request and kept by the pass, so later requests for the same
    // pass and type add to the same map.
    if (!pkPass->GetPixelConstantMap()) pkPass->SetPixelConstantMap(new NiD3DShaderConstantMap(m_pkRenderer, uiProgramType));
    return pkPass->GetPixelConstantMap();
  }
  if (uiProgramType == NiGPUProgram::PROGRAM_VERTEX) {
    if (!pkPass->GetVertexConstantMap())
      pkPass->SetVertexConstantMap(new NiD3DShaderConstantMap(m_pkRenderer, uiProgramType));
    return pkPass->GetVertexConstantMap();
  }
  return nullptr;
}

bool NiDX9FragmentShader::AppendTextureSampler(uint32_t uiPassIndex, uint32_t& uiSamplerIndex, const char* pcMapName,
                                               uint32_t uiInstance) {
  NiD3DPass* pkPass = GetPass(uiPassIndex);
  if (!pkPass) return false;
  NiPointer<NiD3DTextureStage> spStage = NiD3DTextureStage::CreateNewStage();
  const uint32_t uiIndex = pkPass->GetStageCount();
  // The index is reported only once the pass has accepted the stage. Stages are numbered in the
  // order they are appended, so the order of calls fixes the sampler numbers.
  if (pkPass->SetStage(uiIndex, spStage) != 0) return false;
  uiSamplerIndex = uiIndex;
  if (!pcMapName) return true;
  const uint32_t uiSource = spStage->GetTextureSource();
  for (uint32_t i = 0; i < 8; ++i) {
    if (strcasecmp(pcMapName, kFragmentMapNames[i]) != 0) continue;
    // Clears bits 20 to 27, which hold both map and kind, and keeps the rest. "Glow" is entry 4,
    // so 6 goes into the map field as 0x00600000, and kind 0 marks a plain map.
    spStage->SetTextureSource((uiSource & ~(0xFFu << SOURCE_MAP_SHIFT)) | (kFragmentFirstMap + i) << SOURCE_MAP_SHIFT);
    return true;
  }
  const bool bDecal = strcasecmp(pcMapName, "Decal") == 0;
  if (bDecal || strcasecmp(pcMapName, "Shader") == 0) {
    const uint32_t uiKind = bDecal ? kFragmentDecalKind : kFragmentShaderMapKind;
    // Keeps only the top four bits, which hold the coordinate flag, and puts the instance in the
    // low 16. "Decal" with instance 2 adds 0x01000002.
    spStage->SetTextureSource((uiSource & 0xF0000000u) | uiKind << SOURCE_KIND_SHIFT | (uiInstance & 0xFFFF));
    return true;
  }
  for (uint32_t i = 0; i < 4; ++i) {
    if (strcasecmp(pcMapName, kFragmentObjectNames[i]) != 0) continue;
    // Kind in the high byte, instance in the low one: "FogMap" with instance 1 becomes 0x0801. A
    // nonzero kind makes ResolveStage ignore the source word's map fields.
    spStage->SetObjectTextureFlags(static_cast<uint16_t>(kFragmentObjectKinds[i] << 8 | (uiInstance & 0xFF)));
    return true;
  }
  // An unknown name is no failure: the stage stays in the pass without a source set here.
  return true;
}

uint32_t NiDX9FragmentShader::SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                   const NiSkinPartition* pkPartition,
                                                   NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                                   const NiEffectState* pkEffects, const NiTransform& kWorld,
                                                   const NiBound& kWorldBound) {
  const NiSkinPartition::Partition* pkPart = pkBuffers ? pkBuffers->GetPartition() : nullptr;
  // Without a partition, skin or renderer there are no bones to send, and the base class sets the
  // transforms.
  if (!pkPart || !pkSkin || !m_pkRenderer) {
    return NiD3DShader::SetupTransformations(pkGeometry, pkSkin, pkPartition, pkBuffers, pkState, pkEffects, kWorld,
                                             kWorldBound);
  }
  // The bones are the same for all passes of a draw, so they are calculated in the first one only.
  if (GetCurrentPassIndex() == 0) {
    m_pkRenderer->CalculateBoneMatrices(const_cast<NiSkinInstance&>(*pkSkin), kWorld, true, 3, true);
  }
  m_pkRenderState->SetRenderState(D3DRS_VERTEXBLEND, NiDX9StateCache::VertexBlendFor(pkPart->m_usBonesPerVertex));
  m_pkRenderer->SetModelTransform(kWorld, false);
  return 0;
}

uint32_t NiDX9FragmentShader::UpdatePipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*,
                                             const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                             const NiTransform&, const NiBound&) {
  // Covers all passes in one go, so the stages are resolved before the passes are drawn.
  for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
    NiD3DPass* pkPass = GetPass(uiPass);
    for (uint32_t uiStage = 0; uiStage < pkPass->GetStageCount(); ++uiStage) {
      if (NiD3DTextureStage* pkStage = pkPass->GetStage(uiStage)) ResolveStage(*pkStage, pkState, pkEffects);
    }
  }
  return 0;
}

void NiDX9FragmentShader::ResolveStage(NiD3DTextureStage& kStage, const NiPropertyState* pkState,
                                       const NiEffectState* pkEffects) {
  // Starts from no texture, so a stage whose source cannot be found is emptied below and does not
  // keep the texture of the geometry drawn before.
  NiTexture* pkTexture = nullptr;
  uint32_t uiClamp = 0, uiFilter = 0;
  const uint32_t uiSource = kStage.GetTextureSource();
  const bool bMapCoordinates = (uiSource >> 28) == 1;
  const uint32_t uiObjectKind = kStage.GetObjectTextureFlags() >> 8;
  if (uiObjectKind >= 5 && uiObjectKind <= 8) {
    auto* pkEffect = NiDynamicCast<NiTextureEffect>(NiConstantMap::GetDynamicEffectForObject(
        pkEffects, uiObjectKind, kStage.GetObjectTextureFlags() & 0xFF));
    if (pkEffect) {
      pkTexture = pkEffect->GetEffectTexture();
      uiClamp = pkEffect->GetTextureClamp();
      uiFilter = pkEffect->GetTextureFilter();
      if (bMapCoordinates && m_pkRenderer) {
        uint32_t uiIndex = 0;
        bool bSave = false;
        // Read for its save flag, which is passed on so that the new coordinate setup is stored
        // the same way as the old.
        kStage.GetStageGroup().GetStageState(D3DTSS_TEXCOORDINDEX, uiIndex, bSave);
        kStage.SetEffectTransform(pkEffect->GetTextureCoordGen(), pkEffect->GetModelProjectionMatrix(),
                                  pkEffect->GetModelProjectionTranslation(), m_pkRenderer->GetInverseViewMatrix(),
                                  m_pkRenderer->GetProjectedTextureFlags(), bSave);
      }
    }
  } else if (uiObjectKind == 0 && uiSource != 0) {
    NiTexturingProperty* pkTexturing = pkState ? pkState->GetTexturing() : nullptr;
    const uint32_t uiKind = (uiSource >> SOURCE_KIND_SHIFT) & 0xF;
    const uint32_t uiInstance = uiSource & 0xFFFF;
    NiTexturingProperty::Map* pkMap = nullptr;
    if (pkTexturing && uiKind == kFragmentDecalKind) {
      // The decal count is checked first, as DECAL_BASE plus a larger instance would lie beyond
      // the decals.
      if (uiInstance < pkTexturing->GetDecalMapCount())
        pkMap = pkTexturing->GetMapAt(NiTexturingProperty::DECAL_BASE + uiInstance);
    } else if (pkTexturing && uiKind == kFragmentShaderMapKind) {
      pkMap = pkTexturing->GetShaderMapAt(uiInstance);
    } else if (pkTexturing) {
      const uint32_t uiMap = (uiSource >> SOURCE_MAP_SHIFT) & 0xF;
      // The range check guards the subtraction, since a field of 0 or 1 would wrap around. A
      // stored 6 gives map 4, "Glow".
      if (uiMap >= kFragmentFirstMap && uiMap < kFragmentFirstMap + 8) pkMap = pkTexturing->GetMapAt(uiMap - kFragmentFirstMap);
    }
    if (pkMap && pkMap->GetTexture()) {
      pkTexture = pkMap->GetTexture();
      uiFilter = pkMap->GetFilterMode();
      uiClamp = pkMap->GetClampMode();
      if (bMapCoordinates) {
        uint32_t uiIndex = 0;
        bool bSave = false;
        kStage.GetStageGroup().GetStageState(D3DTSS_TEXCOORDINDEX, uiIndex, bSave);
        // The low 16 bits choose the coordinate set and the high 16 how coordinates are generated,
        // so only the low part is replaced: 0x00020000 with set 3 becomes 0x00020003.
        kStage.GetStageGroup().SetStageState(D3DTSS_TEXCOORDINDEX, (uiIndex & 0xFFFF0000) | pkMap->GetTextureIndex(),
                                             bSave);
      }
    }
  }
  kStage.SetTexture(pkTexture);
  kStage.SetClampMode(uiClamp);
  kStage.SetFilterMode(uiFilter);
}
