/*
 * Builds fixed-function Direct3D 9 passes for an object from its properties and texture effects.
 * An update drops the old passes and runs the builders in a fixed order: lighting with base and
 * detail maps, decals, shadows, environment, glow, fog map, then a fog correction. The builders
 * share one open pass and its counts of free stages and textures. They add stages while there is
 * room and the blending fits; otherwise they close the pass and open another that combines with
 * the frame. Initialization must come first, because the device caps it reads choose between these
 * routes.
 */
#include "engine/render/NiD3DDefaultShader.h"

#include <algorithm>
#include <cstring>

#include "engine/render/NiDX9LightTracker.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiEffectState.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/system/NiPlane.h"
#include "platform/d3d9/D3D9Types.h"

const NiTypeRecord NiD3DDefaultShader::ms_kTypeRecord("NiD3DDefaultShader", &NiD3DShader::ms_kTypeRecord);

namespace {

// Opaque black in Direct3D's ARGB order. FixUpFog uses it both as the fog colour of the passes it
// fogs and as the constant colour of the pass it adds at the end.
constexpr uint32_t kFogColour = 0xFF000000;

// The range test relies on Direct3D numbering the four source and destination alpha factors in a
// row, 5 to 8. The saturating factor is 11 and needs its own test. ONE and SRCCOLOR give false.
bool UsesAlpha(uint32_t uiFactor) {
  return (uiFactor >= D3DBLEND_SRCALPHA && uiFactor <= D3DBLEND_INVDESTALPHA) || uiFactor == D3DBLEND_SRCALPHASAT;
}

// A map that draws: it has a texture and is switched on.
const NiTexturingProperty::Map* Usable(const NiTexturingProperty::Map* pkMap) {
  return pkMap && pkMap->GetTexture() && pkMap->GetEnabled() ? pkMap : nullptr;
}

void SetOps(NiD3DTextureStage& kStage, uint32_t uiColourOp, uint32_t uiAlphaOp) {
  kStage.GetStageGroup().SetStageState(D3DTSS_COLOROP, uiColourOp, false);
  kStage.GetStageGroup().SetStageState(D3DTSS_ALPHAOP, uiAlphaOp, false);
}

void SetState(NiD3DTextureStage& kStage, uint32_t uiState, uint32_t uiValue) {
  kStage.GetStageGroup().SetStageState(uiState, uiValue, false);
}

}  // namespace

NiD3DDefaultShader::NiD3DDefaultShader() { SetName("NiD3DDefaultShader"); }

// A repeated call returns true at once. The base class goes first, and if it fails the caps are
// not read.
bool NiD3DDefaultShader::Initialize() {
  if (m_bInitialized) return true;
  if (!NiD3DShader::Initialize()) return false;
  // The blend operations come from the device's texture-operation caps.
  const uint32_t uiOps = m_pkRenderer->GetDeviceCaps().TextureOpCaps;
  // Blending by texture alpha inside a stage is what lets a decal or a fog map join a pass that is
  // already open. Without this cap each of them gets a pass of its own.
  m_bSinglePassDecalsAndFog = (uiOps & D3DTEXOPCAPS_BLENDTEXTUREALPHA) != 0;
  // The luminance form is preferred where the device has both, since it also applies the scale and
  // offset that BuildEnvironment sets. With neither cap the operation keeps the value it had, and
  // D3DTOP_DISABLE makes BuildEnvironment leave the bump map out.
  if (uiOps & D3DTEXOPCAPS_BUMPENVMAPLUMINANCE)
    m_uiBumpEnvOp = D3DTOP_BUMPENVMAPLUMINANCE;
  else if (uiOps & D3DTEXOPCAPS_BUMPENVMAP)
    m_uiBumpEnvOp = D3DTOP_BUMPENVMAP;
  return true;
}

// Applies the properties and informs the light tracker before the base class runs. The lighting
// state is read last, so that PostProcessPipeline restores the value in force after all of this
// setup. A null property state is accepted here, though BuildPasses refuses it.
uint32_t NiD3DDefaultShader::PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                                const NiEffectState* pkEffects, const NiTransform& kWorld,
                                                const NiBound& kWorldBound) {
  if (!m_bInitialized || !m_pkRenderState) return BUILD_FAILED;
  if (pkState) m_pkRenderState->ApplyProperties(*pkState, pkGeometry);
  if (NiDX9LightTracker* pkLights = m_pkRenderer->GetLightTracker()) {
    pkLights->SetState(pkEffects, pkState ? pkState->GetTexturing() : nullptr,
                       pkState ? pkState->GetVertexColor() : nullptr);
  }
  const uint32_t uiResult =
      NiD3DShader::PreProcessPipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
  m_uiSavedLighting = m_pkRenderState->GetRenderState(D3DRS_LIGHTING);
  return uiResult;
}

uint32_t NiD3DDefaultShader::UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance*,
                                            NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                            const NiEffectState* pkEffects, const NiTransform&, const NiBound&) {
  // BuildPasses can fail before it reaches its own recycling, so clearing here ensures that a
  // failed update leaves no passes of the previous object behind.
  RecyclePasses();
  return BuildPasses(pkGeometry, pkBuffers, pkState, pkEffects);
}

uint32_t NiD3DDefaultShader::PostProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                 NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                                 const NiEffectState* pkEffects, const NiTransform& kWorld,
                                                 const NiBound& kWorldBound) {
  // Lighting is put back before the base class does its own post-processing, and written only if
  // it has changed since the setup.
  if (m_pkRenderState && m_pkRenderState->GetRenderState(D3DRS_LIGHTING) != m_uiSavedLighting)
    m_pkRenderState->SetRenderState(D3DRS_LIGHTING, m_uiSavedLighting);
  return NiD3DShader::PostProcessPipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
}

// ---- Stages and passes ----

// The passes go back to their pool as their last references go, with
// their stages.
void NiD3DDefaultShader::RecyclePasses() {
  ReleasePasses();
  m_kRefusedStages.clear();
}

// An untextured stage needs just a free stage, a textured one a free texture unit as well. With no
// open pass the answer is false whatever the counts say.
bool NiD3DDefaultShader::HasRoom(bool bTexture) const {
  return m_spPass && m_uiStagesLeft > 0 && (!bTexture || m_uiTexturesLeft > 0);
}

// Returns null when the open pass has no room, so callers must test the result. The pointer is a
// plain one that callers do not own; it is meant for filling in the stage during the current
// build.
NiD3DTextureStage* NiD3DDefaultShader::AddStage(NiTexture* pkTexture) {
  if (!HasRoom(pkTexture != nullptr)) return nullptr;
  NiPointer<NiD3DTextureStage> spStage = NiD3DTextureStage::CreateNewStage();
  NiD3DTextureStage* pkStage = spStage;
  pkStage->SetTexture(pkTexture);
  // A stage the pass refuses (past the device's units) is kept alive until
  // the next build for the caller that fills it in vain.
  if (m_spPass->SetStage(m_spPass->GetStageCount(), pkStage) != 0) m_kRefusedStages.push_back(std::move(spStage));
  // The counts go down even for a refused stage, so they stay in step with what the builders asked
  // for.
  --m_uiStagesLeft;
  if (pkTexture) --m_uiTexturesLeft;
  return pkStage;
}

// Direct3D alpha enters the chain as the diffuse alpha at the first stage and is passed on as
// CURRENT after that. Asking clears the first-stage flag, so a caller that also needs the flag for
// its colour operation must copy it before adding the stage.
uint32_t NiD3DDefaultShader::NextAlphaArgument() {
  const bool bFirst = m_bFirstStage;
  m_bFirstStage = false;
  return bFirst ? D3DTA_DIFFUSE : D3DTA_CURRENT;
}

// Starts a stage that shows the map's colour and passes the earlier alpha through unchanged.
// Callers then override the operations and arguments that differ, so settings made here must stay
// valid as defaults for all of them.
NiD3DTextureStage* NiD3DDefaultShader::AddMapStage(const Map& kMap) {
  NiD3DTextureStage* pkStage = AddStage(kMap.GetTexture());
  if (!pkStage) return nullptr;
  SetState(*pkStage, D3DTSS_RESULTARG, D3DTA_CURRENT);
  // The set index is clamped to the last set the vertices have: with two sets the limit is 1, and
  // a map asking for set 3 reads set 1.
  SetState(*pkStage, D3DTSS_TEXCOORDINDEX, std::min(m_uiMaxTexCoord, kMap.GetTextureIndex()));
  SetOps(*pkStage, D3DTOP_SELECTARG1, D3DTOP_SELECTARG2);
  SetState(*pkStage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_CURRENT);
  SetState(*pkStage, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  SetState(*pkStage, D3DTSS_ALPHAARG2, NextAlphaArgument());
  pkStage->SetClampMode(kMap.GetClampMode());
  pkStage->SetFilterMode(kMap.GetFilterMode());
  if (NiTextureTransform* pkTransform = kMap.GetTextureTransform()) {
    // Rows of the 3x3 transform become the first two columns.
    const NiMatrix3& kRows = pkTransform->GetMatrix();
    // Direct3D multiplies row vectors and extends a two-component coordinate to (u, v, 1). Column
    // 0 therefore computes the new u and column 1 the new v, and the translation lands in row 2.
    // An entry (0, 2) of 0.25 goes to m[2][0] and shifts u by 0.25.
    D3DMATRIX kMatrix{};
    for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
      kMatrix.m[uiRow][0] = kRows.GetEntry(0, uiRow);
      kMatrix.m[uiRow][1] = kRows.GetEntry(1, uiRow);
    }
    pkStage->SetTextureTransform(kMatrix, 0);
    SetState(*pkStage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
  } else {
    SetState(*pkStage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
  }
  return pkStage;
}

// Takes the colour from the vertices without using a texture unit. As the first stage it supplies
// the diffuse alpha too; later it keeps the alpha already computed. The second colour argument is
// left to callers whose operation reads it.
NiD3DTextureStage* NiD3DDefaultShader::AddDiffuseStage() {
  NiD3DTextureStage* pkStage = AddStage(nullptr);
  if (!pkStage) return nullptr;
  const bool bFirst = m_bFirstStage;
  m_bFirstStage = false;
  SetOps(*pkStage, D3DTOP_SELECTARG1, bFirst ? D3DTOP_SELECTARG1 : D3DTOP_SELECTARG2);
  SetState(*pkStage, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  SetState(*pkStage, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  SetState(*pkStage, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
  return pkStage;
}

// Does nothing while a pass is open, so a caller that needs other blend factors must call
// ClosePass first. The first pass gets no blend states of its own and draws with the blending
// already in force; later passes state how they combine with the frame.
void NiD3DDefaultShader::OpenPass(uint32_t uiSource, uint32_t uiDestination) {
  if (m_spPass) return;
  m_spPass = NiD3DPass::CreateNewPass();
  AppendPass(m_spPass);
  if (m_uiPassCount > 0) {
    NiD3DRenderStateGroup& kStates = m_spPass->GetRenderStateGroup();
    if (uiSource == D3DBLEND_ONE && uiDestination == D3DBLEND_ZERO) {
      kStates.SetRenderState(D3DRS_ALPHABLENDENABLE, 0, true);
    } else {
      kStates.SetRenderState(D3DRS_SRCBLEND, uiSource, true);
      kStates.SetRenderState(D3DRS_DESTBLEND, uiDestination, true);
      kStates.SetRenderState(D3DRS_ALPHABLENDENABLE, 1, true);
    }
  }
  // One stage and one texture are held back for the base map that ClosePass appends. With limits
  // of 8 and 8 the builders see 7 of each.
  const uint32_t uiHeld = m_bReserve ? 1 : 0;
  m_uiStagesLeft = NiD3DPass::GetMaxStages() - uiHeld;
  m_uiTexturesLeft = NiD3DPass::GetMaxTextures() - uiHeld;
  m_bFirstStage = true;
}

// Ends the open pass, if there is one, and counts it. The pass count goes up here and not in
// OpenPass, so during the first pass it is still 0, which the builders use to recognise that pass.
void NiD3DDefaultShader::ClosePass(const Map* pkBase) {
  if (!m_spPass) return;
  if (m_bReserve && pkBase) {
    // The held-back stage and texture must be returned before AddMapStage, which would otherwise
    // find no room in a full pass.
    ++m_uiStagesLeft;
    ++m_uiTexturesLeft;
    if (NiD3DTextureStage* pkStage = AddMapStage(*pkBase)) {
      // This last stage keeps the colour computed so far and sets the alpha alone: base alpha
      // times diffuse alpha, or just the base alpha when the apply mode replaces. Alphas of 0.5
      // and 0.5 give 0.25 in the first case and 0.5 in the second.
      const bool bModulate = m_uiApplyMode != NiTexturingProperty::APPLY_REPLACE;
      SetOps(*pkStage, D3DTOP_SELECTARG2, bModulate ? D3DTOP_MODULATE : D3DTOP_SELECTARG1);
      SetState(*pkStage, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    }
  }
  m_spPass = nullptr;
  ++m_uiPassCount;
  m_uiStagesLeft = 0;
  m_uiTexturesLeft = 0;
}

// Tells whether work that needs these factors could go on in the open pass. The first pass, or no
// pass at all, counts as a match, so callers that need an open pass test for it themselves. A
// later pass opened with ONE and ZERO has no stored factors from OpenPass and does not match.
bool NiD3DDefaultShader::PassBlendIs(uint32_t uiSource, uint32_t uiDestination) const {
  if (m_uiPassCount == 0 || !m_spPass) return true;
  const NiD3DRenderStateGroup* pkStates = m_spPass->FindRenderStateGroup();
  uint32_t uiSrc = 0, uiDst = 0;
  bool bSave = false;
  return pkStates && pkStates->GetRenderState(D3DRS_SRCBLEND, uiSrc, bSave) &&
         pkStates->GetRenderState(D3DRS_DESTBLEND, uiDst, bSave) && uiSrc == uiSource && uiDst == uiDestination;
}

// ---- Building ----

uint32_t NiD3DDefaultShader::BuildPasses(NiGeometry* pkGeometry, NiGeometryBufferData* pkBuffers,
                                         const NiPropertyState* pkState, const NiEffectState* pkEffects) {
  // A build needs either geometry or buffer data whose streams are ready, and in both cases a
  // property state. Failure here leaves the pass list as it was.
  if (!pkGeometry && !(pkBuffers && pkBuffers->StreamsReady())) return BUILD_FAILED;
  if (!pkState) return BUILD_FAILED;
  RecyclePasses();
  // The effect lists are collected again only when the state object differs from that of the last
  // build, so objects drawn in a row with the same state share them.
  if (pkEffects != m_spListsState) {
    CollectEffects(pkEffects);
    m_spListsState = const_cast<NiEffectState*>(pkEffects);
  }
  m_spPass = nullptr;
  m_uiPassCount = 0;

  const NiTexturingProperty* pkTexturing = pkState->GetTexturing();
  const NiAlphaProperty* pkAlpha = pkState->GetAlpha();
  m_uiApplyMode = pkTexturing ? pkTexturing->GetApplyMode() : NiTexturingProperty::APPLY_MODULATE;
  const NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  // Without geometry (screen textures) the buffer data's flags count the sets.
  const uint32_t uiSets = pkData ? pkData->GetTextureSets()
                                 : pkBuffers->GetVertexFlags() >> NiGeometryBufferData::TEXTURE_SET_SHIFT;
  // With no usable texture sets the map lookups below return null, and the object is drawn from
  // its diffuse colour and any effects.
  const uint32_t uiUsableSets = std::min(NiD3DPass::GetMaxStages(), uiSets);
  m_uiMaxTexCoord = uiUsableSets ? uiUsableSets - 1 : 0;
  auto MapAt = [&](uint32_t uiIndex) -> const Map* {
    return uiUsableSets && pkTexturing ? Usable(pkTexturing->GetMapAt(uiIndex)) : nullptr;
  };
  const Map* pkBase = MapAt(NiTexturingProperty::BASE_INDEX);
  const Map* pkDark = MapAt(NiTexturingProperty::DARK_INDEX);
  const Map* pkDetail = MapAt(NiTexturingProperty::DETAIL_INDEX);
  const Map* pkGlow = MapAt(NiTexturingProperty::GLOW_INDEX);
  const Map* pkGloss = MapAt(NiTexturingProperty::GLOSS_INDEX);
  // A bump map needs only its texture.
  const Map* pkBump = uiUsableSets && pkTexturing ? pkTexturing->GetMapAt(NiTexturingProperty::BUMP_INDEX) : nullptr;
  if (pkBump && !pkBump->GetTexture()) pkBump = nullptr;
  std::vector<const Map*> kDecals;
  for (uint32_t uiDecal = 0; pkTexturing && uiDecal < pkTexturing->GetDecalMapCount(); ++uiDecal) {
    if (const Map* pkDecal = MapAt(NiTexturingProperty::DECAL_BASE + uiDecal)) kDecals.push_back(pkDecal);
  }

  const bool bBlending = pkAlpha && pkAlpha->GetAlphaBlending();
  m_uiAlphaSource = pkAlpha ? NiDX9StateCache::BlendFactor(pkAlpha->GetSrcBlendMode(), D3DBLEND_SRCALPHA) : D3DBLEND_ONE;
  const uint32_t uiAlphaDest =
      pkAlpha ? NiDX9StateCache::BlendFactor(pkAlpha->GetDestBlendMode(), D3DBLEND_INVSRCALPHA) : D3DBLEND_ZERO;
  // Alpha counts as in use only if blending is on and a factor reads it. SRCALPHA with ONE
  // qualifies; ONE with ONE does not, although it blends.
  m_bAlphaInUse = bBlending && (UsesAlpha(m_uiAlphaSource) || UsesAlpha(uiAlphaDest));
  m_bAlphaTest = pkAlpha && pkAlpha->GetAlphaTesting();
  // When alpha matters and comes from the base map, each pass built below has to end with that
  // map's alpha, so room for it is reserved. The decal apply mode is excepted.
  m_bReserve = (m_bAlphaInUse || m_bAlphaTest) && pkBase && m_uiApplyMode != NiTexturingProperty::APPLY_DECAL;

  BuildLightingGroup(pkBase, pkDark, pkDetail);
  BuildDecals(kDecals, pkBase);
  BuildShadows(pkBase);
  BuildEnvironment(pkBase, pkBump, pkGloss);
  if (pkGlow) BuildGlow(*pkGlow, pkBase);
  BuildFogMaps(pkBase);
  // The last pass must be closed before the fog step: closing makes the count final, and OpenPass
  // would ignore the request for an extra pass while this one is open.
  ClosePass(pkBase);
  const NiFogProperty* pkFog = pkState->GetFog();
  // A single pass can use the device's fog as it stands. With several, ordinary fog would be added
  // once per pass, hence the correction.
  if (m_uiPassCount > 1 && pkFog && pkFog->GetFog()) FixUpFog(pkBase);
  return 0;
}

void NiD3DDefaultShader::BuildLightingGroup(const Map* pkBase, const Map* pkDark, const Map* pkDetail) {
  OpenPass(D3DBLEND_ONE, D3DBLEND_ZERO);
  bool bStagePreceded = false;
  // The dark map lights the diffuse colour first; another pass of light
  // adds to the frame.
  if (pkDark) {
    if (!HasRoom(true)) {
      ClosePass(pkBase);
      OpenPass(m_bAlphaInUse ? m_uiAlphaSource : D3DBLEND_ONE, D3DBLEND_ONE);
    }
    // Read before AddMapStage, which clears the flag. The first stage multiplies the map by the
    // diffuse colour; a later one adds to the running colour.
    const bool bFirst = m_bFirstStage;
    if (NiD3DTextureStage* pkStage = AddMapStage(*pkDark)) {
      SetOps(*pkStage, bFirst ? D3DTOP_MODULATE : D3DTOP_ADD, D3DTOP_SELECTARG2);
      SetState(*pkStage, D3DTSS_COLORARG2, bFirst ? D3DTA_DIFFUSE : D3DTA_CURRENT);
      bStagePreceded = true;
    }
  }
  // Projected lights add their light; a clipped one needs its clip stage
  // in the same pass.
  for (const NiTextureEffect* pkLight : m_kLights) {
    const bool bClipped = pkLight->GetClippingPlaneEnable();
    const uint32_t uiStages = bClipped ? 2 : 1;
    // The clip stage modulates the result of the light stage before it, so the two cannot be split
    // between passes. With one stage left, a clipped light moves to a new pass while an unclipped
    // one still fits.
    if (m_uiStagesLeft < uiStages || m_uiTexturesLeft < uiStages) {
      ClosePass(pkBase);
      OpenPass(m_bAlphaInUse ? m_uiAlphaSource : D3DBLEND_ONE, D3DBLEND_ONE);
    }
    const bool bFirst = m_bFirstStage;
    NiD3DTextureStage* pkStage = AddEffectStage(*pkLight);
    if (!pkStage) continue;
    SetOps(*pkStage, bFirst ? D3DTOP_SELECTARG1 : D3DTOP_ADD, D3DTOP_SELECTARG2);
    if (bClipped) {
      if (NiD3DTextureStage* pkClip = AddClipStage(*pkLight, false)) SetState(*pkClip, D3DTSS_COLOROP, D3DTOP_MODULATE);
    }
    bStagePreceded = true;
  }
  // Base and detail multiply what is there; a later pass multiplies the frame.
  for (const Map* pkMap : {pkBase, pkDetail}) {
    if (!pkMap) continue;
    if (!HasRoom(true)) {
      ClosePass(pkBase);
      // ZERO and SRCCOLOR give frame times source, which continues in a new pass the
      // multiplication that the stages would have done in one.
      OpenPass(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR);
    }
    const bool bFirst = m_bFirstStage;
    NiD3DTextureStage* pkStage = AddMapStage(*pkMap);
    if (!pkStage) continue;
    bStagePreceded = true;
    if (pkMap == pkDetail) {
      // Doubling makes mid-grey neutral: a detail texel of 0.5 leaves the colour as it was, 0.25
      // halves it, and brighter texels lighten it.
      SetOps(*pkStage, D3DTOP_MODULATE2X, D3DTOP_SELECTARG2);
    } else if (m_uiApplyMode == NiTexturingProperty::APPLY_REPLACE) {
      SetOps(*pkStage, D3DTOP_SELECTARG1, D3DTOP_SELECTARG1);
    } else if (bFirst) {
      // The alpha here is the diffuse alpha, not the map's. Where the base alpha is needed, the
      // reserved stage in ClosePass brings it in.
      SetOps(*pkStage, D3DTOP_MODULATE, D3DTOP_SELECTARG2);
      SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
      SetState(*pkStage, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    } else {
      SetOps(*pkStage, D3DTOP_MODULATE, D3DTOP_SELECTARG2);
    }
  }
  if (!pkBase) {
    // Without a base map the vertex colour takes its place. It multiplies the earlier stages only
    // in modulate mode and if there are any; otherwise it is selected directly.
    const uint32_t uiOp = m_uiApplyMode == NiTexturingProperty::APPLY_MODULATE && bStagePreceded ? D3DTOP_MODULATE
                                                                                                   : D3DTOP_SELECTARG1;
    if (!HasRoom(false)) {
      ClosePass(pkBase);
      OpenPass(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR);
    }
    if (NiD3DTextureStage* pkStage = AddDiffuseStage()) {
      SetOps(*pkStage, uiOp, uiOp);
      SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_CURRENT);
    }
  }
}

void NiD3DDefaultShader::BuildDecals(const std::vector<const Map*>& kDecals, const Map* pkBase) {
  for (const Map* pkDecal : kDecals) {
    // One pass, no alpha in play and replaced colours: the decal blends into it.
    if (m_bSinglePassDecals && m_bSinglePassDecalsAndFog && m_uiPassCount == 0 && !m_bAlphaInUse && !m_bAlphaTest &&
        m_uiApplyMode == NiTexturingProperty::APPLY_REPLACE && HasRoom(true)) {
      if (NiD3DTextureStage* pkStage = AddMapStage(*pkDecal)) {
        // The stage mixes by the decal's alpha: at 0.25 the result is a quarter decal and three
        // quarters earlier colour, and the alpha passes through untouched.
        SetOps(*pkStage, D3DTOP_BLENDTEXTUREALPHA, D3DTOP_SELECTARG2);
        SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_CURRENT);
      }
      continue;
    }
    // With both flags, decals share their blended passes while room lasts.
    if (m_bSinglePassDecals && m_bSinglePassDecalsAndFog) {
      // The count must be tested here because PassBlendIs accepts the first pass whatever its real
      // blending is, and that pass must not be taken for a shared decal pass.
      const bool bJoin = m_spPass && m_uiPassCount > 0 && PassBlendIs(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA) &&
                         HasRoom(true);
      if (!bJoin) {
        ClosePass(pkBase);
        OpenPass(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
      }
      NiD3DTextureStage* pkShared = AddMapStage(*pkDecal);
      if (pkShared && !bJoin) {
        SetOps(*pkShared, D3DTOP_MODULATE, D3DTOP_SELECTARG1);
        SetState(*pkShared, D3DTSS_COLORARG2, D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE);
      } else if (pkShared) {
        SetOps(*pkShared, D3DTOP_BLENDTEXTUREALPHA, D3DTOP_ADD);
        SetState(*pkShared, D3DTSS_COLORARG2, D3DTA_CURRENT);
      }
      continue;
    }
    ClosePass(pkBase);
    OpenPass(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    NiD3DTextureStage* pkStage = AddMapStage(*pkDecal);
    if (pkStage && m_uiApplyMode != NiTexturingProperty::APPLY_REPLACE) {
      // Both colour and alpha are scaled by the vertices, so a decal alpha of 0.5 on a vertex with
      // alpha 0.5 blends at 0.25. In replace mode the decal's own colour and alpha are used.
      SetOps(*pkStage, D3DTOP_MODULATE, D3DTOP_MODULATE);
      SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
      SetState(*pkStage, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    } else if (pkStage) {
      SetState(*pkStage, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    }
    ClosePass(pkBase);
  }
}

// Glow is light added to the result, so it may share the first pass or an additive one. Any other
// pass is closed and one with ONE and ONE is opened.
void NiD3DDefaultShader::BuildGlow(const Map& kGlow, const Map* pkBase) {
  const bool bJoin = m_spPass && PassBlendIs(D3DBLEND_ONE, D3DBLEND_ONE) && HasRoom(true);
  if (!bJoin) {
    ClosePass(pkBase);
    OpenPass(D3DBLEND_ONE, D3DBLEND_ONE);
  }
  const bool bFirst = m_bFirstStage;
  if (NiD3DTextureStage* pkStage = AddMapStage(kGlow)) {
    SetOps(*pkStage, bFirst ? D3DTOP_SELECTARG1 : D3DTOP_ADD, D3DTOP_SELECTARG2);
  }
}

void NiD3DDefaultShader::FixUpFog(const Map* pkBase) {
  // Passes that add light or blend over the frame are fogged towards black;
  // passes that multiply the frame are not (a later multiply un-fogs the
  // earlier ones).
  std::vector<bool> kFogged(GetPassCount(), true);
  for (uint32_t uiPass = 1; uiPass < GetPassCount(); ++uiPass) {
    const NiD3DRenderStateGroup* pkStates = GetPass(uiPass)->FindRenderStateGroup();
    // These values stand for a pass without a state group: it overwrites the frame.
    uint32_t uiSrc = D3DBLEND_ONE, uiDst = D3DBLEND_ZERO;
    bool bSave = false;
    if (pkStates) {
      pkStates->GetRenderState(D3DRS_SRCBLEND, uiSrc, bSave);
      pkStates->GetRenderState(D3DRS_DESTBLEND, uiDst, bSave);
    }
    if (uiSrc == D3DBLEND_SRCCOLOR || uiSrc == D3DBLEND_INVSRCCOLOR) continue;
    if (uiDst == D3DBLEND_INVSRCCOLOR || uiDst == D3DBLEND_DESTCOLOR) continue;
    // A source factor of ZERO or DESTCOLOR clears the flag of that pass alone. For a first pass
    // followed by ONE with ONE and then ZERO with SRCCOLOR, the flags end as true, true, false.
    // SRCALPHA with INVSRCALPHA meets none of these tests and stays fogged.
    if (uiSrc == D3DBLEND_ZERO || uiSrc == D3DBLEND_DESTCOLOR) {
      kFogged[uiPass] = false;
    } else if (uiDst == D3DBLEND_ZERO || uiDst == D3DBLEND_SRCCOLOR) {
      std::fill(kFogged.begin(), kFogged.begin() + uiPass, false);
    }
  }
  for (uint32_t uiPass = 0; uiPass < GetPassCount(); ++uiPass) {
    NiD3DRenderStateGroup& kStates = GetPass(uiPass)->GetRenderStateGroup();
    kStates.SetRenderState(D3DRS_FOGENABLE, kFogged[uiPass] ? 1 : 0, true);
    if (kFogged[uiPass]) kStates.SetRenderState(D3DRS_FOGCOLOR, kFogColour, true);
  }
  // A last pass adds the fog colour where the others left it out.
  const bool bBaseAlpha = (m_bAlphaInUse || m_bAlphaTest) && pkBase && m_uiApplyMode != NiTexturingProperty::APPLY_DECAL;
  // The added pass places the base map itself, so nothing is reserved and ClosePass gets no map.
  // The condition for needing that map was copied above, before the flag is cleared.
  m_bReserve = false;
  OpenPass(m_uiAlphaSource, D3DBLEND_ONE);
  NiD3DRenderStateGroup& kStates = m_spPass->GetRenderStateGroup();
  kStates.SetRenderState(D3DRS_TEXTUREFACTOR, kFogColour, true);
  kStates.SetRenderState(D3DRS_FOGENABLE, 1, true);
  // The surface of this pass is black, so the fog unit outputs the fog colour times the fogged
  // share: at a share of 0.25, a quarter of the fog colour. The additive blend then puts that over
  // the frame.
  kStates.SetRenderState(D3DRS_FOGCOLOR, m_pkRenderState->GetRenderState(D3DRS_FOGCOLOR), true);
  NiD3DTextureStage* pkStage = bBaseAlpha ? AddMapStage(*pkBase) : AddDiffuseStage();
  if (pkStage) {
    SetState(*pkStage, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    SetState(*pkStage, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    if (m_uiApplyMode != NiTexturingProperty::APPLY_REPLACE) {
      // The source factor may read alpha, so the pass repeats the object's opacity: base alpha
      // times diffuse alpha, or the diffuse alpha alone. This keeps fog from being added at full
      // strength where the object is transparent.
      SetState(*pkStage, D3DTSS_ALPHAOP, bBaseAlpha ? D3DTOP_MODULATE : D3DTOP_SELECTARG2);
      SetState(*pkStage, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    } else {
      SetState(*pkStage, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    }
  }
  ClosePass(nullptr);
}

// ---- Texture effects ----

void NiD3DDefaultShader::CollectEffects(const NiEffectState* pkEffects) {
  m_kLights.clear();
  m_kShadows.clear();
  m_pkEnvironment = m_pkFogMap = nullptr;
  if (!pkEffects) return;
  // An effect is used when on and with a texture that the binder does not
  // report as X8R8G8B8 (its answer for a texture it has no data for).
  auto Usable = [this](const NiDynamicEffect* pkEffect) -> const NiTextureEffect* {
    const auto* pkTexture = NiDynamicCast<const NiTextureEffect>(pkEffect);
    if (!pkTexture || !pkTexture->GetSwitch() || !pkTexture->GetEffectTexture()) return nullptr;
    NiDX9TextureBinder* pkBinder = m_pkRenderer->GetTextureBinder();
    if (pkBinder->GetTextureFormat(pkTexture->GetEffectTexture()) == D3DFMT_X8R8G8B8) return nullptr;
    return pkTexture;
  };
  for (const NiEffectState::ListItem* pkItem = pkEffects->GetProjectedLights(); pkItem; pkItem = pkItem->m_pkNext) {
    if (const NiTextureEffect* pkEffect = Usable(pkItem->m_pkEffect)) m_kLights.push_back(pkEffect);
  }
  for (const NiEffectState::ListItem* pkItem = pkEffects->GetProjectedShadows(); pkItem; pkItem = pkItem->m_pkNext) {
    if (const NiTextureEffect* pkEffect = Usable(pkItem->m_pkEffect)) m_kShadows.push_back(pkEffect);
  }
  m_pkEnvironment = Usable(pkEffects->GetEnvironmentMap());
  m_pkFogMap = Usable(pkEffects->GetFogMap());
}

// The counterpart of AddMapStage for effects, with the same defaults of texture colour and
// unchanged alpha. The coordinates come from the effect's projection and the current inverse view
// matrix instead of a vertex set.
NiD3DTextureStage* NiD3DDefaultShader::AddEffectStage(const NiTextureEffect& kEffect) {
  NiD3DTextureStage* pkStage = AddStage(kEffect.GetEffectTexture());
  if (!pkStage) return nullptr;
  SetOps(*pkStage, D3DTOP_SELECTARG1, D3DTOP_SELECTARG2);
  SetState(*pkStage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_CURRENT);
  SetState(*pkStage, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  SetState(*pkStage, D3DTSS_ALPHAARG2, NextAlphaArgument());
  pkStage->SetEffectTransform(kEffect.GetTextureCoordGen(), kEffect.GetModelProjectionMatrix(),
                              kEffect.GetModelProjectionTranslation(), m_pkRenderer->GetInverseViewMatrix(),
                              m_pkRenderer->GetProjectedTextureFlags(), false);
  pkStage->SetClampMode(kEffect.GetTextureClamp());
  pkStage->SetFilterMode(kEffect.GetTextureFilter());
  return pkStage;
}

// Adds a ramp texture that is looked up by the distance from the effect's clipping plane. It acts
// on the result of the stage just before it, so it must directly follow the effect's own stage.
NiD3DTextureStage* NiD3DDefaultShader::AddClipStage(const NiTextureEffect& kEffect, bool bShadow) {
  NiD3DTextureStage* pkStage = AddStage(m_pkRenderer->GetBlackWhiteRamp());
  if (!pkStage) return nullptr;
  SetState(*pkStage, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
  SetState(*pkStage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
  SetOps(*pkStage, D3DTOP_MODULATE, D3DTOP_SELECTARG2);
  SetState(*pkStage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  SetState(*pkStage, D3DTSS_COLORARG2, D3DTA_CURRENT);
  SetState(*pkStage, D3DTSS_ALPHAARG2, NextAlphaArgument());
  pkStage->SetClampMode(0);
  pkStage->SetFilterMode(0);
  // u = normal . world position - distance + 0.5, from camera space.
  const NiPlane& kPlane = kEffect.GetWorldClippingPlane();
  // Negating both normal and distance mirrors the ramp about the plane. For a normal of (0, 0, 1),
  // a distance of 2 and a point at z = 2.25, u is 0.75 for a light and 0.25 for a shadow; on the
  // plane both give 0.5.
  const NiPoint3 kNormal = bShadow ? -kPlane.m_kNormal : kPlane.m_kNormal;
  const float fDistance = bShadow ? -kPlane.m_fConstant : kPlane.m_fConstant;
  const float afNormal[3] = {kNormal.x, kNormal.y, kNormal.z};
  const D3DMATRIX& kInverseView = m_pkRenderer->GetInverseViewMatrix();
  // The coordinate is generated in camera space, so the inverse view matrix is folded in: each
  // row's first three entries are dotted with the normal. Only column 0 is filled, which leaves v
  // at 0. Row 3 carries the translation and so takes the constant part.
  D3DMATRIX kMatrix{};
  for (uint32_t i = 0; i < 4; ++i) {
    for (uint32_t j = 0; j < 3; ++j) kMatrix.m[i][0] += kInverseView.m[i][j] * afNormal[j];
  }
  kMatrix.m[3][0] += 0.5f - fDistance;
  pkStage->SetTextureTransform(kMatrix, 0);
  return pkStage;
}

// Passes opened here multiply the frame by the shadow texture, so a texel of 0.5 halves what lies
// beneath. A clipped shadow needs two stages in one pass and makes the builder start with a new
// one.
void NiD3DDefaultShader::BuildShadows(const Map* pkBase) {
  if (m_kShadows.empty()) return;
  const bool bAnyClipped = std::any_of(m_kShadows.begin(), m_kShadows.end(),
                                       [](const NiTextureEffect* pkShadow) { return pkShadow->GetClippingPlaneEnable(); });
  if (bAnyClipped || !PassBlendIs(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR)) ClosePass(pkBase);
  bool bFirstInPass = true;
  for (const NiTextureEffect* pkShadow : m_kShadows) {
    const uint32_t uiStages = pkShadow->GetClippingPlaneEnable() ? 2 : 1;
    if (!m_spPass || m_uiStagesLeft < uiStages || m_uiTexturesLeft < uiStages) {
      ClosePass(pkBase);
      OpenPass(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR);
      bFirstInPass = true;
    }
    NiD3DTextureStage* pkStage = AddEffectStage(*pkShadow);
    if (!pkStage) continue;
    if (pkShadow->GetClippingPlaneEnable()) {
      // The ramp is added, not multiplied: where it is white the sum saturates to white, and
      // multiplying the frame by white leaves it unshadowed.
      if (NiD3DTextureStage* pkClip = AddClipStage(*pkShadow, true)) SetState(*pkClip, D3DTSS_COLOROP, D3DTOP_ADD);
    } else if (!bFirstInPass) {
      SetState(*pkStage, D3DTSS_COLOROP, D3DTOP_MODULATE);
    }
    bFirstInPass = false;
  }
}

void NiD3DDefaultShader::BuildEnvironment(const Map* pkBase, const Map* pkBump, const Map* pkGloss) {
  if (!m_pkEnvironment) return;
  if (m_pkEnvironment->GetTextureCoordGen() != NiTextureEffect::SPHERE_MAP || m_uiBumpEnvOp == D3DTOP_DISABLE)
    pkBump = nullptr;
  const uint32_t uiHeld = m_bReserve ? 1 : 0;
  // Counts the stages for the environment map, its optional bump and gloss maps and the reserved
  // base map. If the device cannot hold them in one pass, gloss is given up first, then bump: with
  // limits of 2 and nothing reserved, 3 becomes 2 and the bump map stays.
  auto Wanted = [&]() { return 1 + (pkBump ? 1u : 0u) + (pkGloss ? 1u : 0u) + uiHeld; };
  while (Wanted() > NiD3DPass::GetMaxStages() || Wanted() > NiD3DPass::GetMaxTextures()) {
    if (pkGloss) {
      pkGloss = nullptr;
    } else if (pkBump) {
      pkBump = nullptr;
    } else {
      break;
    }
  }
  const uint32_t uiNeeded = Wanted() - uiHeld;
  // A gloss map rules out joining, because its stage multiplies all that the pass has gathered and
  // would dim more than the reflection.
  const bool bJoin = !pkGloss && m_spPass && PassBlendIs(D3DBLEND_ONE, D3DBLEND_ONE) && m_uiStagesLeft >= uiNeeded &&
                     m_uiTexturesLeft >= uiNeeded;
  if (!bJoin) {
    ClosePass(pkBase);
    OpenPass(m_bAlphaInUse ? m_uiAlphaSource : D3DBLEND_ONE, D3DBLEND_ONE);
  }
  // A bump stage shifts the coordinates of the stage that follows it, so it goes directly before
  // the environment map and is added only if both fit.
  if (pkBump && m_uiStagesLeft >= 2 && m_uiTexturesLeft >= 2) {
    if (NiD3DTextureStage* pkStage = AddMapStage(*pkBump)) {
      SetState(*pkStage, D3DTSS_COLOROP, m_uiBumpEnvOp);
      // Stage states are 32-bit integers, and Direct3D expects these float settings as their bit
      // pattern, not converted: 1.0 is passed as 0x3F800000.
      auto Bits = [](float fValue) {
        uint32_t uiBits = 0;
        std::memcpy(&uiBits, &fValue, 4);
        return uiBits;
      };
      // The kind is checked before the cast, since only a map of this class has the matrix and
      // luminance fields.
      if (pkBump->GetMapKind() == NiTexturingProperty::MAP_CLASS_BUMP) {
        const auto& kBump = static_cast<const NiTexturingProperty::BumpMap&>(*pkBump);
        SetState(*pkStage, D3DTSS_BUMPENVMAT00, Bits(kBump.m_fBumpMat00));
        SetState(*pkStage, D3DTSS_BUMPENVMAT01, Bits(kBump.m_fBumpMat01));
        SetState(*pkStage, D3DTSS_BUMPENVMAT10, Bits(kBump.m_fBumpMat10));
        SetState(*pkStage, D3DTSS_BUMPENVMAT11, Bits(kBump.m_fBumpMat11));
        SetState(*pkStage, D3DTSS_BUMPENVLSCALE, Bits(kBump.m_fLumaScale));
        SetState(*pkStage, D3DTSS_BUMPENVLOFFSET, Bits(kBump.m_fLumaOffset));
      }
    }
  }
  if (NiD3DTextureStage* pkStage = AddEffectStage(*m_pkEnvironment))
    SetState(*pkStage, D3DTSS_COLOROP, bJoin ? D3DTOP_ADD : D3DTOP_SELECTARG1);
  if (pkGloss) {
    if (NiD3DTextureStage* pkStage = AddMapStage(*pkGloss)) SetState(*pkStage, D3DTSS_COLOROP, D3DTOP_MODULATE);
  }
}

void NiD3DDefaultShader::BuildFogMaps(const Map* pkBase) {
  if (!m_pkFogMap) return;
  // In the first pass the fog map is mixed over the running colour by its own alpha, which saves a
  // pass. If there is no room, or passes were already closed, the frame blending below does the
  // same mix.
  if (m_bSinglePassDecalsAndFog && m_uiPassCount == 0 && HasRoom(true)) {
    if (NiD3DTextureStage* pkStage = AddEffectStage(*m_pkFogMap))
      SetState(*pkStage, D3DTSS_COLOROP, D3DTOP_BLENDTEXTUREALPHA);
    return;
  }
  ClosePass(pkBase);
  OpenPass(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
  // The frame blend reads the source alpha, so the map's alpha has to replace the diffuse alpha
  // that AddEffectStage passes through.
  if (NiD3DTextureStage* pkStage = AddEffectStage(*m_pkFogMap))
    SetState(*pkStage, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
}
