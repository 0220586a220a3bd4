/*
 * Mirrors the Direct3D 9 device's state so that a value is sent only when it differs from the one
 * last sent. Render, stage and sampler states are pairs of a current and a saved value: setters
 * change the current half, the save methods copy it across, and the restore methods send the saved
 * half back through the same setters. The Apply methods translate scene properties into render
 * states on top of this. ResetToDefaults brings device and mirror into agreement and has to run
 * before the comparisons mean anything, and again after a device reset. State changed on the
 * device directly, past this class, leaves the mirror out of date.
 */
#include "engine/render/NiDX9StateCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "platform/d3d9/D3D9Defaults.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// Direct3D values the cache sends.
constexpr uint32_t kCullNone = 1, kCullCW = 2, kCullCCW = 3;
constexpr uint32_t kFillWireframe = 2, kFillSolid = 3;
constexpr uint32_t kShadeGouraud = 2;
constexpr uint32_t kBlendSrcAlpha = 5, kBlendInvSrcAlpha = 6;
constexpr uint32_t kCmpAlways = 8;
constexpr uint32_t kFogNone = 0, kFogLinear = 3;
constexpr uint32_t kStencilEnable = 52, kStencilFail = 53, kStencilZFail = 54, kStencilPass = 55;
constexpr uint32_t kStencilFunc = 56, kStencilRef = 57, kStencilMask = 58;
constexpr uint32_t kFogColor = 34, kFogTableMode = 35, kFogStart = 36, kFogEnd = 37, kFogDensity = 38;
constexpr uint32_t kRangeFogEnable = 48, kFogVertexMode = 140, kColorVertex = 141, kNormalizeNormals = 143;
constexpr uint32_t kMultisampleAntialias = 161;

// Alpha-property blend functions in property order.
constexpr uint32_t kBlendTable[] = {2, 1, 3, 4, 9, 10, 5, 6, 7, 8, 11};
// Alpha and z-buffer test functions: always, less, equal, less-equal,
// greater, not-equal, greater-equal, never.
constexpr uint32_t kTestTable[] = {8, 2, 3, 4, 5, 6, 7, 1};
// Cull mode by stencil draw mode and inverted winding.
constexpr uint32_t kCullTable[4][2] = {{kCullCW, kCullCCW}, {kCullCW, kCullCCW}, {kCullCCW, kCullCW}, {kCullNone, kCullNone}};

// An index past the table gives the caller's fallback instead of reading beyond the array.
uint32_t FromTable(const uint32_t* puiTable, uint32_t uiCount, uint32_t uiIndex, uint32_t uiFallback) {
  return uiIndex < uiCount ? puiTable[uiIndex] : uiFallback;
}

// Direct3D takes float render states as the raw bits in an integer: 1.0f is sent as 0x3F800000,
// not as 1. Copying the bytes avoids an invalid pointer cast.
uint32_t FloatBits(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  return uiBits;
}

// Clamps before scaling so that a bright colour cannot spill into the next channel when packed:
// 2.0 gives 255, and 0.5 gives 127 because the fraction is cut off.
uint32_t ClampedChannel(float fValue) { return static_cast<uint32_t>(std::clamp(fValue, 0.0f, 1.0f) * 255.0f); }

}  // namespace

// With mixed processing the software flag starts false, and SelectSoftwareVertexProcessing may
// switch it later. Below pixel shader 2.0 there are as many samplers as blend stages, otherwise
// MAX_STAGES. Members are initialised in the order of their declaration, so m_uiStages must be
// declared ahead of m_uiSamplers, which reads it.
NiDX9StateCache::NiDX9StateCache(const DeviceSetup& kSetup)
    : m_bSoftwareVertexProcessing(kSetup.bSoftwareVertexProcessing && !kSetup.bMixedVertexProcessing),
      m_bMixedVertexProcessing(kSetup.bMixedVertexProcessing),
      m_kCaps(kSetup.kCaps),
      m_uiStages(std::min(kSetup.kCaps.MaxTextureBlendStages, MAX_STAGES)),
      m_uiSamplers(kSetup.uiPixelShaderVersion < D3DPS_VERSION(2, 0) ? m_uiStages : MAX_STAGES),
      m_uiDepthDefault(kSetup.bHasDepthBuffer ? 1 : 0) {
  AttachDevice(kSetup.pkDevice);
  // Table fog needs both capabilities, the fog table itself and w-based fog; either one alone does
  // not set the flag.
  if ((m_kCaps.RasterCaps & D3DPRASTERCAPS_FOGTABLE) && (m_kCaps.RasterCaps & D3DPRASTERCAPS_WFOG))
    m_uiFlags |= FLAG_TABLE_FOG;
  if (m_kCaps.TextureAddressCaps & D3DPTADDRESSCAPS_BORDER) m_uiFlags |= FLAG_BORDER;
  if (kSetup.bHasDepthBuffer) m_uiFlags |= FLAG_DEPTH_BUFFER;
  m_spConstants = std::make_unique<NiDX9ConstantCache>(kSetup.pkDevice, m_kCaps, kSetup.bSoftwareVertexProcessing,
                                                       kSetup.uiPixelShaderVersion);
}

// Attaching null releases the device reference held by the cache.
NiDX9StateCache::~NiDX9StateCache() { AttachDevice(nullptr); }

// The new reference is taken before the old one is released, so attaching the same device again
// cannot drop its count to zero in between.
void NiDX9StateCache::AttachDevice(IDirect3DDevice9* pkDevice) {
  if (pkDevice) pkDevice->AddRef();
  if (m_pkDevice) m_pkDevice->Release();
  m_pkDevice = pkDevice;
}

// Changes only the device pointer; the mirrored values still describe the previous device until
// ResetToDefaults is run. A null renderer detaches the cache, and no state may be set until a
// device is attached again.
void NiDX9StateCache::AttachRenderer(const NiDX9Renderer* pkRenderer) {
  AttachDevice(pkRenderer ? pkRenderer->GetD3DDevice() : nullptr);
}

// Makes no device call itself: it records in both halves a value the caller has just sent.
void NiDX9StateCache::SendDefault(Pair& kPair, uint32_t uiValue) {
  kPair.uiCurrent = uiValue;
  kPair.uiSaved = uiValue;
}

// Sends every listed state without comparing, because after a reset the mirror may not match the
// device. Each state in the list indexes m_akRenderStates directly and so must lie below
// D3DRS_COUNT.
void NiDX9StateCache::ApplyRenderStateDefaults() {
  uint32_t uiCount = 0;
  const uint32_t* puiStates = D3D9RenderStateList(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    const uint32_t uiState = puiStates[i];
    // The depth default depends on whether the device has a depth buffer, so it comes from the
    // setup and not from the table.
    const uint32_t uiValue = uiState == D3DRS_ZENABLE ? m_uiDepthDefault : D3D9DefaultRenderState(uiState, true);
    m_pkDevice->SetRenderState(uiState, uiValue);
    SendDefault(m_akRenderStates[uiState], uiValue);
  }
}

void NiDX9StateCache::ApplyStageDefaults() {
  for (uint32_t uiStage = 0; uiStage < m_uiStages; ++uiStage) {
    // Stage and sampler state types are numbered from 1 in Direct3D, so slot 0 is passed over in
    // both loops.
    for (uint32_t uiType = 1; uiType < STAGE_STATES; ++uiType) {
      const uint32_t uiValue = D3D9DefaultStageState(uiStage, uiType);
      m_pkDevice->SetTextureStageState(uiStage, uiType, uiValue);
      SendDefault(m_akStageStates[uiStage][uiType], uiValue);
    }
  }
  for (uint32_t uiSampler = 0; uiSampler < m_uiSamplers; ++uiSampler) {
    for (uint32_t uiType = 1; uiType < SAMPLER_STATES; ++uiType) {
      const uint32_t uiValue = D3D9DefaultSamplerState(uiType);
      m_pkDevice->SetSamplerState(uiSampler, uiType, uiValue);
      SendDefault(m_akSamplerStates[uiSampler][uiType], uiValue);
    }
  }
}

// Works in two layers: the Direct3D defaults are sent unconditionally and recorded, then the
// engine's own values go through SetRenderState, which sends only those that differ. The order
// matters, since the second layer relies on the mirror being right.
void NiDX9StateCache::ResetToDefaults() {
  ApplyRenderStateDefaults();
  // After a reset the device has no shaders, format or declaration.
  m_bDeclarationCurrent = false;
  m_uiFVF = m_uiSavedFVF = 0;
  m_pkDeclaration = m_pkSavedDeclaration = nullptr;
  m_pkVertexShader = m_pkSavedVertexShader = nullptr;
  m_pkPixelShader = m_pkSavedPixelShader = nullptr;
  // Null is now a known value and not a guess, so setting a null shader next is recognised as no
  // change.
  m_bVertexShaderKnown = m_bPixelShaderKnown = m_bLayoutKnown = true;
  // Only the mirror is cleared; no device call is made, so this holds just when the device really
  // has no textures bound.
  for (IDirect3DBaseTexture9*& rpkTexture : m_apkTextures) rpkTexture = nullptr;
  ApplyStageDefaults();

  SetRenderState(D3DRS_CULLMODE, kCullCW);
  SetRenderState(kMultisampleAntialias, 0);
  SetRenderState(D3DRS_FILLMODE, kFillSolid);
  SetRenderState(D3DRS_SHADEMODE, kShadeGouraud);
  SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
  SetRenderState(D3DRS_SRCBLEND, kBlendSrcAlpha);
  SetRenderState(D3DRS_DESTBLEND, kBlendInvSrcAlpha);
  SetRenderState(D3DRS_ALPHATESTENABLE, 0);
  SetRenderState(D3DRS_ALPHAFUNC, kCmpAlways);
  SetRenderState(D3DRS_ALPHAREF, 0);
  // Together with depth writes off, this makes the depth buffer neither reject nor record anything
  // until a z-buffer property is applied.
  SetRenderState(D3DRS_ZFUNC, kCmpAlways);
  SetRenderState(D3DRS_ZWRITEENABLE, 0);
  SetRenderState(D3DRS_DITHERENABLE, 0);
  SetRenderState(D3DRS_SPECULARENABLE, 0);
  SetRenderState(D3DRS_FOGENABLE, 0);
  SetRenderState(kFogTableMode, CanUseTableFog() ? kFogLinear : kFogNone);
  SetRenderState(kFogVertexMode, kFogLinear);
  SetRenderState(kRangeFogEnable, 0);
  SetRenderState(kFogColor, 0);
  SetRenderState(kNormalizeNormals, 1);
  SetRenderState(D3DRS_ZENABLE, 1);
  SetRenderState(kColorVertex, 1);
  // The engine's defaults are what a pass restores to.
  for (Pair& kPair : m_akRenderStates) kPair.uiSaved = kPair.uiCurrent;
  // The packed colour and the three floats belong together: ApplyFog repacks only when the floats
  // change, so resetting one without the other would send a wrong colour.
  m_uiFogColour = 0xFF000000;
  m_afFogColour[0] = m_afFogColour[1] = m_afFogColour[2] = 0.0f;
  // The device lost its material with the reset.
  m_kMaterials.Forget();
}

// Leaves the saved half alone, which is what allows a later restore to undo the change. States
// outside the mirror are ignored without a report.
void NiDX9StateCache::SetRenderState(uint32_t uiState, uint32_t uiValue) {
  if (uiState >= D3DRS_COUNT) return;
  Pair& kPair = m_akRenderStates[uiState];
  if (kPair.uiCurrent == uiValue) return;
  m_pkDevice->SetRenderState(uiState, uiValue);
  kPair.uiCurrent = uiValue;
}

void NiDX9StateCache::SetTextureStageState(uint32_t uiStage, uint32_t uiType, uint32_t uiValue) {
  // The limit is the size of the mirror, not m_uiStages, so keeping to the stages the device
  // supports is up to the caller.
  if (uiStage >= MAX_STAGES || uiType >= STAGE_STATES) return;
  Pair& kPair = m_akStageStates[uiStage][uiType];
  if (kPair.uiCurrent == uiValue) return;
  m_pkDevice->SetTextureStageState(uiStage, uiType, uiValue);
  kPair.uiCurrent = uiValue;
}

// Answers from the mirror without asking the device; an index out of range gives UNKNOWN_VALUE.
uint32_t NiDX9StateCache::GetTextureStageState(uint32_t uiStage, uint32_t uiType) const {
  return uiStage < MAX_STAGES && uiType < STAGE_STATES ? m_akStageStates[uiStage][uiType].uiCurrent : UNKNOWN_VALUE;
}

void NiDX9StateCache::SetSamplerState(uint32_t uiSampler, uint32_t uiType, uint32_t uiValue) {
  if (uiSampler >= MAX_STAGES || uiType >= SAMPLER_STATES) return;
  Pair& kPair = m_akSamplerStates[uiSampler][uiType];
  if (kPair.uiCurrent == uiValue) return;
  m_pkDevice->SetSamplerState(uiSampler, uiType, uiValue);
  kPair.uiCurrent = uiValue;
}

uint32_t NiDX9StateCache::GetSamplerState(uint32_t uiSampler, uint32_t uiType) const {
  return uiSampler < MAX_STAGES && uiType < SAMPLER_STATES ? m_akSamplerStates[uiSampler][uiType].uiCurrent
                                                           : UNKNOWN_VALUE;
}

void NiDX9StateCache::SaveRenderState(uint32_t uiState) {
  if (uiState < D3DRS_COUNT) m_akRenderStates[uiState].uiSaved = m_akRenderStates[uiState].uiCurrent;
}

// Passing through SetRenderState means a state that has not moved since it was saved costs no
// device call. The saved values stay in place, so restoring twice is harmless.
void NiDX9StateCache::RestoreRenderStates() {
  for (uint32_t uiState = 0; uiState < D3DRS_COUNT; ++uiState) {
    const Pair& kPair = m_akRenderStates[uiState];
    // A state with no recorded value has nothing to go back to and is left as it is.
    if (kPair.uiSaved != UNKNOWN_VALUE) SetRenderState(uiState, kPair.uiSaved);
  }
}

void NiDX9StateCache::SaveTextureStageState(uint32_t uiStage, uint32_t uiType) {
  if (uiStage < MAX_STAGES && uiType < STAGE_STATES)
    m_akStageStates[uiStage][uiType].uiSaved = m_akStageStates[uiStage][uiType].uiCurrent;
}

void NiDX9StateCache::SaveSamplerState(uint32_t uiSampler, uint32_t uiType) {
  if (uiSampler < MAX_STAGES && uiType < SAMPLER_STATES)
    m_akSamplerStates[uiSampler][uiType].uiSaved = m_akSamplerStates[uiSampler][uiType].uiCurrent;
}

void NiDX9StateCache::RestoreTextureStageState(uint32_t uiStage, uint32_t uiType) {
  if (uiStage >= MAX_STAGES || uiType >= STAGE_STATES) return;
  // Saved values are kept after a restore, so one save can serve several passes.
  const uint32_t uiSaved = m_akStageStates[uiStage][uiType].uiSaved;
  if (uiSaved != UNKNOWN_VALUE) SetTextureStageState(uiStage, uiType, uiSaved);
}

void NiDX9StateCache::RestoreSamplerState(uint32_t uiSampler, uint32_t uiType) {
  if (uiSampler >= MAX_STAGES || uiType >= SAMPLER_STATES) return;
  const uint32_t uiSaved = m_akSamplerStates[uiSampler][uiType].uiSaved;
  if (uiSaved != UNKNOWN_VALUE) SetSamplerState(uiSampler, uiType, uiSaved);
}

// Covers the whole mirror, not just the stages in use; slots whose saved value is unknown are
// skipped by the two calls.
void NiDX9StateCache::RestoreStageStates() {
  for (uint32_t uiStage = 0; uiStage < MAX_STAGES; ++uiStage) {
    for (uint32_t uiType = 0; uiType < STAGE_STATES; ++uiType) RestoreTextureStageState(uiStage, uiType);
    for (uint32_t uiType = 0; uiType < SAMPLER_STATES; ++uiType) RestoreSamplerState(uiStage, uiType);
  }
}

void NiDX9StateCache::SetVertexShader(IDirect3DVertexShader9* pkShader) {
  // The flag is needed because null is a valid setting, the fixed-function pipeline, and so cannot
  // also stand for "not known".
  if (m_bVertexShaderKnown && pkShader == m_pkVertexShader) return;
  m_pkDevice->SetVertexShader(pkShader);
  m_pkVertexShader = pkShader;
  m_bVertexShaderKnown = true;
}

void NiDX9StateCache::SetPixelShader(IDirect3DPixelShader9* pkShader) {
  if (m_bPixelShaderKnown && pkShader == m_pkPixelShader) return;
  m_pkDevice->SetPixelShader(pkShader);
  m_pkPixelShader = pkShader;
  m_bPixelShaderKnown = true;
}

// A vertex format and a vertex declaration replace each other on the device. The same format must
// therefore be sent again once a declaration has been set, which m_bDeclarationCurrent detects.
void NiDX9StateCache::SetFVF(uint32_t uiFVF) {
  if (m_bLayoutKnown && !m_bDeclarationCurrent && uiFVF == m_uiFVF) return;
  m_pkDevice->SetFVF(uiFVF);
  m_uiFVF = uiFVF;
  m_bDeclarationCurrent = false;
  m_bLayoutKnown = true;
}

void NiDX9StateCache::SetVertexDeclaration(IDirect3DVertexDeclaration9* pkDeclaration) {
  // Skipped only if a declaration is what the device uses now; after SetFVF even the same
  // declaration has to be sent again.
  if (m_bLayoutKnown && m_bDeclarationCurrent && pkDeclaration == m_pkDeclaration) return;
  m_pkDevice->SetVertexDeclaration(pkDeclaration);
  m_pkDeclaration = pkDeclaration;
  m_bDeclarationCurrent = true;
  m_bLayoutKnown = true;
}

void NiDX9StateCache::SaveShaders() {
  // Saves just the layout in force and blanks the other, so RestoreShaders brings back at most one
  // of the two.
  m_uiSavedFVF = m_bDeclarationCurrent ? 0 : m_uiFVF;
  m_pkSavedDeclaration = m_bDeclarationCurrent ? m_pkDeclaration : nullptr;
  m_pkSavedVertexShader = m_pkVertexShader;
  m_pkSavedPixelShader = m_pkPixelShader;
}

// When neither a format nor a declaration was saved, the present layout stays. The shaders are
// restored even when null, since that returns the device to fixed-function processing.
void NiDX9StateCache::RestoreShaders() {
  if (m_uiSavedFVF != 0) SetFVF(m_uiSavedFVF);
  if (m_pkSavedDeclaration) SetVertexDeclaration(m_pkSavedDeclaration);
  SetPixelShader(m_pkSavedPixelShader);
  SetVertexShader(m_pkSavedVertexShader);
}

// Direct3D derives the last bone's weight as one minus the others, so 3 bones need 2 weights. More
// than 4 bones are treated as 4: a count of 6 gives 3.
uint32_t NiDX9StateCache::VertexBlendFor(uint32_t uiBonesPerVertex) {
  // Disabled, no weights (one bone), then one weight fewer than bones.
  constexpr uint32_t kNoWeights = 256;
  if (uiBonesPerVertex == 0) return 0;
  return uiBonesPerVertex == 1 ? kNoWeights : std::min(uiBonesPerVertex, 4u) - 1;
}

// Function 6, for instance, gives kBlendTable[6] = 5, the source-alpha factor; 11 and above give
// the fallback.
uint32_t NiDX9StateCache::BlendFactor(uint32_t uiFunction, uint32_t uiFallback) {
  return FromTable(kBlendTable, 11, uiFunction, uiFallback);
}

// The mirror holds a plain pointer and takes no reference, so a texture about to be destroyed
// should go through UnbindTexture first.
void NiDX9StateCache::SetTexture(uint32_t uiUnit, IDirect3DBaseTexture9* pkTexture) {
  if (uiUnit >= MAX_STAGES || m_apkTextures[uiUnit] == pkTexture) return;
  m_pkDevice->SetTexture(uiUnit, pkTexture);
  m_apkTextures[uiUnit] = pkTexture;
}

IDirect3DBaseTexture9* NiDX9StateCache::GetTexture(uint32_t uiUnit) const {
  return uiUnit < MAX_STAGES ? m_apkTextures[uiUnit] : nullptr;
}

// The device keeps a reference to each bound texture, and one texture may sit on several units, so
// the loop does not stop at the first match. A null argument does nothing.
void NiDX9StateCache::UnbindTexture(IDirect3DBaseTexture9* pkTexture) {
  for (uint32_t uiUnit = 0; uiUnit < MAX_STAGES; ++uiUnit) {
    if (pkTexture && m_apkTextures[uiUnit] == pkTexture) SetTexture(uiUnit, nullptr);
  }
}

// Unlike ResetToDefaults, this marks the settings as unknown, so the next shader or layout is sent
// even if it is null or zero. The saved ones are dropped too, and a RestoreShaders that follows
// sets null shaders.
void NiDX9StateCache::ForgetShaders() {
  m_bDeclarationCurrent = false;
  m_uiFVF = m_uiSavedFVF = 0;
  m_pkDeclaration = m_pkSavedDeclaration = nullptr;
  m_pkVertexShader = m_pkSavedVertexShader = nullptr;
  m_pkPixelShader = m_pkSavedPixelShader = nullptr;
  m_bVertexShaderKnown = m_bPixelShaderKnown = m_bLayoutKnown = false;
}

void NiDX9StateCache::SelectSoftwareVertexProcessing(bool bSoftware) {
  // Only a device with mixed processing can switch, so for any other the call has no effect.
  if (bSoftware == m_bSoftwareVertexProcessing || !m_bMixedVertexProcessing) return;
  m_pkDevice->SetSoftwareVertexProcessing(bSoftware ? 1 : 0);
  m_bSoftwareVertexProcessing = bSoftware;
  // If the saved shader is the one in use it is forgotten, so a later RestoreShaders does not
  // bring it back after the switch.
  if (m_pkSavedVertexShader == m_pkVertexShader) m_pkSavedVertexShader = nullptr;
  // Clearing the flag forces the null shader to be sent even when the mirror already holds null.
  m_bVertexShaderKnown = false;
  SetVertexShader(nullptr);
}

// A property missing from the state changes nothing, so the values from the previous geometry
// remain in force.
void NiDX9StateCache::ApplyProperties(const NiPropertyState& kState, const NiGeometry* pkGeometry) {
  if (const NiShadeProperty* pkShade = kState.GetShade()) ApplyShade(*pkShade);
  if (const NiAlphaProperty* pkAlpha = kState.GetAlpha()) ApplyAlpha(*pkAlpha, pkGeometry);
  if (const NiZBufferProperty* pkZBuffer = kState.GetZBuffer()) ApplyZBuffer(*pkZBuffer);
  if (const NiDitherProperty* pkDither = kState.GetDither()) ApplyDither(*pkDither);
  if (const NiSpecularProperty* pkSpecular = kState.GetSpecular()) ApplySpecular(*pkSpecular);
  if (const NiStencilProperty* pkStencil = kState.GetStencil()) ApplyStencil(*pkStencil);
  if (const NiMaterialProperty* pkMaterial = kState.GetMaterial()) ApplyMaterial(*pkMaterial);
  if (const NiFogProperty* pkFog = kState.GetFog()) ApplyFog(*pkFog);
}

void NiDX9StateCache::ApplyAlpha(const NiAlphaProperty& kAlpha, const NiGeometry* pkGeometry) {
  if (kAlpha.GetAlphaBlending()) {
    SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    SetRenderState(D3DRS_SRCBLEND, BlendFactor(kAlpha.GetSrcBlendMode(), kBlendSrcAlpha));
    SetRenderState(D3DRS_DESTBLEND, BlendFactor(kAlpha.GetDestBlendMode(), kBlendInvSrcAlpha));
  } else {
    // The blend factors are left as they were, since the device ignores them while blending is
    // off.
    SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
  }
  if (!kAlpha.GetAlphaTesting()) {
    SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    return;
  }
  SetRenderState(D3DRS_ALPHATESTENABLE, 1);
  // Test mode 4, for instance, gives kTestTable[4] = 5, greater; a mode past the table lets every
  // pixel pass.
  SetRenderState(D3DRS_ALPHAFUNC, FromTable(kTestTable, 8, kAlpha.GetTestMode(), kCmpAlways));
  // A geometry fading out (tint alpha below 1) passes every pixel: the
  // reference is 255 times the tint's whole part.
  const bool bFading = pkGeometry && std::trunc(pkGeometry->GetWorldTint().a) < 1.0f;
  // A tint alpha of 0.99 truncates to 0 and sends reference 0; an alpha of 1.0, or no geometry at
  // all, sends the property's own reference.
  SetRenderState(D3DRS_ALPHAREF, bFading ? 0 : kAlpha.GetTestRef());
}

// Materials are not render states, so they bypass the pairs and are tracked by m_kMaterials, which
// is why a reset must make it forget.
void NiDX9StateCache::ApplyMaterial(const NiMaterialProperty& kMaterial) {
  m_kMaterials.SetMaterial(kMaterial);
  m_kMaterials.ApplyMaterial(*m_pkDevice);
}

void NiDX9StateCache::ApplyDither(const NiDitherProperty& kDither) {
  SetRenderState(D3DRS_DITHERENABLE, kDither.GetDither() ? 1 : 0);
}

void NiDX9StateCache::ApplySpecular(const NiSpecularProperty& kSpecular) {
  SetRenderState(D3DRS_SPECULARENABLE, kSpecular.GetSpecular() ? 1 : 0);
}

void NiDX9StateCache::ApplyShade(const NiShadeProperty& kShade) {
  // One below Gouraud is 1, Direct3D's flat shading.
  SetRenderState(D3DRS_SHADEMODE, kShade.GetSmooth() ? kShadeGouraud : kShadeGouraud - 1);
}

void NiDX9StateCache::ApplyWireframe(const NiWireframeProperty& kWireframe) {
  SetRenderState(D3DRS_FILLMODE, kWireframe.GetWireframe() ? kFillWireframe : kFillSolid);
}

// Direct3D writes depth only while the depth stage is enabled. A property that writes without
// testing therefore keeps it enabled with a comparison that passes every pixel; it is switched off
// only when neither is wanted.
void NiDX9StateCache::ApplyZBuffer(const NiZBufferProperty& kZBuffer) {
  const bool bTest = kZBuffer.GetZBufferTest(), bWrite = kZBuffer.GetZBufferWrite();
  if (bTest || bWrite) {
    SetRenderState(D3DRS_ZENABLE, 1);
    SetRenderState(D3DRS_ZFUNC, bTest ? FromTable(kTestTable, 8, kZBuffer.GetTestFunction(), kCmpAlways) : kCmpAlways);
  } else {
    SetRenderState(D3DRS_ZENABLE, 0);
  }
  SetRenderState(D3DRS_ZWRITEENABLE, bWrite ? 1 : 0);
}

void NiDX9StateCache::ApplyStencil(const NiStencilProperty& kStencil) {
  if (kStencil.GetStencilOn()) {
    SetRenderState(kStencilEnable, 1);
    // The property counts from 0 and Direct3D from 1. Function 2 becomes 3, less-equal is sent as
    // 4 only for function 3, and anything above 7 is held to 8, always.
    SetRenderState(kStencilFunc, std::min<uint32_t>(kStencil.GetStencilFunction(), 7) + 1);
    SetRenderState(kStencilRef, kStencil.GetStencilReference());
    SetRenderState(kStencilMask, kStencil.GetStencilMask());
    // The three actions are shifted the same way but held to 5, so the largest value sent is 6:
    // action 2 becomes 3, replace.
    SetRenderState(kStencilFail, std::min<uint32_t>(kStencil.GetStencilFailAction(), 5) + 1);
    SetRenderState(kStencilZFail, std::min<uint32_t>(kStencil.GetStencilPassZFailAction(), 5) + 1);
    SetRenderState(kStencilPass, std::min<uint32_t>(kStencil.GetStencilPassAction(), 5) + 1);
  } else {
    SetRenderState(kStencilEnable, 0);
  }
  // Set whether or not the stencil test is on, because the draw mode belongs to this property. The
  // mask keeps the index inside the table's four rows. Inverted winding swaps the two culled
  // sides: mode 1 culls clockwise faces normally and counter-clockwise ones when inverted.
  SetRenderState(D3DRS_CULLMODE, kCullTable[kStencil.GetDrawMode() & 3][m_bInvertedWinding ? 1 : 0]);
}

void NiDX9StateCache::ApplyFog(const NiFogProperty& kFog) {
  const uint32_t uiFunction = kFog.GetFogFunction();
  // Functions beyond FOG_RANGE_SQ are not supported here and turn fog off, just like a disabled
  // property.
  if (!kFog.GetFog() || uiFunction > NiFogProperty::FOG_RANGE_SQ) {
    SetRenderState(D3DRS_FOGENABLE, 0);
    return;
  }
  SetRenderState(D3DRS_FOGENABLE, 1);
  SetRenderState(kFogDensity, FloatBits(kFog.GetFogDensity()));
  SetRenderState(kFogStart, FloatBits(kFog.GetFogStart()));
  SetRenderState(kFogEnd, FloatBits(kFog.GetFogEnd()));
  // Exactly one of the two fog modes is linear and the other is none. Table fog is used only for
  // the z-linear function on a device that can do it; everything else falls back to vertex fog.
  const bool bTable = uiFunction == NiFogProperty::FOG_Z_LINEAR && CanUseTableFog();
  SetRenderState(kFogTableMode, bTable ? kFogLinear : kFogNone);
  SetRenderState(kFogVertexMode, bTable ? kFogNone : kFogLinear);
  SetRenderState(kRangeFogEnable, uiFunction == NiFogProperty::FOG_RANGE_SQ ? 1 : 0);
  const NiColor& kColour = kFog.GetFogColor();
  // The colour is packed again only when a channel changes. Red 1.0, green 0.5 and blue 0.0 give
  // 0xFFFF7F00.
  if (kColour.r != m_afFogColour[0] || kColour.g != m_afFogColour[1] || kColour.b != m_afFogColour[2]) {
    m_afFogColour[0] = kColour.r;
    m_afFogColour[1] = kColour.g;
    m_afFogColour[2] = kColour.b;
    m_uiFogColour =
        0xFF000000 | ClampedChannel(kColour.r) << 16 | ClampedChannel(kColour.g) << 8 | ClampedChannel(kColour.b);
  }
  SetRenderState(kFogColor, m_uiFogColour);
}

// Lighting needs normals of unit length, and a scaled world matrix stretches them. A scale from
// 0.99 to 1.01 counts as unscaled and saves the device the work, unless either force flag is set;
// a scale of 2 turns normalization on.
void NiDX9StateCache::UpdateNormalization(float fWorldScale) {
  const bool bUnit = fWorldScale >= 0.99f && fWorldScale <= 1.01f;
  SetRenderState(kNormalizeNormals, bUnit && !m_abForceNormalize[0] && !m_abForceNormalize[1] ? 0 : 1);
}

// Only stores the flags; the device sees them at the next UpdateNormalization.
void NiDX9StateCache::SetForceNormalization(bool bFirst, bool bSecond) {
  m_abForceNormalize[0] = bFirst;
  m_abForceNormalize[1] = bSecond;
}

// Indices 0 to 12 become sampler states 1 to 13. Any other gives 0xFFFFFFFF, which SetSamplerState
// rejects as out of range.
uint32_t NiDX9StateCache::SamplerStateFromIndex(uint32_t uiIndex) { return uiIndex <= 12 ? uiIndex + 1 : 0xFFFFFFFF; }

void NiDX9StateCache::SetMaxFogValue(float fValue) {
  // Zero and negative values are replaced by a tiny positive one, so the division below stays
  // finite. A value of 1 gives a factor of 0, and 0.5 gives 1 / 0.5 - 1 = 1.
  m_fMaxFogValue = fValue <= 0.0f ? 0.00001f : fValue;
  m_fMaxFogFactor = 1.0f / m_fMaxFogValue - 1.0f;
}
