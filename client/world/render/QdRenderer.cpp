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

// The texel modulated by the vertex colour, brightened by c2, then moved
// towards its luminance (weights c0) by c1: 0 keeps the colour, 1 is grey.
constexpr char kGreyScaleShaderText[] =
    "float4 kLuminance : register(c0);\n"
    "float4 kGreyAmount : register(c1);\n"
    "float4 kBrightness : register(c2);\n"
    "sampler2D kImage : register(s0);\n"
    "float4 main(float2 uv : TEXCOORD0, float4 diffuse : COLOR0) : COLOR0 {\n"
    "  float4 texel = tex2D(kImage, uv) * diffuse;\n"
    "  texel.rgb = texel.rgb + kBrightness.rgb;\n"
    "  float grey = dot(texel.rgb, kLuminance.rgb);\n"
    "  texel.rgb = lerp(texel.rgb, float3(grey, grey, grey), kGreyAmount.rgb);\n"
    "  return texel;\n"
    "}\n";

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
  if (D3DXCompileShader(kGreyScaleShaderText, sizeof(kGreyScaleShaderText) - 1, nullptr, nullptr, "main", "ps_2_0",
                        0, &pkCode, nullptr, nullptr) != D3D_OK)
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
