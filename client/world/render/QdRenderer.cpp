#include "client/world/render/QdRenderer.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"

QdRenderer* QdRenderer::ms_pkInstance = nullptr;

namespace {

// c0: luminance weights; c1: how much grey replaces the colour (0 or 1);
// c2: added brightness.
constexpr char kGreyScaleShaderText[] =
    "ps_2_0\n"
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

QdRenderer::QdRenderer(NiDX9Renderer* pkRenderer)
    : m_pkRenderer(pkRenderer), m_spCuller(std::make_unique<NiCullingProcess>(nullptr)) {
  ms_pkInstance = this;
}

QdRenderer::~QdRenderer() {
  if (m_pkGreyScaleShader) m_pkGreyScaleShader->Release();
  if (ms_pkInstance == this) ms_pkInstance = nullptr;
}

void QdRenderer::SetCamera(NiCamera* pkCamera) { m_spCamera = pkCamera; }

uint32_t QdRenderer::GetTargetWidth() const {
  if (!m_pkRenderer) return 0;
  NiRenderTargetGroup* pkGroup = m_pkRenderer->GetCurrentRenderTargetGroup();
  if (!pkGroup) pkGroup = m_pkRenderer->GetDefaultRenderTargetGroup();
  return pkGroup ? pkGroup->GetWidth(0) : 0;
}

uint32_t QdRenderer::GetTargetHeight() const {
  if (!m_pkRenderer) return 0;
  NiRenderTargetGroup* pkGroup = m_pkRenderer->GetCurrentRenderTargetGroup();
  if (!pkGroup) pkGroup = m_pkRenderer->GetDefaultRenderTargetGroup();
  return pkGroup ? pkGroup->GetHeight(0) : 0;
}

uint32_t QdRenderer::GetVertexShaderVersion() const {
  return m_pkRenderer ? m_pkRenderer->GetVertexShaderVersion() : 0;
}

IDirect3DPixelShader9* QdRenderer::GetGreyScaleShader() {
  if (m_pkGreyScaleShader || !m_pkRenderer || !m_pkRenderer->GetD3DDevice()) return m_pkGreyScaleShader;
  ID3DXBuffer* pkCode = nullptr;
  if (D3DXAssembleShader(kGreyScaleShaderText, sizeof(kGreyScaleShaderText) - 1, nullptr, nullptr, 0, &pkCode,
                         nullptr) != D3D_OK)
    return nullptr;
  m_pkRenderer->GetD3DDevice()->CreatePixelShader(static_cast<const uint32_t*>(pkCode->GetBufferPointer()),
                                                  &m_pkGreyScaleShader);
  pkCode->Release();
  return m_pkGreyScaleShader;
}

bool QdRenderer::BeginUsingDefaultRenderTarget(uint32_t uiClearFlags) {
  return m_pkRenderer && m_pkRenderer->BeginUsingRenderTargetGroup(m_pkRenderer->GetDefaultRenderTargetGroup(),
                                                                    uiClearFlags);
}

bool QdRenderer::BeginUsingRenderTarget(NiRenderTargetGroup* pkGroup, uint32_t uiClearFlags) {
  return m_pkRenderer && m_pkRenderer->BeginUsingRenderTargetGroup(pkGroup, uiClearFlags);
}

bool QdRenderer::EndUsingRenderTarget() { return m_pkRenderer && m_pkRenderer->EndUsingRenderTargetGroup(); }

void QdRenderer::SetBackgroundColor(const NiColorA& kColor) {
  if (m_pkRenderer) m_pkRenderer->SetBackgroundColor(kColor);
}

uint32_t QdRenderer::CullScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray& kVisible,
                               bool bClearFirst) {
  return NiCullIntoVisibleSet(pkCamera, pkScene, *m_spCuller, kVisible, bClearFirst);
}
