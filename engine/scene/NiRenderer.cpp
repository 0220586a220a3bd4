/*
 * Keeps the state and call rules that device renderers share, and leaves the device work to
 * virtual methods. The constructor makes the object the current renderer, which the static Release
 * methods use to purge the records of dying objects under the renderer lock. Work nests as a
 * frame, a render target group in it and an optional batch in that; the group, batch and camera
 * methods test these states before they reach the device. The screen placement helpers work in
 * pixels of the default back buffer.
 */
#include "engine/scene/NiRenderer.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiMaterialSystemSettings.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiSprintf.h"

NiImplementTypeRecord(NiRenderer, NiObject);

NiRenderer* NiRenderer::ms_pkRenderer = nullptr;
NiRenderer::DefaultMaterialFactory NiRenderer::ms_pfnDefaultMaterialFactory = nullptr;

namespace {

constexpr size_t REPORT_SIZE = 1024;
// The last position a text may end at, leaving room for a line feed and the
// terminator.
constexpr size_t REPORT_END = REPORT_SIZE - 2;

int Report(const char* pcPrefix, const char* pcFormat, va_list kArgs) {
  char acText[REPORT_SIZE];
  size_t stPrefix = std::strlen(pcPrefix);
  // A prefix that does not fit is left out: the report itself still goes.
  if (NiMemcpy(acText, REPORT_END, pcPrefix, stPrefix) != 0) stPrefix = 0;
  NiVsprintf(acText + stPrefix, REPORT_SIZE - stPrefix, pcFormat, kArgs);
  // A text of 1023 characters is cut to 1022, so the line feed lands at index 1022 and the
  // terminator at 1023, the last byte.
  size_t stEnd = std::min(std::strlen(acText), REPORT_END);
  if (acText[stEnd - 1] != '\n') acText[stEnd++] = '\n';
  acText[stEnd] = '\0';
  NiDebugOutput(acText);
  return 0;
}

}  // namespace

NiRenderer::NiRenderer() {
  ms_pkRenderer = this;
  // The factory has to be installed before the renderer is made. It runs while only the base part
  // exists, so it must not call device operations on the current renderer. The current default
  // material stays null until SetDefaultMaterial is called.
  if (ms_pfnDefaultMaterialFactory) m_spInitialDefaultMaterial = ms_pfnDefaultMaterialFactory();
}

NiRenderer::~NiRenderer() {
  // A renderer made later has already taken over the pointer and stays current when an older one
  // dies.
  if (ms_pkRenderer == this) ms_pkRenderer = nullptr;
}

int NiRenderer::ReportError(const char* pcFormat, ...) {
  va_list kArgs;
  va_start(kArgs, pcFormat);
  int iResult = Report("NiRenderer ERROR: ", pcFormat, kArgs);
  va_end(kArgs);
  return iResult;
}

int NiRenderer::ReportWarning(const char* pcFormat, ...) {
  va_list kArgs;
  va_start(kArgs, pcFormat);
  int iResult = Report("NiRenderer WARNING: ", pcFormat, kArgs);
  va_end(kArgs);
  return iResult;
}

int NiRenderer::ReportMessage(const char* pcFormat, ...) {
  va_list kArgs;
  va_start(kArgs, pcFormat);
  int iResult = Report("NiRenderer MESSAGE: ", pcFormat, kArgs);
  va_end(kArgs);
  return iResult;
}

// An object dies on whichever thread lets go of it last (the program's
// deleting worker among them), while the drawing thread draws: the
// renderer's records of it go under the renderer lock, which each draw holds.
bool NiRenderer::ReleaseGeometryData(NiGeometryData* pkData) {
  // Objects may die before a renderer exists or after it is gone.
  if (!ms_pkRenderer) return false;
  const ScopedLock kLock(*ms_pkRenderer);
  return ms_pkRenderer->PurgeGeometryData(pkData);
}

void NiRenderer::ReleaseMaterial(NiProperty* pkMaterial) {
  if (!ms_pkRenderer) return;
  const ScopedLock kLock(*ms_pkRenderer);
  ms_pkRenderer->PurgeMaterial(pkMaterial);
}

void NiRenderer::ReleaseEffect(NiDynamicEffect* pkEffect) {
  if (!ms_pkRenderer) return;
  const ScopedLock kLock(*ms_pkRenderer);
  ms_pkRenderer->PurgeEffect(pkEffect);
}

void NiRenderer::ReleaseScreenTexture(NiScreenTexture* pkScreenTexture) {
  if (!ms_pkRenderer) return;
  const ScopedLock kLock(*ms_pkRenderer);
  ms_pkRenderer->PurgeScreenTexture(pkScreenTexture);
}

void NiRenderer::ReleaseSkinPartition(NiSkinPartition* pkPartition) {
  if (!ms_pkRenderer) return;
  const ScopedLock kLock(*ms_pkRenderer);
  ms_pkRenderer->PurgeSkinPartition(pkPartition);
}

bool NiRenderer::ReleaseSkinInstance(NiSkinInstance* pkSkin) {
  if (!ms_pkRenderer) return false;
  const ScopedLock kLock(*ms_pkRenderer);
  return ms_pkRenderer->PurgeSkinInstance(pkSkin);
}

const NiPixelFormatDesc* NiRenderer::FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat) {
  return FindClosestDepthStencilFormat(pkColorFormat, 32, 8);
}

bool NiRenderer::PrecacheGeometry(NiGeometry*, uint32_t, uint32_t) { return false; }

void NiRenderer::SetSecondMaterial(NiMaterial* pkMaterial) {
  if (pkMaterial) m_spSecondMaterial = pkMaterial;
}

bool NiRenderer::ConfigureMaterialSystem(NiMaterial* pkMaterial) {
  const NiMaterialSystemSettings& kSettings = NiMaterialSystemSettings::Get();
  return ConfigureMaterialSystem(pkMaterial, kSettings.GetOption(0), kSettings.GetOption(1), kSettings.GetOption(2),
                                 kSettings.GetOption(3), NiMaterial::GetDefaultWorkingDirectory());
}

void NiRenderer::BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects) {
  if (!IsInsideFrame() || !m_bRenderTargetGroupActive || m_bBatching) return;
  // The lock outlives this call, so the same thread has to call EndBatch: NiRendererLock ignores
  // an unlock from another thread.
  LockRenderer();
  Do_BeginBatch(pkState, pkEffects);
  m_bBatching = true;
}

void NiRenderer::Do_BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects) {
  SetPropertyState(pkState);
  SetEffectState(pkEffects);
}

void NiRenderer::AddShapeToBatch(NiTriShape* pkShape) {
  // Without an open batch the shape is dropped, not drawn.
  if (m_bBatching) Do_BatchRenderShape(pkShape);
}

void NiRenderer::AddStripsToBatch(NiTriStrips* pkStrips) {
  if (m_bBatching) Do_BatchRenderStrips(pkStrips);
}

void NiRenderer::EndBatch() {
  // EndBatch has to come before EndUsingRenderTargetGroup and the end of the frame: without an
  // active group it returns here, with the batch still open and the lock held.
  if (!IsInsideFrame() || !m_bRenderTargetGroupActive || !m_bBatching) return;
  Do_EndBatch();
  m_bBatching = false;
  UnlockRenderer();
}

bool NiRenderer::RenderTriShape(NiTriShape* pkShape) {
  // DrawTriShape draws with the current states, so both are set first; they stay current
  // afterwards.
  SetPropertyState(pkShape->GetStoredPropertyState());
  SetEffectState(pkShape->GetEffectState());
  return DrawTriShape(pkShape);
}

bool NiRenderer::RenderTriStrips(NiTriStrips* pkStrips) {
  SetPropertyState(pkStrips->GetStoredPropertyState());
  SetEffectState(pkStrips->GetEffectState());
  return DrawTriStrips(pkStrips);
}

void NiRenderer::SetDefaultMaterial(NiMaterial* pkMaterial) {
  // Null takes the initial material as it is now; a later SetInitialDefaultMaterial does not
  // change the current one.
  m_spCurrentDefaultMaterial = pkMaterial ? pkMaterial : static_cast<NiMaterial*>(m_spInitialDefaultMaterial);
}

void NiRenderer::SetSafeZone(float fLeft, float fRight, float fTop, float fBottom) {
  m_fSafeZoneLeft = fLeft;
  m_fSafeZoneRight = fRight;
  m_fSafeZoneTop = fTop;
  m_fSafeZoneBottom = fBottom;
}

void NiRenderer::GetBackBufferSize(uint32_t& uiWidth, uint32_t& uiHeight) {
  Ni2DBuffer* pkBuffer = GetDefaultBackBuffer();
  uiWidth = pkBuffer ? pkBuffer->GetWidth() : 0;
  uiHeight = pkBuffer ? pkBuffer->GetHeight() : 0;
}

void NiRenderer::ClampToSafeZone(int32_t& iX, int32_t& iY) {
  uint32_t uiWidth, uiHeight;
  GetBackBufferSize(uiWidth, uiHeight);
  // Fractions of a pixel are dropped. With 0.125 and 0.875 on both axes, a 1280x720 buffer allows
  // 160 to 1120 across and 90 to 630 down, so (50, 700) moves to (160, 630).
  auto iLeft = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiWidth) * m_fSafeZoneLeft));
  auto iRight = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiWidth) * m_fSafeZoneRight));
  auto iTop = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiHeight) * m_fSafeZoneTop));
  auto iBottom = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiHeight) * m_fSafeZoneBottom));
  // The zone's fractions start at 0, so until SetSafeZone is called every pixel ends at 0.
  iX = std::min(std::max(iX, iLeft), iRight);
  iY = std::min(std::max(iY, iTop), iBottom);
}

void NiRenderer::NormalizedToPixels(float fX, float fY, uint32_t uiWidth, uint32_t uiHeight, int32_t& iLeft,
                                    int32_t& iTop, Corner eCorner, bool bSafeZone) {
  uint32_t uiBufferWidth, uiBufferHeight;
  GetBackBufferSize(uiBufferWidth, uiBufferHeight);
  auto iW = static_cast<int32_t>(uiBufferWidth);
  auto iH = static_cast<int32_t>(uiBufferHeight);
  auto iX = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiBufferWidth) * fX));
  auto iY = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(uiBufferHeight) * fY));
  bool bFromRight = eCorner == CORNER_TOP_RIGHT || eCorner == CORNER_BOTTOM_RIGHT;
  bool bFromBottom = eCorner == CORNER_BOTTOM_LEFT || eCorner == CORNER_BOTTOM_RIGHT;
  // With a buffer 1280 wide and fX 0.25, iX is 320: the rectangle's left edge is at 320 counted
  // from the left and at 960 counted from the right.
  iLeft = bFromRight ? iW - iX : iX;
  iTop = bFromBottom ? iH - iY : iY;
  if (bSafeZone) {
    // From here iW and iH are the safe zone's right and bottom edges, so this must follow the
    // placement above, which needs the full size.
    ClampToSafeZone(iW, iH);
    ClampToSafeZone(iLeft, iTop);
  }
  // At 960 in a 1280 wide buffer, a rectangle 400 wide moves back to 880. One wider than the limit
  // gets a negative left edge.
  iLeft = std::min(iLeft, iW - static_cast<int32_t>(uiWidth));
  iTop = std::min(iTop, iH - static_cast<int32_t>(uiHeight));
}

NiScreenElements* NiRenderer::CreateScreenQuad(float fX, float fY, uint32_t uiWidth, uint32_t uiHeight,
                                               Corner eCorner, bool bSafeZone) {
  int32_t iLeft = 0, iTop = 0;
  NormalizedToPixels(fX, fY, uiWidth, uiHeight, iLeft, iTop, eCorner, bSafeZone);
  uint32_t uiBufferWidth, uiBufferHeight;
  GetBackBufferSize(uiBufferWidth, uiBufferHeight);
  const auto fW = static_cast<float>(uiBufferWidth);
  const auto fH = static_cast<float>(uiBufferHeight);
  auto* pkData = new NiScreenElementsData(false, false, 1, 1, 1, 4, 1, 2, 1);
  const int32_t iQuad = pkData->Insert(4);
  // The whole pixels chosen above become fractions of the buffer again: 320 of 1280 is 0.25.
  pkData->SetRectangle(iQuad, static_cast<float>(iLeft) / fW, static_cast<float>(iTop) / fH,
                       static_cast<float>(uiWidth) / fW, static_cast<float>(uiHeight) / fH);
  pkData->SetTextures(iQuad, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  pkData->UpdateBound();
  return new NiScreenElements(pkData);
}

bool NiRenderer::PixelsToTextureCoordinates(uint32_t uiX, uint32_t uiY, float& fU, float& fV,
                                            NiRenderTargetGroup* pkGroup) {
  if (!pkGroup) pkGroup = GetDefaultRenderTargetGroup();
  if (!pkGroup) return false;
  uint32_t uiWidth = pkGroup->GetWidth(0);
  uint32_t uiHeight = pkGroup->GetHeight(0);
  // Guards the divisions below; fU and fV are left untouched whenever false is returned.
  if (uiWidth == 0 || uiHeight == 0) return false;
  fU = static_cast<float>(uiX) / static_cast<float>(uiWidth);
  // Pixel rows count downwards but v upwards: at height 720, row 0 gives 1 and row 180 gives 0.75.
  fV = 1.0f - static_cast<float>(uiY) / static_cast<float>(uiHeight);
  return true;
}

void NiRenderer::LockRenderer() {
  // Lock returns true only for the outermost take, so nested takes skip the hook.
  if (m_kRendererLock.Lock()) OnRendererLocked();
}

void NiRenderer::UnlockRenderer() {
  // Tested before Unlock so that the hook still runs under the lock.
  if (m_kRendererLock.IsLastTake()) OnRendererUnlocked();
  m_kRendererLock.Unlock();
}

bool NiRenderer::IsInsideFrame() const {
  // A frame waiting for display counts as outside, so groups, batches and camera data are refused
  // then.
  return m_eFrameState == FRAMESTATE_INSIDE_FRAME || m_eFrameState == FRAMESTATE_INSIDE_OFFSCREEN_FRAME;
}

bool NiRenderer::BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) {
  if (!IsInsideFrame() || m_bRenderTargetGroupActive) return false;
  // A missing default group also ends here. Outside a frame, null fails above without the warning.
  if (!pkGroup) {
    ReportWarning(
        "NiRenderer::BeginUsingRenderTargetGroup> Failed - NULL pointer for render target. Call "
        "BeginUsingDefaultRenderTargetGroup if you intended to use the backbuffer instead.");
    return false;
  }
  if (!Do_BeginUsingRenderTargetGroup(pkGroup, uiClearMode)) return false;
  // Marked only after the device accepts the group, so a failed begin needs no end.
  m_bRenderTargetGroupActive = true;
  return true;
}

bool NiRenderer::BeginUsingDefaultRenderTargetGroup(uint32_t uiClearMode) {
  return BeginUsingRenderTargetGroup(GetDefaultRenderTargetGroup(), uiClearMode);
}

bool NiRenderer::EndUsingRenderTargetGroup() {
  if (!IsInsideFrame() || !m_bRenderTargetGroupActive) return false;
  const bool bEnded = Do_EndUsingRenderTargetGroup();
  // Cleared even if the device reports failure, so another group can begin.
  m_bRenderTargetGroupActive = false;
  return bEnded;
}

void NiRenderer::SetCameraData(const NiCamera& kCamera) {
  if (!IsInsideFrame() || !m_bRenderTargetGroupActive) return;
  const NiMatrix3& kRotate = kCamera.GetWorldRotate();
  // Columns 0, 1 and 2 of the rotation are the direction, up and right vectors: an unrotated
  // camera looks along (1, 0, 0).
  SetDeviceCameraData(kCamera.GetWorldTranslate(), kRotate.GetCol(0), kRotate.GetCol(1), kRotate.GetCol(2),
                      kCamera.GetViewFrustum(), kCamera.GetViewPort());
}

bool NiRenderer::SetScreenSpaceCameraData(const NiViewport* pkPort) {
  if (!IsInsideFrame() || !m_bRenderTargetGroupActive) return false;
  return Do_SetScreenSpaceCameraData(pkPort);
}

void NiRenderer::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
