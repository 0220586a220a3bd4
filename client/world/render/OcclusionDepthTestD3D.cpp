/*
 * Create builds the program pair, the shader and the material; BeginFrame stores the frame's view
 * times projection, and DrawProxy multiplies each proxy's world matrix onto it and draws.
 * BeginFrame therefore has to run after the renderer's camera matrices are set and before the
 * frame's first DrawProxy. DrawProxy uploads constants but selects no shader itself, so the proxy
 * has to carry the material from GetMaterial.
 */
#include "client/world/render/OcclusionDepthTestD3D.h"

#include <cstring>

#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

// a * b in Direct3D's row-vector order.
D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
  // Zeroed first because the loops add into it.
  D3DMATRIX kResult = {};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) kResult.m[r][c] += a.m[r][k] * b.m[k][c];
  return kResult;
}

NiDX9Renderer* DepthTestRenderer() { return NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer()); }

}  // namespace

const NiTypeRecord OcclusionDepthTestD3D::DepthShader::ms_kTypeRecord("DepthShader", &NiD3DShader::ms_kTypeRecord);

// HLSL stores a matrix by columns unless told otherwise, so each row uploaded to c0 to c3 becomes
// a column here. That transposition turns the row-vector matrix into the one mul(matrix, vector)
// needs, and the upload needs no transpose of its own.
const char* const OcclusionDepthTestD3D::VERTEX_PROGRAM =
    "float4x4 worldViewProjMatrix : register(c0);\n"
    "void main(in float4 IN: POSITION, out float4 OUT : POSITION)\n"
    "{\n"
    "   OUT = mul(worldViewProjMatrix, IN);\n"
    "}\n";
const char* const OcclusionDepthTestD3D::PIXEL_PROGRAM = "float4 main(void) : COLOR\n{\n   return 0;\n}\n";

OcclusionDepthTestD3D::DepthShader::DepthShader(NiD3DVertexShader* pkVertexProgram, NiD3DPixelShader* pkPixelProgram) {
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  spPass->SetVertexShader(pkVertexProgram);
  spPass->SetPixelShader(pkPixelProgram);
  AppendPass(spPass);
  SetUsesRenderState(false);
  SetUsesLightState(false);
  SetName("DepthShader");
}

bool OcclusionDepthTestD3D::DepthShader::Initialize() {
  if (IsInitialized()) return true;
  if (!NiD3DShader::Initialize()) return false;
  NiPointer<NiDX9VertexDeclaration> spDeclaration = NiDX9VertexDeclaration::Create(GetD3DRenderer(), 1, 1);
  if (!spDeclaration) return false;
  SetDeclaration(spDeclaration);
  // Three floats suffice for the program's float4 input: Direct3D fills the absent w with 1, which
  // lets the translation row take effect.
  spDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, D3DDECLTYPE_FLOAT3, 0);
  return true;
}

bool OcclusionDepthTestD3D::Create() {
  // Has an effect only on a repeated Create; the first time m_bCreated is still false and Release
  // returns at once.
  Release();
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  if (pkFactory) {
    m_spVertexProgram = pkFactory->CreateVertexShaderFromBuffer(
        VERTEX_PROGRAM, static_cast<uint32_t>(std::strlen(VERTEX_PROGRAM)), ".hlsl", "DepthOnlyVertexShader", "main",
        nullptr, nullptr, 0, false, true);
    m_spPixelProgram =
        pkFactory->CreatePixelShaderFromBuffer(PIXEL_PROGRAM, static_cast<uint32_t>(std::strlen(PIXEL_PROGRAM)),
                                               ".hlsl", "DepthOnlyPixelShader", "main", nullptr, true);
  }
  m_spShader = new DepthShader(m_spVertexProgram, m_spPixelProgram);
  m_spShader->Initialize();
  m_spMaterial = NiSingleShaderMaterial::Create(m_spShader, false);
  m_bCreated = true;
  return true;
}

void OcclusionDepthTestD3D::Release() {
  if (!m_bCreated) return;
  NiDX9Renderer* pkRenderer = DepthTestRenderer();
  // The destructor also comes through here, possibly when the renderer or its device is already
  // gone; then only the flag is cleared.
  if (IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr) {
    pkDevice->SetVertexShader(nullptr);
    pkDevice->SetVertexDeclaration(nullptr);
  }
  m_bCreated = false;
}

// Without a Direct3D 9 renderer the previous matrix stays.
void OcclusionDepthTestD3D::BeginFrame() {
  if (NiDX9Renderer* pkRenderer = DepthTestRenderer())
    m_kViewProjection = Multiply(pkRenderer->GetViewMatrix(), pkRenderer->GetProjectionMatrix());
}

void OcclusionDepthTestD3D::DrawProxy(NiGeometry& kProxy) {
  NiDX9Renderer* pkRenderer = DepthTestRenderer();
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  if (!pkDevice || pkRenderer->IsDeviceLost()) return;
  const NiTransform& kWorld = kProxy.GetWorldTransform();
  D3DMATRIX kProxyWorld = {};
  // The engine multiplies column vectors and Direct3D row vectors, so each rotation column becomes
  // a row, scaled on the way. For a quarter turn about z with scale 2, column 0 is (0, 1, 0) and
  // row 0 becomes (0, 2, 0), so the point (1, 0, 0) moves to (0, 2, 0) before translation.
  for (int r = 0; r < 3; ++r) {
    const NiPoint3 kColumn = kWorld.m_Rotate.GetCol(static_cast<uint32_t>(r)) * kWorld.m_fScale;
    kProxyWorld.m[r][0] = kColumn.x;
    kProxyWorld.m[r][1] = kColumn.y;
    kProxyWorld.m[r][2] = kColumn.z;
  }
  // In row-vector order the translation stands in the last row, where the point's w of 1 picks it
  // up.
  kProxyWorld.m[3][0] = kWorld.m_Translate.x;
  kProxyWorld.m[3][1] = kWorld.m_Translate.y;
  kProxyWorld.m[3][2] = kWorld.m_Translate.z;
  kProxyWorld.m[3][3] = 1.0f;
  const D3DMATRIX kWorldViewProjection = Multiply(kProxyWorld, m_kViewProjection);
  // Four registers of four floats hold the matrix. They are set before RenderImmediate because the
  // draw reads them, and again for each proxy because its world matrix differs.
  pkDevice->SetVertexShaderConstantF(0, &kWorldViewProjection.m[0][0], 4);
  kProxy.RenderImmediate(pkRenderer);
}

}  // namespace Lumvexa::Renderer::OCuller::HW
