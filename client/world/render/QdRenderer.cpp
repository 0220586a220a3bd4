#include "client/world/render/QdRenderer.h"

#include "client/world/render/QdPostProcess.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiLogger.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"

QdRenderer* QdRenderer::ms_pkInstance = nullptr;

namespace {

constexpr char kGrayScaleShaderFile[] = "../Shader/DX9/GrayScale.psh";

// The client's own copy of the program, for data without the shader file.
// c0: luminance weights; c1: how much grey replaces the colour (0 or 1);
// c2: added brightness.
constexpr char kGrayScaleShaderText[] =
    "ps_2_0\n"
    "def c0, 0.299, 0.587, 0.114, 0\n"
    "dcl t0.xy\n"
    "dcl v0\n"
    "dcl_2d s0\n"
    "texld r0, t0, s0\n"
    "mul r0, r0, v0\n"
    "add r0.rgb, r0, c2\n"
    "dp3 r1, r0, c0\n"
    "lrp r0.rgb, c1, r1, r0\n"
    "mov oC0, r0\n";

}  // namespace

QdRenderer* QdRenderer::Create(NiDX9Renderer* pkRenderer) {
  auto* pkSelf = new (std::nothrow) QdRenderer;
  if (!pkSelf) {
    NiLogger(16, "[ASSERT](%s-%d) pkSelf\n", "QdRenderer::Create", __LINE__);
    return nullptr;
  }
  if (pkRenderer) pkSelf->m_uiVertexShaderVersion = pkRenderer->GetVertexShaderVersion();
  pkSelf->m_spRenderer = pkRenderer;
  if (pkRenderer) pkSelf->BuildGrayScaleShader();
  return pkSelf;
}

QdRenderer::QdRenderer() : m_kCuller(nullptr), m_kVisibleArray(1024, 1024), m_pkPostProcess(new QdPostProcess) {
  ms_pkInstance = this;
}

QdRenderer::~QdRenderer() {
  if (ms_pkInstance == this) ms_pkInstance = nullptr;
  m_spRenderTargetGroup = nullptr;
  m_spRenderer = nullptr;
  if (m_pkGrayScaleShader) m_pkGrayScaleShader->Release();
  m_pkGrayScaleShader = nullptr;
  m_pkPostProcess.reset();
}

void QdRenderer::BuildGrayScaleShader() {
  IDirect3DDevice9* pkDevice = m_spRenderer->GetD3DDevice();
  if (!pkDevice) return;
  ID3DXBuffer* pkCode = nullptr;
  if (D3DXAssembleShaderFromFileA(kGrayScaleShaderFile, nullptr, nullptr, 0, &pkCode, nullptr) != D3D_OK &&
      D3DXAssembleShader(kGrayScaleShaderText, sizeof(kGrayScaleShaderText) - 1, nullptr, nullptr, 0, &pkCode,
                         nullptr) != D3D_OK)
    return;
  pkDevice->CreatePixelShader(static_cast<const uint32_t*>(pkCode->GetBufferPointer()), &m_pkGrayScaleShader);
  pkCode->Release();
}

bool QdRenderer::BeginFrame() {
  if (!m_spRenderer) return false;
  const bool bTaken = m_kFrameOwner.load() != std::this_thread::get_id();
  if (bTaken) {
    m_kFrameLock.lock();
    m_kFrameOwner = std::this_thread::get_id();
  }
  const bool bBegun = m_spRenderer->BeginFrame();
  if (!bBegun && bTaken) ReleaseFrame();
  return bBegun;
}

bool QdRenderer::EndFrame() { return m_spRenderer && m_spRenderer->EndFrame(); }

bool QdRenderer::DisplayFrame() {
  const bool bShown = m_spRenderer && m_spRenderer->DisplayFrame();
  if (m_kFrameOwner.load() == std::this_thread::get_id()) ReleaseFrame();
  return bShown;
}

void QdRenderer::ReleaseFrame() {
  m_kFrameOwner = std::thread::id();
  m_kFrameLock.unlock();
}

bool QdRenderer::BeginUsingDefaultRenderTargetGroup(uint32_t uiClearMode) {
  if (!m_spRenderer) return false;
  if (m_spRenderTargetGroup) return m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTargetGroup, uiClearMode);
  return m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), uiClearMode);
}

bool QdRenderer::BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) {
  return m_spRenderer && m_spRenderer->BeginUsingRenderTargetGroup(pkGroup, uiClearMode);
}

bool QdRenderer::EndUsingRenderTargetGroup() { return m_spRenderer && m_spRenderer->EndUsingRenderTargetGroup(); }

bool QdRenderer::IsRenderTargetGroupActive() const {
  return m_spRenderer && m_spRenderer->GetCurrentRenderTargetGroup() != nullptr;
}

NiRenderTargetGroup* QdRenderer::GetDefaultRenderTargetGroup() const {
  if (m_spRenderTargetGroup) return m_spRenderTargetGroup;
  return m_spRenderer ? m_spRenderer->GetDefaultRenderTargetGroup() : nullptr;
}

void QdRenderer::SetRenderTargetGroup(NiRenderTargetGroup* pkGroup) { m_spRenderTargetGroup = pkGroup; }

bool QdRenderer::SetScreenSpaceCameraData(const NiViewport* pkPort) {
  return m_spRenderer && m_spRenderer->SetScreenSpaceCameraData(pkPort);
}

void QdRenderer::SetBackgroundColor(const NiColor& kColor) {
  if (m_spRenderer) m_spRenderer->SetBackgroundColor(kColor);
}

void QdRenderer::SetBackgroundColor(const NiColorA& kColor) {
  if (m_spRenderer) m_spRenderer->SetBackgroundColor(kColor);
}

uint32_t QdRenderer::GetTargetWidth() const {
  if (!m_spRenderer) return 0;
  NiRenderTargetGroup* pkGroup = m_spRenderer->GetCurrentRenderTargetGroup();
  if (!pkGroup) pkGroup = GetDefaultRenderTargetGroup();
  return pkGroup ? pkGroup->GetWidth(0) : 0;
}

uint32_t QdRenderer::GetTargetHeight() const {
  if (!m_spRenderer) return 0;
  NiRenderTargetGroup* pkGroup = m_spRenderer->GetCurrentRenderTargetGroup();
  if (!pkGroup) pkGroup = GetDefaultRenderTargetGroup();
  return pkGroup ? pkGroup->GetHeight(0) : 0;
}

void QdRenderer::SetCameraData(NiCamera* pkCamera) {
  if (!pkCamera) return;
  if (m_spRenderer) {
    m_spRenderer->SetCameraData(*pkCamera);
    if (NiAccumulator* pkAccumulator = m_spRenderer->GetAccumulator()) pkAccumulator->OpenAccumulation(pkCamera);
  }
  m_pkCamera = pkCamera;
  m_kFrustumPlanes.SetFromCamera(*pkCamera);
}

uint32_t QdRenderer::CullScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray& kVisible, bool bReset) {
  return NiCullIntoVisibleSet(pkCamera, pkScene, m_kCuller, kVisible, bReset);
}

void QdRenderer::CullAndDraw(NiAVObject* pkScene) {
  if (CullScene(m_pkCamera, pkScene, m_kVisibleArray, true) == 0) return;
  NiDrawVisibleSet(m_pkCamera, m_kVisibleArray);
  if (m_spRenderer)
    if (NiAccumulator* pkAccumulator = m_spRenderer->GetAccumulator()) pkAccumulator->OpenAccumulation(m_pkCamera);
}
