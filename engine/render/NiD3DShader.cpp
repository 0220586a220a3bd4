/*
 * Drives a geometry through the shader's passes and hands device work to the current pass, the
 * renderer and the render-state cache. A draw starts with PreProcessPipeline and FirstPass. Each
 * pass then sets its states, transforms, buffers and programs, and NextPass ends it;
 * PostProcessPipeline closes the draw. The steps share the current pass and its index, and several
 * do their costly work at index 0 only. SetupGeometry runs beforehand and leaves on the geometry a
 * cache that SetupShaderPrograms looks up by name.
 */
#include "engine/render/NiD3DShader.h"

#include <algorithm>

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9LightTracker.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSCMExtraData.h"
#include "engine/scene/NiSkinInstance.h"
#include "platform/d3d9/IDirect3DDevice9.h"

const NiTypeRecord NiD3DShader::ms_kTypeRecord("NiD3DShader", &NiD3DShaderInterface::ms_kTypeRecord);

namespace {
constexpr uint32_t kNotInitialized = 0xFFFFFFFF;
}  // namespace

NiD3DShader::~NiD3DShader() {
  // Clearing the flag makes PreProcessPipeline refuse to draw.
  m_bInitialized = false;
  ReleasePasses();
}

uint32_t NiD3DShader::PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance*, NiGeometryBufferData*,
                                         const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                         const NiTransform&, const NiBound&) {
  if (!m_bInitialized || !m_pkRenderState) return kNotInitialized;
  // Properties are applied before the shader's own group below, so the group's values win where
  // both set a state, and its saved states remember what the properties left.
  if (m_bUsesRenderState && pkState) m_pkRenderState->ApplyProperties(*pkState, pkGeometry);
  if (m_bUsesLightState && m_pkRenderer->GetLightTracker()) {
    m_pkRenderer->GetLightTracker()->SetState(pkEffects, pkState ? pkState->GetTexturing() : nullptr,
                                              pkState ? pkState->GetVertexColor() : nullptr);
  }
  if (m_spRenderStates) m_spRenderStates->SetRenderStates(*m_pkRenderState);
  return 0;
}

// Builds the lookup cache in two rounds: count the attribute entries of the maps, then fill a
// cache of exactly that size. It reflects the passes and maps held at the time of the call.
bool NiD3DShader::SetupGeometry(NiGeometry* pkGeometry) {
  if (!pkGeometry) return true;
  // The old cache goes first, so a geometry set up again does not keep a stale one, even when no
  // new one is needed.
  pkGeometry->RemoveExtraData(m_kLookupCacheName);
  const uint32_t uiPasses = GetPassCount();
  auto Count = [](const NiD3DShaderConstantMap* pkMap) { return pkMap ? pkMap->CountAttributeEntries() : 0; };
  // A shader-wide map runs in every pass, so its entries are counted once per pass: 2 entries over
  // 3 passes give 6, and a pass map with 1 entry makes 7.
  uint32_t uiPixel = Count(m_spPixelConstantMap) * uiPasses;
  uint32_t uiVertex = Count(m_spVertexConstantMap) * uiPasses;
  for (const NiPointer<NiD3DPass>& spPass : m_kPasses) {
    uiPixel += Count(spPass ? spPass->GetPixelConstantMap() : nullptr);
    uiVertex += Count(spPass ? spPass->GetVertexConstantMap() : nullptr);
  }
  if (uiPixel == 0 && uiVertex == 0) return true;
  auto* pkCache = new NiSCMExtraData(m_kLookupCacheName, uiPixel, uiVertex);
  for (uint32_t uiPass = 0; uiPass < uiPasses; ++uiPass) {
    NiD3DPass* pkPass = m_kPasses[uiPass];
    NiD3DShaderConstantMap* apkMaps[] = {m_spPixelConstantMap, m_spVertexConstantMap,
                                         pkPass ? pkPass->GetPixelConstantMap() : nullptr,
                                         pkPass ? pkPass->GetVertexConstantMap() : nullptr};
    for (uint32_t i = 0; i < 4; ++i) {
      // The first two maps in the array are the shader-wide ones, which the last argument tells
      // the map.
      if (apkMaps[i]) apkMaps[i]->FillLookupCache(pkGeometry, pkCache, uiPass, i < 2);
    }
  }
  pkGeometry->AddExtraData(pkCache);
  return true;
}

uint32_t NiD3DShader::SetupPass(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                                const NiEffectState*, const NiTransform&, const NiBound&) {
  return m_spCurrentPass ? m_spCurrentPass->SetupRenderingPass() : 0;
}

uint32_t NiD3DShader::SetupTransformations(NiGeometry*, const NiSkinInstance* pkSkin, const NiSkinPartition*,
                                           NiGeometryBufferData* pkBuffers, const NiPropertyState*,
                                           const NiEffectState*, const NiTransform& kWorld, const NiBound&) {
  if (!m_pkRenderer) return 0;
  const NiSkinPartition::Partition* pkPartition = pkBuffers ? pkBuffers->GetPartition() : nullptr;
  if (pkPartition && pkSkin) {
    // The cast is needed because the bone matrices are stored through the skin instance, which
    // arrives const.
    auto& kSkin = const_cast<NiSkinInstance&>(*pkSkin);
    // The bones are computed once per draw; later passes reuse them and only set blending and
    // transforms again.
    if (m_uiCurrentPass == 0) m_pkRenderer->CalculateBoneMatrices(kSkin, kWorld, false, 4, false);
    m_pkRenderState->SetRenderState(D3DRS_VERTEXBLEND, NiDX9StateCache::VertexBlendFor(pkPartition->m_usBonesPerVertex));
    m_pkRenderer->SetSkinnedModelTransforms(kSkin, *pkPartition, kWorld);
    return 0;
  }
  // An unskinned world transform set in the first pass still holds in later ones, unless the
  // renderer asks for it every pass.
  if (m_uiCurrentPass != 0 && !m_pkRenderer->GetWorldTransformEveryPass()) return 0;
  m_pkRenderState->SetRenderState(D3DRS_VERTEXBLEND, NiDX9StateCache::VertexBlendFor(0));
  m_pkRenderer->SetModelTransform(kWorld, true);
  return 0;
}

NiGeometryBufferData* NiD3DShader::BindGeometryBuffers(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                       const NiSkinPartition*, NiGeometryBufferData* pkBuffers) {
  const NiSkinPartition::Partition* pkPartition = pkBuffers ? pkBuffers->GetPartition() : nullptr;
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  const bool bVolatile = pkData && pkData->GetConsistency() == NiGeometryData::VOLATILE;
  // Packing once serves all passes, except for volatile data drawn by partition, which is packed
  // again in each pass.
  if (pkData && m_pkRenderer && (m_uiCurrentPass == 0 || (bVolatile && pkPartition))) {
    auto* pkSkinned = const_cast<NiSkinInstance*>(pkSkin);
    if (pkPartition) {
      m_pkRenderer->PackSkinPartition(*pkBuffers, pkData, pkSkinned, m_spDeclaration, false);
    } else {
      m_pkRenderer->PackGeometry(pkData, pkSkinned, m_spDeclaration, false);
      // Read again after packing, since the buffer data to bind is the one the geometry data holds
      // now, not necessarily the one passed in.
      pkBuffers = static_cast<NiGeometryBufferData*>(pkData->GetRendererData());
    }
  }
  if (!pkBuffers) return nullptr;
  for (uint32_t uiStream = 0; uiStream < pkBuffers->GetStreamCount(); ++uiStream) {
    const NiDX9VertexRegion* pkRegion = pkBuffers->GetRegion(uiStream);
    if (!pkRegion) continue;
    // With a region at byte 640, a base vertex of 20 and a stride of 32, the stream offset is 640
    // - 20 * 32 = 0, and the draw's base vertex skips the 20 vertices.
    const uint32_t uiStride = pkBuffers->GetStride(uiStream);
    // Whole vertices before the region are reached through the base vertex.
    const uint32_t uiOffset = pkRegion->uiOffset - pkBuffers->GetBaseVertexIndex() * uiStride;
    m_pkDevice->SetStreamSource(uiStream, pkRegion->pkBuffer, uiOffset, uiStride);
  }
  m_pkDevice->SetIndices(pkBuffers->GetIndexBuffer());
  return pkBuffers;
}

uint32_t NiD3DShader::SetupShaderPrograms(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                          const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                          const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                          const NiTransform& kWorld, const NiBound& kWorldBound) {
  // Gathers what the constant maps may read into one context, then lets the pass set its programs
  // and maps before the shader-wide maps follow. The result is the pass's answer, or 0 without a
  // current pass.
  NiD3DShaderConstantMap::DrawContext kContext;
  // Only a map reads the cache or its cursors, which each draw that reads
  // them starts again: without one the search is skipped.
  kContext.pkLookupCache = pkGeometry && ReadsLookupCache()
                               ? NiDynamicCast<NiSCMExtraData>(pkGeometry->GetExtraData(m_kLookupCacheName))
                               : nullptr;
  if (kContext.pkLookupCache) {
    for (uint32_t uiList = 0; uiList < NiSCMExtraData::CACHE_COUNT; ++uiList)
      kContext.pkLookupCache->SetFillCount(uiList, 0);
  }
  kContext.pkGeometry = pkGeometry;
  kContext.pkSkin = pkSkin;
  kContext.pkPartition = pkPartition;
  kContext.pkState = pkState;
  kContext.pkEffects = pkEffects;
  kContext.pkWorld = &kWorld;
  kContext.pkWorldBound = &kWorldBound;
  kContext.pkBuffers = pkBuffers;
  kContext.uiPass = m_uiCurrentPass;
  uint32_t uiResult = 0;
  if (m_spCurrentPass) {
    uiResult = m_spCurrentPass->SetupShaderPrograms(kContext, pkBuffers);
    // Set only after the pass has applied its own maps, so the same context now marks the maps
    // below as shader-wide.
    kContext.bShaderWide = true;
    // A shader-wide map is applied only when the pass has a program of that kind to receive the
    // constants.
    if (m_spPixelConstantMap && m_spCurrentPass->GetPixelShader())
      m_spPixelConstantMap->SetShaderConstants(m_spCurrentPass->GetPixelShader(), kContext);
    if (m_spVertexConstantMap && m_spCurrentPass->GetVertexShader())
      m_spVertexConstantMap->SetShaderConstants(m_spCurrentPass->GetVertexShader(), kContext);
  }
  // Comes after the pass's programs, so in the first pass the shader's declaration replaces the
  // one chosen there.
  if (m_uiCurrentPass == 0 && m_spDeclaration) {
    if (IDirect3DVertexDeclaration9* pkDeclaration = m_spDeclaration->VertexDeclaration())
      m_pkRenderState->SetVertexDeclaration(pkDeclaration);
  }
  return uiResult;
}

bool NiD3DShader::ReadsLookupCache() const {
  // A map counts only together with a program of its kind, the same condition under which the
  // shader-wide maps are applied.
  if (!m_spCurrentPass) return false;
  const bool bPixel = m_spCurrentPass->GetPixelShader() &&
                      (m_spCurrentPass->GetPixelConstantMap() || m_spPixelConstantMap);
  const bool bVertex = m_spCurrentPass->GetVertexShader() &&
                       (m_spCurrentPass->GetVertexConstantMap() || m_spVertexConstantMap);
  return bPixel || bVertex;
}

uint32_t NiD3DShader::PostProcessPipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*,
                                          const NiPropertyState*, const NiEffectState*, const NiTransform&,
                                          const NiBound&) {
  // Puts back the values saved in PreProcessPipeline, after the last pass has restored its own
  // states.
  if (m_spRenderStates && m_pkRenderState) m_spRenderStates->RestoreRenderStates(*m_pkRenderState);
  return 0;
}

bool NiD3DShader::AllPassesHaveVertexShaders() const {
  // True when there are no passes at all, while the any-pass test below is then false.
  return std::all_of(m_kPasses.begin(), m_kPasses.end(), [](const NiPointer<NiD3DPass>& spPass) {
    return spPass->GetVertexShader() != nullptr;
  });
}

bool NiD3DShader::AnyPassHasVertexShader() const {
  return std::any_of(m_kPasses.begin(), m_kPasses.end(), [](const NiPointer<NiD3DPass>& spPass) {
    return spPass->GetVertexShader() != nullptr;
  });
}

bool NiD3DShader::AllPassesHavePixelShaders() const {
  return std::all_of(m_kPasses.begin(), m_kPasses.end(), [](const NiPointer<NiD3DPass>& spPass) {
    return spPass->GetPixelShader() != nullptr;
  });
}

bool NiD3DShader::AnyPassHasPixelShader() const {
  return std::any_of(m_kPasses.begin(), m_kPasses.end(), [](const NiPointer<NiD3DPass>& spPass) {
    return spPass->GetPixelShader() != nullptr;
  });
}

uint32_t NiD3DShader::FirstPass() {
  m_uiCurrentPass = 0;
  // An empty shader gets a null current pass, which the per-pass steps accept.
  m_spCurrentPass = m_kPasses.empty() ? nullptr : static_cast<NiD3DPass*>(m_kPasses[0]);
  return GetPassCount();
}

uint32_t NiD3DShader::NextPass() {
  // The ending pass restores its saved states before the next one sets up, so that one does not
  // remember the values of its predecessor as the originals.
  if (m_spCurrentPass) m_spCurrentPass->PostProcessRenderingPass();
  ++m_uiCurrentPass;
  // With 3 passes, successive calls return 2, 1 and 0. After the last, the index equals the pass
  // count, and FirstPass must run before another draw.
  if (m_uiCurrentPass >= GetPassCount()) return 0;
  m_spCurrentPass = m_kPasses[m_uiCurrentPass];
  return GetPassCount() - m_uiCurrentPass;
}

bool NiD3DShader::SetUsesRenderState(bool bUses) {
  m_bUsesRenderState = bUses;
  return true;
}

// The passes' programs keep their code, from which a reset makes them again.
void NiD3DShader::HandleLostDevice() {
  // Passes may share a program: the second release finds no device object and does nothing.
  for (const NiPointer<NiD3DPass>& spPass : m_kPasses) {
    if (!spPass) continue;
    if (NiD3DPixelShader* pkPixel = spPass->GetPixelShader()) pkPixel->ReleaseDeviceShader();
    if (NiD3DVertexShader* pkVertex = spPass->GetVertexShader()) pkVertex->ReleaseDeviceShader();
  }
  // PreProcessPipeline refuses draws from here until a reset sets the flag again.
  m_bInitialized = false;
}

void NiD3DShader::HandleResetDevice() {
  // Without a renderer the shader stays uninitialised.
  if (!m_pkRenderer) return;
  for (const NiPointer<NiD3DPass>& spPass : m_kPasses) {
    if (!spPass) continue;
    if (NiD3DPixelShader* pkPixel = spPass->GetPixelShader()) pkPixel->RestoreDeviceShader();
    if (NiD3DVertexShader* pkVertex = spPass->GetVertexShader()) pkVertex->RestoreDeviceShader();
  }
  m_bInitialized = true;
}

void NiD3DShader::ReleasePasses() {
  m_kPasses.clear();
  // The current pass holds a reference of its own, so that pass is let go here and not when the
  // list is cleared.
  m_spCurrentPass = nullptr;
  m_uiCurrentPass = 0;
}

