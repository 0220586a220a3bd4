/*
 * Sets up the Direct3D device for one rendering pass through the renderer's state cache.
 * SetupRenderingPass applies vertex processing, render states and texture stages,
 * SetupShaderPrograms selects the programs or the fixed function, and PostProcessRenderingPass
 * restores the render states after drawing. Passes from CreateNewPass belong to a shared pool, to
 * which DeleteSelf returns them emptied.
 */
#include "engine/render/NiD3DPass.h"

#include <algorithm>

#include "engine/render/NiD3DShaderInterface.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/render/NiDX9RecordPool.h"

// Limits shared by all passes, with these values until SetTextureLimits replaces them. SetStage
// checks its index against the units, so 15 is the highest index at first.
uint32_t NiD3DPass::ms_uiMaxStages = 8;
uint32_t NiD3DPass::ms_uiMaxTextures = 8;
uint32_t NiD3DPass::ms_uiMaxUnits = 16;

void NiD3DPass::SetTextureLimits(uint32_t uiStages, uint32_t uiTextures, uint32_t uiUnits) {
  ms_uiMaxStages = uiStages;
  ms_uiMaxTextures = uiTextures;
  ms_uiMaxUnits = uiUnits;
}

uint32_t NiD3DPass::SetStage(uint32_t uiIndex, NiD3DTextureStage* pkStage) {
  if (uiIndex >= ms_uiMaxUnits) return 1;
  // Slots skipped over stay null: setting stage 3 on an empty pass gives four slots and a stage
  // count of 4.
  if (uiIndex >= m_kStages.size()) m_kStages.resize(uiIndex + 1);
  m_kStages[uiIndex] = pkStage;
  if (pkStage) {
    pkStage->SetStage(uiIndex);
    if (uiIndex >= m_uiStageCount) m_uiStageCount = uiIndex + 1;
    ++m_uiStagesSet;
    if (pkStage->GetTexture()) ++m_uiStagesWithTextures;
  } else if (uiIndex + 1 == m_uiStageCount) {
    --m_uiStageCount;
  }
  return 0;
}

NiD3DTextureStage* NiD3DPass::GetStage(uint32_t uiIndex) const {
  return uiIndex < m_kStages.size() ? static_cast<NiD3DTextureStage*>(m_kStages[uiIndex]) : nullptr;
}

// The third test counts new textures from the end of the stages in use. With 6 stages, 1 of them
// textured, and both limits at 8, adding 2 stages and 3 textures passes the first two tests (8 and
// 4) but fails the third with 9.
bool NiD3DPass::CanAddStages(uint32_t uiStages, uint32_t uiTextures) const {
  return m_uiStageCount + uiStages <= ms_uiMaxStages && m_uiStagesWithTextures + uiTextures <= ms_uiMaxTextures &&
         m_uiStageCount + uiTextures <= ms_uiMaxTextures;
}

void NiD3DPass::ReleaseStages() {
  m_kStages.clear();
  m_uiStageCount = 0;
  m_uiStagesSet = 0;
  m_uiStagesWithTextures = 0;
}

namespace {

NiDX9RecordPool<NiD3DPass>& PassPool() {
  // Built on first use, so it exists whichever function asks for it first.
  static NiDX9RecordPool<NiD3DPass> s_kPasses(8, true);
  return s_kPasses;
}

}  // namespace

NiD3DPass* NiD3DPass::CreateNewPass() {
  NiD3DPass* pkPass = PassPool().Take();
  pkPass->m_bPooled = true;
  pkPass->m_bInPool = false;
  return pkPass;
}

bool NiD3DPass::ReleasePool() { return PassPool().Release(); }
size_t NiD3DPass::GetPoolCapacity() { return PassPool().GetCapacity(); }
size_t NiD3DPass::GetPoolFreeCount() { return PassPool().GetFreeCount(); }

void NiD3DPass::DeleteSelf() {
  if (!m_bPooled) {
    NiRefObject::DeleteSelf();
    return;
  }
  // Emptying the pass now releases its shaders, maps and stages instead of holding them while it
  // waits in the pool.
  Clear();
  // A pass given back twice could be handed to two owners.
  if (m_bInPool) return;
  m_bInPool = true;
  PassPool().Give(this);
}

void NiD3DPass::Clear() {
  ReleaseStages();
  m_spRenderStates.reset();
  m_bSoftwareVertexProcessing = false;
  m_spPixelConstantMap = nullptr;
  m_spPixelShader = nullptr;
  m_spVertexConstantMap = nullptr;
  m_spVertexShader = nullptr;
  m_kVertexProgramFile.Clear();
  m_kPixelProgramFile.Clear();
}

// The group is made on first request; a pass without one skips applying and restoring render
// states. The reference is good until Clear destroys the group.
NiD3DRenderStateGroup& NiD3DPass::GetRenderStateGroup() {
  if (!m_spRenderStates) m_spRenderStates = std::make_unique<NiD3DRenderStateGroup>();
  return *m_spRenderStates;
}

uint32_t NiD3DPass::SetupRenderingPass() {
  NiDX9Renderer* pkRenderer = NiD3DShaderInterface::GetSystemRenderer();
  if (!pkRenderer) return 0;
  NiDX9StateCache& kCache = *pkRenderer->GetRenderState();
  // A vertex program makes its own choice; the pass's flag serves the fixed function.
  kCache.SelectSoftwareVertexProcessing(m_spVertexShader ? m_spVertexShader->GetSoftwareVertexProcessing()
                                                         : m_bSoftwareVertexProcessing);
  if (m_spRenderStates) m_spRenderStates->SetRenderStates(kCache);
  uint32_t uiResult = 0;
  uint32_t uiStage = 0;
  // Stops at the first empty slot, so stages after a gap are not configured but switched off
  // below.
  for (; uiStage < m_uiStageCount && uiStage < m_kStages.size() && m_kStages[uiStage]; ++uiStage)
    uiResult = m_kStages[uiStage]->ConfigureStage(*pkRenderer);
  if (uiStage < ms_uiMaxUnits) {
    // With 2 stages configured and limits of 8 and 16, stages 2 to 7 are disabled here, and units
    // 8 to 15, which get no stage states, lose just their texture below.
    for (uint32_t uiOff = uiStage; uiOff < ms_uiMaxStages; ++uiOff) {
      kCache.SetTexture(uiOff, nullptr);
      kCache.SetTextureStageState(uiOff, D3DTSS_COLOROP, D3DTOP_DISABLE);
      kCache.SetTextureStageState(uiOff, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
      kCache.SetTextureStageState(uiOff, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    }
    for (uint32_t uiUnit = std::max(uiStage, ms_uiMaxStages); uiUnit < ms_uiMaxUnits; ++uiUnit)
      kCache.SetTexture(uiUnit, nullptr);
  }
  return uiResult;
}

uint32_t NiD3DPass::SetupShaderPrograms(const NiD3DShaderConstantMap::DrawContext& kContext,
                                        NiGeometryBufferData* pkBuffers) {
  NiDX9Renderer* pkRenderer = NiD3DShaderInterface::GetSystemRenderer();
  if (!pkRenderer) return 0;
  NiDX9StateCache& kCache = *pkRenderer->GetRenderState();
  if (m_spPixelShader) {
    kCache.SetPixelShader(m_spPixelShader->GetPixelShader());
    if (m_spPixelConstantMap) m_spPixelConstantMap->SetShaderConstants(m_spPixelShader, kContext);
  } else {
    // Null clears the program an earlier pass may have left on the device.
    kCache.SetPixelShader(nullptr);
  }
  if (m_spVertexShader) {
    kCache.SetVertexShader(m_spVertexShader->GetVertexShader());
    if (m_spVertexConstantMap) m_spVertexConstantMap->SetShaderConstants(m_spVertexShader, kContext);
    // Programs read coordinate set i on stage i; projection stays with the
    // stages that ask for it.
    for (uint32_t i = 0; i < ms_uiMaxStages; ++i) {
      kCache.SetTextureStageState(i, D3DTSS_TEXCOORDINDEX, i);
      uint32_t uiFlags = 0;
      bool bSave = false;
      NiD3DTextureStage* pkStage = GetStage(i);
      // Of the stage's transform flags only the projection bit is kept; a coordinate count
      // combined with it is dropped.
      const bool bProjected = pkStage && pkStage->GetStageGroup().GetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, uiFlags, bSave) &&
                              (uiFlags & D3DTTFF_PROJECTED) != 0;
      kCache.SetTextureStageState(i, D3DTSS_TEXTURETRANSFORMFLAGS, bProjected ? D3DTTFF_PROJECTED : 0);
    }
    return 0;
  }
  kCache.SetVertexShader(nullptr);
  // Without a vertex program the device needs the vertex layout. It comes from the buffers passed
  // in, else from the first skin partition, else from the geometry's model data.
  const NiSkinPartition* pkPartition = kContext.pkPartition;
  NiGeometry* pkGeometry = kContext.pkGeometry;
  if (!pkBuffers && pkPartition && pkPartition->GetPartitionCount() > 0)
    pkBuffers = static_cast<NiGeometryBufferData*>(pkPartition->GetPartitions()[0].m_pkBuffData);
  if (!pkBuffers && pkGeometry && pkGeometry->GetModelData())
    pkBuffers = static_cast<NiGeometryBufferData*>(pkGeometry->GetModelData()->GetRendererData());
  if (!pkBuffers) return 0;
  // A format of 0 means the layout is described by a declaration instead of an FVF code.
  if (pkBuffers->GetVertexFormat() == 0)
    kCache.SetVertexDeclaration(pkBuffers->GetDeclaration());
  else
    kCache.SetFVF(pkBuffers->GetVertexFormat());
  return 0;
}

// Counterpart of SetupRenderingPass for render states alone; texture stages, programs and the
// vertex processing choice stay as they were set.
void NiD3DPass::PostProcessRenderingPass() {
  NiDX9Renderer* pkRenderer = NiD3DShaderInterface::GetSystemRenderer();
  if (m_spRenderStates && pkRenderer) m_spRenderStates->RestoreRenderStates(*pkRenderer->GetRenderState());
}
