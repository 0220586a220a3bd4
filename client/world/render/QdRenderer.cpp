/*
 * Forwards frame, target and camera calls to the engine renderer and does the client's own culling
 * and drawing. SetCameraData has to come before CullAndDraw or DrawVisible, which use the camera
 * it stored; culling fills the visible array, and drawing sends that array through the renderer's
 * accumulator. The wrapper can exist without an engine renderer, in which case the forwarding
 * calls return false, zero or null, or do nothing.
 */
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

// The client's own copy of the program, for data without the shader file:
// the texel modulated by the vertex colour, brightened by c2, then moved
// towards its luminance (weights c0) by c1: 0 keeps the colour, 1 is grey.
constexpr char kGrayScaleShaderText[] =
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

QdRenderer* QdRenderer::Create(NiDX9Renderer* pkRenderer) {
  // The constructor already registers the wrapper, so Instance() returns it before its renderer is
  // set.
  auto* pkSelf = new (std::nothrow) QdRenderer;
  if (!pkSelf) {
    NiLogger(16, "[ASSERT](%s-%d) pkSelf\n", "QdRenderer::Create", __LINE__);
    return nullptr;
  }
  if (pkRenderer) pkSelf->m_uiVertexShaderVersion = pkRenderer->GetVertexShaderVersion();
  pkSelf->m_spRenderer = pkRenderer;
  // Must follow the assignment of m_spRenderer, which BuildGrayScaleShader uses without a null
  // test.
  if (pkRenderer) pkSelf->BuildGrayScaleShader();
  return pkSelf;
}

QdRenderer::QdRenderer() : m_kCuller(nullptr), m_kVisibleArray(1024, 1024), m_pkPostProcess(new QdPostProcess) {
  // The latest wrapper made becomes the instance, replacing an earlier one without destroying it.
  ms_pkInstance = this;
}

QdRenderer::~QdRenderer() {
  // A wrapper that has since been replaced must not clear its successor's registration.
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
  // The built-in text is compiled only when the file cannot be assembled. The length leaves out
  // the literal's terminating zero. If both attempts fail the shader stays null.
  if (D3DXAssembleShaderFromFileA(kGrayScaleShaderFile, nullptr, nullptr, 0, &pkCode, nullptr) != D3D_OK &&
      D3DXCompileShader(kGrayScaleShaderText, sizeof(kGrayScaleShaderText) - 1, nullptr, nullptr, "main", "ps_2_0", 0,
                        &pkCode, nullptr, nullptr) != D3D_OK)
    return;
  pkDevice->CreatePixelShader(static_cast<const uint32_t*>(pkCode->GetBufferPointer()), &m_pkGrayScaleShader);
  pkCode->Release();
}

bool QdRenderer::BeginFrame() { return m_spRenderer && m_spRenderer->BeginFrame(); }

bool QdRenderer::EndFrame() { return m_spRenderer && m_spRenderer->EndFrame(); }

bool QdRenderer::DisplayFrame() { return m_spRenderer && m_spRenderer->DisplayFrame(); }

bool QdRenderer::BeginUsingDefaultRenderTargetGroup(uint32_t uiClearMode) {
  if (!m_spRenderer) return false;
  // With an override set, drawing meant for the back buffer lands in that group, and
  // GetDefaultRenderTargetGroup reports the same group.
  if (m_spRenderTargetGroup) return m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTargetGroup, uiClearMode);
  return m_spRenderer->BeginUsingDefaultRenderTargetGroup(uiClearMode);
}

bool QdRenderer::BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) {
  return m_spRenderer && m_spRenderer->BeginUsingRenderTargetGroup(pkGroup, uiClearMode);
}

bool QdRenderer::EndUsingRenderTargetGroup() { return m_spRenderer && m_spRenderer->EndUsingRenderTargetGroup(); }

bool QdRenderer::IsRenderTargetGroupActive() const {
  return m_spRenderer && m_spRenderer->IsRenderTargetGroupActive();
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
  // The group in use comes first, so inside an off-screen pass this is that target's width;
  // otherwise the override group or the engine's default is measured.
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
  // A null camera leaves the previous camera and its planes in force.
  if (!pkCamera) return;
  if (m_spRenderer) {
    m_spRenderer->SetCameraData(*pkCamera);
    // The accumulator collects objects for sorting relative to one camera, so it is opened anew
    // for this one.
    if (NiAccumulator* pkAccumulator = m_spRenderer->GetSorter()) pkAccumulator->OpenAccumulation(pkCamera);
  }
  // Stored as a bare pointer: the camera must outlive every later cull and draw that uses it.
  m_pkCamera = pkCamera;
  m_kFrustumPlanes.SetFromCamera(*pkCamera);
}

uint32_t QdRenderer::CullScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray& kVisible, bool bReset) {
  // All calls share the wrapper's one culler. With bReset false, several scenes can be gathered
  // into one array before it is drawn.
  return NiCullIntoVisibleSet(pkCamera, pkScene, m_kCuller, kVisible, bReset);
}

void QdRenderer::CullAndDraw(NiAVObject* pkScene) {
  // With nothing visible it returns before drawing, and the accumulation that is open stays
  // untouched.
  if (CullScene(m_pkCamera, pkScene, m_kVisibleArray, true) == 0) return;
  DrawVisible(m_kVisibleArray);
}

void QdRenderer::DrawVisible(NiVisibleArray& kVisible) {
  NiDrawVisibleSet(m_pkCamera, kVisible);
  // Opened again for the same camera, so that objects submitted after this draw are still
  // collected.
  if (m_spRenderer)
    if (NiAccumulator* pkAccumulator = m_spRenderer->GetSorter()) pkAccumulator->OpenAccumulation(m_pkCamera);
}
