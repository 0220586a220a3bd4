/*
 * Readies a Direct3D 9 shader and its geometry for drawing, in steps that build on each other.
 * Initialize gives the passes their programs, and SetupGeometry then adjusts each geometry's
 * properties and the shared declaration. UpdatePipeline binds the stages of all passes before the
 * base class does its own update. SetupTransformations later uses the current pass's program to
 * choose between the base class's transform path and the one here. The helpers at the top decode
 * packed texture flags and turn map modes into sampler values.
 */
#include "engine/shaderlib/NiBinaryShader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/material/NiConstantMap.h"
#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/shaderlib/ShaderTimeSync.h"
#include "engine/system/PathParts.h"

NiImplementTypeRecord(NiBinaryShader, NiD3DShader);

namespace {

// Direct3D render state numbers, handed as they are to GetRenderState through UsesAlphaState.
constexpr uint32_t kBinaryAlphaBlendState = 27;
constexpr uint32_t kBinaryAlphaTestState = 15;
// Map numbers in the texture flags start at 2 for the property's slot 0, so 2 to 9 reach slots 0
// to 7. Decals follow from slot 8.
constexpr uint32_t kBinaryFirstFixedMap = 2;
constexpr uint32_t kBinaryDecalFirstSlot = 8;
// Sampler slots (Direct3D sampler state - 1) a map's clamp and filter modes
// decide.
constexpr uint32_t kBinarySlotAddressU = 0;
constexpr uint32_t kBinarySlotAddressV = 1;
constexpr uint32_t kBinarySlotMagFilter = 4;
constexpr uint32_t kBinarySlotMinFilter = 5;
constexpr uint32_t kBinarySlotMipFilter = 6;
constexpr uint32_t kBinaryClamp = 3, kBinaryWrap = 1;
constexpr uint32_t kBinaryNone = 0, kBinaryPoint = 1, kBinaryLinear = 2;
// Row by clamp mode, then U and V. Bit 1 of the mode wraps U and bit 0 wraps V: mode 1 clamps U
// and wraps V.
constexpr uint32_t kBinaryAddressByClamp[4][2] = {
    {kBinaryClamp, kBinaryClamp}, {kBinaryClamp, kBinaryWrap}, {kBinaryWrap, kBinaryClamp}, {kBinaryWrap, kBinaryWrap}};
// Magnification, minification, mip.
constexpr uint32_t kBinaryFilters[6][3] = {{kBinaryPoint, kBinaryPoint, kBinaryNone},
                                           {kBinaryLinear, kBinaryLinear, kBinaryNone},
                                           {kBinaryLinear, kBinaryLinear, kBinaryLinear},
                                           {kBinaryPoint, kBinaryPoint, kBinaryPoint},
                                           {kBinaryPoint, kBinaryPoint, kBinaryLinear},
                                           {kBinaryLinear, kBinaryLinear, kBinaryPoint}};
// Finding one of these names in a constant map is enough for SetupGeometry to attach a time sync
// to the geometry.
const char* const kBinaryTimeConstants[] = {"time", "sin_time", "cos_time", "tan_time", "time_sin_cos_tan"};

// A null map counts as having no time constant, so callers pass on whatever a pass returns without
// testing it.
bool BinaryMapHasTimeConstant(const NiD3DShaderConstantMap* pkMap) {
  if (!pkMap) return false;
  for (const char* pcName : kBinaryTimeConstants) {
    if (pkMap->FindEntry(NiFixedString(pcName))) return true;
  }
  return false;
}

// True only when the group holds the state and its value is exactly 1. A null group or a state it
// does not hold gives false. The save flag is needed by the call but not used here.
bool BinaryGroupEnables(const NiD3DRenderStateGroup* pkGroup, uint32_t uiState) {
  uint32_t uiValue = 0;
  bool bSave = false;
  return pkGroup && pkGroup->GetRenderState(uiState, uiValue, bSave) && uiValue == 1;
}

// The map the texture flags name: fixed maps by number, decals and shader
// maps by index in the low 16 bits.
NiTexturingProperty::Map* BinaryFindMap(const NiTexturingProperty& kTexturing, uint32_t uiFlags) {
  // Bits 24 to 27 choose the kind of map. 0x00300000 is kind 0 with map number 3, so slot 1;
  // 0x01000002 is decal 2, so slot 10; 0x02000001 is shader map 1.
  const uint32_t uiSource = (uiFlags >> 24) & 0xF;
  const uint32_t uiIndex = uiFlags & 0xFFFF;
  if (uiSource == 0) {
    const uint32_t uiMap = (uiFlags >> 20) & 0xF;
    // The four-bit number can be 0 to 15 but only 2 to 9 are fixed maps. Testing the lower bound
    // first also keeps the unsigned subtraction below from wrapping for 0 and 1.
    if (uiMap < kBinaryFirstFixedMap || uiMap >= kBinaryFirstFixedMap + kBinaryDecalFirstSlot) return nullptr;
    return kTexturing.GetMapAt(uiMap - kBinaryFirstFixedMap);
  }
  // Slots past the property's maps give no map.
  if (uiSource == 1) return kTexturing.GetMapAt(kBinaryDecalFirstSlot + uiIndex);
  if (uiSource == 2) return kTexturing.GetShaderMapAt(uiIndex);
  return nullptr;
}

// Sampler states marked to follow the map take the map's clamp and filter.
void BinaryApplyMapSamplers(NiD3DTextureStageGroup& kGroup, uint32_t uiClamp, uint32_t uiFilter) {
  // The map flags allow filter modes up to 15; the table has six rows.
  uiFilter = std::min<uint32_t>(uiFilter, 5);
  // Clamp modes are masked while filter modes are capped: clamp 5 becomes 1, filter 9 becomes 5.
  // Both then index their tables within bounds.
  uiClamp &= 3;
  // The two arrays run in parallel: entry i of auiValues is the new value for the sampler slot in
  // entry i of auiSlots. Keep their order the same.
  const uint32_t auiSlots[] = {kBinarySlotAddressU, kBinarySlotAddressV, kBinarySlotMagFilter, kBinarySlotMinFilter,
                               kBinarySlotMipFilter};
  const uint32_t auiValues[] = {kBinaryAddressByClamp[uiClamp][0], kBinaryAddressByClamp[uiClamp][1],
                                kBinaryFilters[uiFilter][0], kBinaryFilters[uiFilter][1], kBinaryFilters[uiFilter][2]};
  for (uint32_t i = 0; i < 5; ++i) {
    uint32_t uiValue = 0;
    bool bSave = false;
    // A slot is changed only when it is marked and the group already holds a value for it; a slot
    // without a value stays that way. The read also fetches the save flag, which is written back
    // unchanged below.
    if (!kGroup.GetSamplerFlag(auiSlots[i]) || !kGroup.GetSamplerState(auiSlots[i], uiValue, bSave)) continue;
    kGroup.SetSamplerState(auiSlots[i], auiValues[i], bSave, true);
  }
}

}  // namespace

NiBinaryShader::NiBinaryShader() = default;

NSBUserDefinedDataSet* NiBinaryShader::GetPassUserDefinedDataSet(uint32_t uiPass) const {
  return uiPass < m_kPassUserData.size() ? m_kPassUserData[uiPass] : nullptr;
}

// Growing to uiPass + 1 first makes the index valid: setting pass 3 on an empty list creates slots
// 0 to 3 and fills only the last.
void NiBinaryShader::SetPassUserDefinedDataSet(uint32_t uiPass, NSBUserDefinedDataSet* pkSet) {
  GrowPassUserDefinedDataSets(uiPass + 1);
  m_kPassUserData[uiPass] = pkSet;
}

// Only ever grows, so a smaller count drops no set already stored.
void NiBinaryShader::GrowPassUserDefinedDataSets(uint32_t uiPasses) {
  if (m_kPassUserData.size() < uiPasses) m_kPassUserData.resize(uiPasses);
}

// "skin" becomes "skin.vsh" for a vertex program and "skin.psh" for a pixel program, while
// "skin.fx" keeps its extension for both.
std::string NiBinaryShader::ProgramFileName(const std::string& kName, bool bVertex) {
  const PathParts kParts(kName.c_str());
  return std::string(kParts.m_acFname) + (kParts.m_acExt[0] ? kParts.m_acExt : (bVertex ? ".vsh" : ".psh"));
}

// The loaders pass the name as the pass gives it, not the result of ProgramFileName, so any
// directory stays in the key. "skin.hlsl" with entry "main" gives "skin.hlsl##main", which keeps
// two entry points of one file apart.
std::string NiBinaryShader::ProgramKey(const std::string& kName, const std::string& kEntryPoint) {
  return kEntryPoint.empty() ? kName : kName + "##" + kEntryPoint;
}

bool NiBinaryShader::CopyProgramFileName(const char* pcName, bool bVertex, char* pcBuffer, uint32_t uiSize) {
  if (pcBuffer == nullptr || uiSize == 0) return false;
  // The text is always terminated, even when cut: a buffer of 5 receives "skin" from "skin.vsh",
  // and the result is still true. A null name is treated as an empty one.
  std::snprintf(pcBuffer, uiSize, "%s", ProgramFileName(pcName ? pcName : "", bVertex).c_str());
  return true;
}

bool NiBinaryShader::GetVertexProgramFileName(const char* pcName, char* pcBuffer, uint32_t uiSize) {
  return CopyProgramFileName(pcName, true, pcBuffer, uiSize);
}

bool NiBinaryShader::GetPixelProgramFileName(const char* pcName, char* pcBuffer, uint32_t uiSize) {
  return CopyProgramFileName(pcName, false, pcBuffer, uiSize);
}

// Once it has succeeded, further calls do nothing. When the base class fails, no program is loaded
// and the flag is not set here, so a later call tries again.
bool NiBinaryShader::Initialize() {
  if (m_bInitialized) return true;
  if (!NiD3DShader::Initialize()) return false;
  for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
    NiD3DPass* pkPass = GetPass(uiPass);
    if (pkPass == nullptr) continue;
    // A program that cannot be made leaves its pass without one; the
    // factory has reported why.
    LoadVertexProgram(*pkPass);
    LoadPixelProgram(*pkPass);
  }
  m_bInitialized = true;
  return true;
}

bool NiBinaryShader::LoadVertexProgram(NiD3DPass& kPass) {
  const NiD3DPass::ProgramFile& kVertex = kPass.GetVertexProgramFile();
  // A pass without a program name keeps whatever vertex shader it already has.
  if (kVertex.kFileName.empty()) return true;
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  if (!pkFactory) return false;
  NiD3DShaderDeclaration* pkDeclaration = GetDeclaration();
  // The factory's result is stored even when it is null, so a failed load also clears an earlier
  // shader; the return value is then read back from the pass. The declaration is optional and goes
  // in as null when the shader has none.
  kPass.SetVertexShader(pkFactory->CreateVertexShaderFromFile(
      ProgramFileName(kVertex.kFileName, true).c_str(), ProgramKey(kVertex.kFileName, kVertex.kEntryPoint).c_str(),
      kVertex.kEntryPoint.c_str(), kVertex.kTarget.c_str(),
      pkDeclaration ? pkDeclaration->VertexDeclaration() : nullptr, 0, kPass.GetSoftwareVertexProcessing()));
  return kPass.GetVertexShader() != nullptr;
}

// Works as LoadVertexProgram does, but a pixel program needs neither the vertex declaration nor
// the software processing choice.
bool NiBinaryShader::LoadPixelProgram(NiD3DPass& kPass) {
  const NiD3DPass::ProgramFile& kPixel = kPass.GetPixelProgramFile();
  if (kPixel.kFileName.empty()) return true;
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  if (!pkFactory) return false;
  kPass.SetPixelShader(pkFactory->CreatePixelShaderFromFile(
      ProgramFileName(kPixel.kFileName, false).c_str(), ProgramKey(kPixel.kFileName, kPixel.kEntryPoint).c_str(),
      kPixel.kEntryPoint.c_str(), kPixel.kTarget.c_str()));
  return kPass.GetPixelShader() != nullptr;
}

// Looks at the shader-wide group and then at pass 0 alone. A state that only a later pass turns on
// is not counted.
bool NiBinaryShader::UsesAlphaState(uint32_t uiState) const {
  const NiD3DPass* pkFirst = GetPass(0);
  return BinaryGroupEnables(GetRenderStateGroup(), uiState) ||
         (pkFirst && BinaryGroupEnables(pkFirst->FindRenderStateGroup(), uiState));
}

// Constants can sit in the shader-wide maps or in those of a single pass, so both levels are
// searched until the first hit.
bool NiBinaryShader::UsesTimeConstants() const {
  if (BinaryMapHasTimeConstant(GetPixelConstantMap()) || BinaryMapHasTimeConstant(GetVertexConstantMap())) return true;
  for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
    const NiD3DPass* pkPass = GetPass(uiPass);
    if (pkPass && (BinaryMapHasTimeConstant(pkPass->GetPixelConstantMap()) ||
                   BinaryMapHasTimeConstant(pkPass->GetVertexConstantMap())))
      return true;
  }
  return false;
}

bool NiBinaryShader::SetupGeometry(NiGeometry* pkGeometry) {
  if (!pkGeometry) return false;
  const bool bBlend = UsesAlphaState(kBinaryAlphaBlendState);
  const bool bTest = UsesAlphaState(kBinaryAlphaTestState);
  if (bBlend || bTest) {
    auto* pkOld = static_cast<NiAlphaProperty*>(pkGeometry->FindProperty(NiProperty::ALPHA));
    // A property that already blends or tests is left as it is, even if its settings differ from
    // the shader's. Only a missing property, or one that does neither, is replaced.
    if (!pkOld || (!pkOld->GetAlphaBlending() && !pkOld->GetAlphaTesting())) {
      // A new property is made instead of changing the old one, so other objects that hold the old
      // one keep their settings. The smart pointer keeps the new one alive until the geometry has
      // it.
      NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
      spAlpha->SetAlphaBlending(bBlend);
      spAlpha->SetAlphaTesting(bTest);
      if (pkOld) pkGeometry->DetachProperty(pkOld);
      pkGeometry->AttachProperty(spAlpha);
    }
  }
  if (UsesTimeConstants()) ShaderTimeSync::Attach(*pkGeometry);
  if (NiD3DShaderDeclaration* pkDeclaration = GetDeclaration()) {
    // The passes share one declaration, so a single pass that asks for software vertex processing
    // switches it for all of them. This is settled before the base class sets up the geometry.
    bool bSoftware = false;
    for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
      const NiD3DPass* pkPass = GetPass(uiPass);
      bSoftware = bSoftware || (pkPass && pkPass->GetSoftwareVertexProcessing());
    }
    pkDeclaration->SetSoftwareProcessing(bSoftware);
  }
  NiD3DShader::SetupGeometry(pkGeometry);
  return true;
}

uint32_t NiBinaryShader::UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                        NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                        const NiEffectState* pkEffects, const NiTransform& kWorld,
                                        const NiBound& kWorldBound) {
  // The stages of all passes are bound here, not just those of the current pass, so the base class
  // finds the textures and sampler states of this geometry in place.
  for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
    NiD3DPass* pkPass = GetPass(uiPass);
    if (!pkPass) continue;
    for (uint32_t uiStage = 0; uiStage < pkPass->GetStageCount(); ++uiStage) {
      if (NiD3DTextureStage* pkStage = pkPass->GetStage(uiStage)) BindStage(*pkStage, pkState, pkEffects);
    }
  }
  return NiD3DShader::UpdatePipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
}

void NiBinaryShader::BindStage(NiD3DTextureStage& kStage, const NiPropertyState* pkState,
                               const NiEffectState* pkEffects) const {
  const uint32_t uiFlags = kStage.GetTextureSource();
  // The top four bits being 1 means the texture coordinate index follows the map. 0x10300000
  // therefore names fixed slot 1 and also takes over that map's coordinate set.
  const bool bMapIndex = (uiFlags >> 28) == 1;
  NiD3DTextureStageGroup& kGroup = kStage.GetStageGroup();
  NiTexture* pkTexture = nullptr;
  uint32_t uiClamp = 0, uiFilter = 0;
  // Object flags take precedence over the texture source. The high and low bytes are passed on
  // separately: 0x0201 gives 2 and 1. When no texture effect is found, the geometry's maps are not
  // tried instead.
  if (const uint16_t usObject = kStage.GetObjectTextureFlags()) {
    auto* pkEffect = NiDynamicCast<NiTextureEffect>(
        NiConstantMap::GetDynamicEffectForObject(pkEffects, usObject >> 8, usObject & 0xFF));
    if (pkEffect) {
      pkTexture = pkEffect->GetEffectTexture();
      uiClamp = pkEffect->GetTextureClamp();
      uiFilter = pkEffect->GetTextureFilter();
      if (bMapIndex && m_pkRenderer) {
        uint32_t uiIndex = 0;
        bool bSave = false;
        // Only the save flag from this read is used, so that the effect's transform is stored with
        // the same choice as the coordinate index.
        kGroup.GetStageState(D3DTSS_TEXCOORDINDEX, uiIndex, bSave);
        kStage.SetEffectTransform(pkEffect->GetTextureCoordGen(), pkEffect->GetModelProjectionMatrix(),
                                  pkEffect->GetModelProjectionTranslation(), m_pkRenderer->GetInverseViewMatrix(),
                                  m_pkRenderer->GetProjectedTextureFlags(), bSave);
      }
    }
  } else if (uiFlags != 0) {
    NiTexturingProperty* pkTexturing = pkState ? pkState->GetTexturing() : nullptr;
    NiTexturingProperty::Map* pkMap = pkTexturing ? BinaryFindMap(*pkTexturing, uiFlags) : nullptr;
    if (pkMap) {
      pkTexture = pkMap->GetTexture();
      uiClamp = pkMap->GetClampMode();
      uiFilter = pkMap->GetFilterMode();
      if (bMapIndex) {
        // The stage number is the starting value in case the group holds no coordinate index yet.
        uint32_t uiIndex = kStage.GetStage();
        bool bSave = false;
        kGroup.GetStageState(D3DTSS_TEXCOORDINDEX, uiIndex, bSave);
        // The upper 16 bits carry Direct3D's coordinate generation mode and must survive; only the
        // set number below them is replaced. 0x00020003 with map index 1 becomes 0x00020001.
        kGroup.SetStageState(D3DTSS_TEXCOORDINDEX, (uiIndex & 0xFFFF0000) | pkMap->GetTextureIndex(), bSave);
      }
    }
  }
  // Reached on every path, so a stage that finds no map or effect loses the texture of the
  // geometry drawn before. Clamp and filter are then both 0, which gives the states that follow
  // the map clamping, point filters and no mip.
  kStage.SetTexture(pkTexture);
  BinaryApplyMapSamplers(kGroup, uiClamp, uiFilter);
}

uint32_t NiBinaryShader::SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                              const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                              const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                              const NiTransform& kWorld, const NiBound& kWorldBound) {
  if (!m_pkRenderer) return 0;
  const NiSkinPartition::Partition* pkPart = pkBuffers ? pkBuffers->GetPartition() : nullptr;
  // Holds only for more than four bones per partition and buffers that carry a partition. With
  // exactly 4, a pass without a vertex shader goes to the base class below.
  const bool bVertexSkinning = m_uiBonesPerPartition > 4 && pkPart;
  NiD3DPass* pkCurrent = GetCurrentPass();
  if (!bVertexSkinning && (!pkCurrent || !pkCurrent->GetVertexShader())) {
    return NiD3DShader::SetupTransformations(pkGeometry, pkSkin, pkPartition, pkBuffers, pkState, pkEffects, kWorld,
                                             kWorldBound);
  }
  // Bone matrices are worked out in pass 0 only, and later passes of the same draw rely on that
  // result. The cast is there because the calculation takes a skin instance it may write to.
  if (pkPart && pkSkin && GetCurrentPassIndex() == 0) {
    m_pkRenderer->CalculateBoneMatrices(const_cast<NiSkinInstance&>(*pkSkin), kWorld, false, m_uiBoneMatrixRegisters,
                                        m_uiBoneCalcMethod == 1);
  }
  // Blending follows the partition's bones per vertex. Geometry without a partition asks for 0
  // bones, which replaces the setting a skinned draw left behind.
  m_pkRenderState->SetRenderState(D3DRS_VERTEXBLEND,
                                  NiDX9StateCache::VertexBlendFor(pkPart ? pkPart->m_usBonesPerVertex : 0));
  m_pkRenderer->SetModelTransform(kWorld, false);
  return 0;
}
