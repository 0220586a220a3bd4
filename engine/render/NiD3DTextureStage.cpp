/*
 * Holds what one texture slot needs for drawing: texture, stage and sampler states, and an
 * optional texture coordinate transform. The setters only record values; ConfigureStage later
 * sends them through the renderer's state cache, and the matrix directly to the device. The
 * transform word keeps the matrix source in its upper bits and the kind of mapping in its lower
 * bits, and TransformMatrix reads both. Stages from CreateNewStage go back to a shared pool when
 * their last reference is dropped.
 */
#include "engine/render/NiD3DTextureStage.h"

#include <cstring>

#include "engine/render/NiD3DPass.h"
#include "engine/render/NiDX9RecordPool.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiGlobalConstantEntry.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// These match the Direct3D 9 values for texture addressing and filters, and are passed on as they
// are.
constexpr uint32_t kWrap = 1, kClamp = 3;
constexpr uint32_t kNone = 0, kPoint = 1, kLinear = 2;
// Sampler slots: address U and V, then magnification, minification, mip.
constexpr uint32_t kSlotU = 0, kSlotV = 1, kSlotMag = 4, kSlotMin = 5, kSlotMip = 6;

NiDX9RecordPool<NiD3DTextureStage>& StagePool() {
  static NiDX9RecordPool<NiD3DTextureStage> s_kStages(8, true);
  return s_kStages;
}

}  // namespace

NiD3DTextureStage* NiD3DTextureStage::CreateNewStage() {
  NiD3DTextureStage* pkStage = StagePool().Take();
  pkStage->m_bPooled = true;
  // Clearing the mark lets the next DeleteSelf give the stage back; left set, the stage would
  // never return to the pool.
  pkStage->m_bInPool = false;
  return pkStage;
}

bool NiD3DTextureStage::ReleasePool() { return StagePool().Release(); }
size_t NiD3DTextureStage::GetPoolCapacity() { return StagePool().GetCapacity(); }
size_t NiD3DTextureStage::GetPoolFreeCount() { return StagePool().GetFreeCount(); }

// A stage that was not taken from the pool is deleted normally. A pooled one is reset first, so it
// does not keep its texture alive while it waits, and m_bInPool stops it from being given back
// twice.
void NiD3DTextureStage::DeleteSelf() {
  if (!m_bPooled) {
    NiRefObject::DeleteSelf();
    return;
  }
  Reset();
  if (m_bInPool) return;
  m_bInPool = true;
  StagePool().Give(this);
}

// Leaves m_bPooled and m_bInPool alone, since they describe where the object lives and DeleteSelf
// relies on them right after this.
void NiD3DTextureStage::Reset() {
  m_uiStage = 0;
  m_spTexture = nullptr;
  m_kGroup.Clear();
  m_uiTextureSource = 0;
  m_usObjectTextureFlags = 0;
  m_uiTransformWord = 0;
  m_kTransform = D3DMATRIX{};
  if (m_kGlobalTransform.Exists()) m_kGlobalTransform = NiFixedString();
  m_kGlobalAtSetup = D3DMATRIX{};
  m_bHasGlobalAtSetup = false;
  m_bUsesTransform = false;
}

// Each row is U then V: mode 1 clamps U and wraps V, mode 2 the reverse. A mode out of range
// changes nothing.
void NiD3DTextureStage::SetClampMode(uint32_t uiMode) {
  static constexpr uint32_t kModes[CLAMP_MODES][2] = {{kClamp, kClamp}, {kClamp, kWrap}, {kWrap, kClamp}, {kWrap, kWrap}};
  if (uiMode >= CLAMP_MODES) return;
  m_kGroup.SetSamplerState(kSlotU, kModes[uiMode][0], false);
  m_kGroup.SetSamplerState(kSlotV, kModes[uiMode][1], false);
}

// Each row is magnification, minification, mip. Mode 1 is linear without mipmaps, mode 2 linear
// throughout, and mode 4 takes point samples but blends between mip levels.
void NiD3DTextureStage::SetFilterMode(uint32_t uiMode) {
  static constexpr uint32_t kModes[FILTER_MODES][3] = {{kPoint, kPoint, kNone},    {kLinear, kLinear, kNone},
                                                       {kLinear, kLinear, kLinear}, {kPoint, kPoint, kPoint},
                                                       {kPoint, kPoint, kLinear},   {kLinear, kLinear, kPoint}};
  if (uiMode >= FILTER_MODES) return;
  m_kGroup.SetSamplerState(kSlotMag, kModes[uiMode][0], false);
  m_kGroup.SetSamplerState(kSlotMin, kModes[uiMode][1], false);
  m_kGroup.SetSamplerState(kSlotMip, kModes[uiMode][2], false);
}

void NiD3DTextureStage::SetTextureTransform(const D3DMATRIX& kMatrix, uint32_t uiWord) {
  m_kTransform = kMatrix;
  m_uiTransformWord = uiWord;
  m_bUsesTransform = true;
  // A leftover name would no longer belong to the new source, so it is dropped unless the word
  // still asks for a global constant.
  if ((uiWord >> TRANSFORM_SOURCE_SHIFT) != (TRANSFORM_GLOBAL_CONSTANT >> TRANSFORM_SOURCE_SHIFT))
    m_kGlobalTransform = NiFixedString();
}

void NiD3DTextureStage::SetGlobalTextureTransform(const NiFixedString& kName, uint32_t uiKind) {
  m_kGlobalTransform = kName;
  // The mask keeps uiKind within the lower bits, so that it cannot alter the source.
  m_uiTransformWord = TRANSFORM_GLOBAL_CONSTANT | (uiKind & ((1u << TRANSFORM_SOURCE_SHIFT) - 1));
  m_bUsesTransform = true;
  m_bHasGlobalAtSetup = ReadGlobalTransform(m_kGlobalAtSetup);
}

// kOut is untouched on failure. TransformMatrix depends on this: it loads the value from setup
// first and lets a live one overwrite it.
bool NiD3DTextureStage::ReadGlobalTransform(D3DMATRIX& kOut) const {
  // A constant too small for a matrix (or not registered) gives nothing.
  const NiGlobalConstantEntry* pkEntry = NiShaderFactory::FindGlobalValue(m_kGlobalTransform);
  if (!pkEntry || !pkEntry->GetData() || pkEntry->GetDataSize() < sizeof(D3DMATRIX)) return false;
  std::memcpy(&kOut, pkEntry->GetData(), sizeof(D3DMATRIX));
  return true;
}

// The order matters: the recorded states go in first, then the corrections that depend on the
// texture actually bound override them. The result is 0 on every path.
uint32_t NiD3DTextureStage::ConfigureStage(NiDX9Renderer& kRenderer) {
  NiDX9StateCache& kCache = *kRenderer.GetRenderState();
  const uint32_t uiStages = NiD3DPass::GetMaxStages();
  // Slots past the stage limit have sampler states but no stage states, so they skip this and the
  // transform below.
  if (m_uiStage < uiStages) m_kGroup.SetStageStates(kCache, m_uiStage);
  m_kGroup.SetSamplerStates(kCache, m_uiStage);
  uint32_t uiValue = 0;
  bool bSave = false;
  // Without an index of its own, the stage reads the coordinate set of the same number: stage 2
  // uses set 2.
  if (!m_kGroup.GetStageState(D3DTSS_TEXCOORDINDEX, uiValue, bSave))
    kCache.SetTextureStageState(m_uiStage, D3DTSS_TEXCOORDINDEX, m_uiStage);
  bool bCreated = false, bMipmapped = false, bNonPow2 = false;
  IDirect3DBaseTexture9* pkTexture =
      kRenderer.GetTextureBinder()->PrepareTexture(m_spTexture, bCreated, bMipmapped, bNonPow2);
  kCache.SetTexture(m_uiStage, pkTexture);
  if (!pkTexture) return 0;
  // Overrides the recorded mip filter, as this texture has no lower levels to sample.
  if (!bMipmapped) kCache.SetSamplerState(m_uiStage, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
  const uint32_t uiFlags = kRenderer.GetFlags();
  // Hardware with only conditional support takes such sizes with clamped addressing and no
  // coordinate wrapping, whatever the clamp mode asked for.
  if (bNonPow2 && !(uiFlags & NiRenderer::CAPS_NONPOW2_TEXT) && (uiFlags & NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT)) {
    kCache.SetSamplerState(m_uiStage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    kCache.SetSamplerState(m_uiStage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    for (uint32_t uiSet = 0; uiSet < 8; ++uiSet) {
      // The sixteen wrap states lie in two separate runs of eight, hence two bases.
      kCache.SetRenderState(D3DRS_WRAP0 + uiSet, 0);
      kCache.SetRenderState(D3DRS_WRAP8 + uiSet, 0);
    }
  }
  if (m_uiStage >= uiStages) return 0;
  // Only switching off is done here. For a stage with a transform, the flags that enable it must
  // come from the recorded stage states, as SetEffectTransform arranges.
  if (!m_bUsesTransform) {
    if (kCache.GetTextureStageState(m_uiStage, D3DTSS_TEXTURETRANSFORMFLAGS) != D3DTTFF_DISABLE)
      kCache.SetTextureStageState(m_uiStage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    return 0;
  }
  D3DMATRIX kMatrix;
  if (TransformMatrix(kRenderer, kMatrix)) kRenderer.GetD3DDevice()->SetTransform(D3DTS_TEXTURE0 + m_uiStage, &kMatrix);
  return 0;
}

bool NiD3DTextureStage::TransformMatrix(const NiDX9Renderer& kRenderer, D3DMATRIX& kOut) const {
  const uint32_t uiSource = m_uiTransformWord >> TRANSFORM_SOURCE_SHIFT;
  D3DMATRIX kS = m_kTransform;
  if (uiSource == (TRANSFORM_GLOBAL_CONSTANT >> TRANSFORM_SOURCE_SHIFT)) {
    // Shader libraries may register the global only while building the
    // shader: its value then stays the one seen when the name was given.
    kS = m_kGlobalAtSetup;
    if (!ReadGlobalTransform(kS) && !m_bHasGlobalAtSetup) return false;
  } else if (uiSource != 0 && uiSource != (TRANSFORM_OWN_MATRIX >> TRANSFORM_SOURCE_SHIFT)) {
    return false;
  }
  const uint32_t uiKind = m_uiTransformWord & ((1u << TRANSFORM_SOURCE_SHIFT) - 1);
  // A source of 0 means the matrix is finished, so the kind is ignored and no view is multiplied
  // in.
  if (uiKind == 0 || uiSource == 0) {
    kOut = kS;
    return true;
  }
  kOut = D3DMATRIX{};
  if (uiKind == 4) {
    kOut.m[2][0] = 0.5f;
    kOut.m[3][0] = 0.5f;
    kOut.m[1][1] = 0.5f;
    kOut.m[3][1] = 0.5f;
    return true;
  }
  if (uiKind > 6) return false;
  const D3DMATRIX& kV = kRenderer.GetInverseViewMatrix();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      float fSum = 0.0f;
      for (int k = 0; k < 3; ++k) fSum += kV.m[i][k] * kS.m[k][j];
      kOut.m[i][j] = fSum;
    }
  }
  for (int j = 0; j < 3; ++j) {
    float fTranslate = kS.m[3][j];
    // Kinds 1 and 2 also carry the inverse view's translation through the matrix; the others use
    // the rotation alone. With an inverse view translation of (10, 0, 0) and a source that only
    // moves x by 1, kind 1 gives 11 and kind 3 gives 1.
    if (uiKind <= 2) {
      for (int k = 0; k < 3; ++k) fTranslate += kV.m[3][k] * kS.m[k][j];
    }
    kOut.m[3][j] = fTranslate;
  }
  return true;
}

// uiType picks the row that says which generated coordinates feed the stage and how many
// components come out. Type 1 takes its flags from the caller instead. An unknown type returns
// false before anything is changed.
bool NiD3DTextureStage::SetEffectTransform(uint32_t uiType, const NiMatrix3& kRotation, const NiPoint3& kTranslation,
                                           const D3DMATRIX& kInverseView, uint32_t uiProjectedFlags, bool bSave) {
  struct Generator {
    uint32_t uiSource;
    uint32_t uiFlags;
    bool bViewTranslation;
  };
  static constexpr Generator kGenerators[] = {
      {D3DTSS_TCI_CAMERASPACEPOSITION, D3DTTFF_COUNT2, true},
      {D3DTSS_TCI_CAMERASPACEPOSITION, D3DTTFF_COUNT2, true},
      {D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, D3DTTFF_COUNT2, false},
      {D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, D3DTTFF_COUNT3, false},
      {D3DTSS_TCI_CAMERASPACENORMAL, D3DTTFF_COUNT3, false},
  };
  if (uiType >= sizeof(kGenerators) / sizeof(kGenerators[0])) return false;
  const Generator& kGenerator = kGenerators[uiType];
  const uint32_t uiFlags = uiType == 1 ? uiProjectedFlags : kGenerator.uiFlags;
  m_kGroup.SetStageState(D3DTSS_TEXCOORDINDEX, kGenerator.uiSource, bSave);
  m_kGroup.SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, uiFlags, bSave);
  // Rows: the inverse view's rotation times the projection's rotation,
  // taken as columns.
  D3DMATRIX kMatrix{};
  const float afEffect[3] = {kTranslation.x, kTranslation.y, kTranslation.z};
  for (uint32_t j = 0; j < 3; ++j) {
    for (uint32_t i = 0; i < 3; ++i) {
      // GetEntry takes (j, k), not (k, j), which multiplies by the transposed rotation.
      for (uint32_t k = 0; k < 3; ++k) kMatrix.m[i][j] += kInverseView.m[i][k] * kRotation.GetEntry(j, k);
    }
    float fTranslate = afEffect[j];
    // Positions need the view's translation, while normals and reflection vectors are directions
    // and do not.
    if (kGenerator.bViewTranslation) {
      for (uint32_t k = 0; k < 3; ++k) fTranslate += kInverseView.m[3][k] * kRotation.GetEntry(j, k);
    }
    kMatrix.m[3][j] = fTranslate;
  }
  // Word 0 marks the matrix as complete, so TransformMatrix will not apply the inverse view a
  // second time.
  SetTextureTransform(kMatrix, 0);
  // Has to follow SetTextureTransform, which turns the transform on. Flags without a component
  // count leave nothing to transform, so ConfigureStage then disables it.
  if (uiType == 1 && (uiProjectedFlags == 0 || uiProjectedFlags == D3DTTFF_PROJECTED)) m_bUsesTransform = false;
  return true;
}
