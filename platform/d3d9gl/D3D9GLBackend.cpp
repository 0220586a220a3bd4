#include "platform/d3d9gl/D3D9GLBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLContext.h"
#include "platform/d3d9gl/D3D9GLLighting.h"
#include "platform/d3d9gl/D3D9GLMatrix.h"
#include "platform/d3d9gl/D3D9GLRenderStates.h"
#include "platform/d3d9gl/D3D9GLStages.h"
#include "platform/d3d9gl/D3D9GLTargets.h"
#include "platform/d3d9gl/D3D9GLTextures.h"
#include "platform/d3d9gl/D3D9GLVertexInput.h"

namespace {

GLenum Mode(uint32_t uiType) {
  switch (uiType) {
    case D3DPT_POINTLIST:
      return GL_POINTS;
    case D3DPT_LINELIST:
      return GL_LINES;
    case D3DPT_LINESTRIP:
      return GL_LINE_STRIP;
    case D3DPT_TRIANGLELIST:
      return GL_TRIANGLES;
    case D3DPT_TRIANGLESTRIP:
      return GL_TRIANGLE_STRIP;
    default:
      return GL_TRIANGLE_FAN;
  }
}

}  // namespace

D3D9GLBlockTextures D3D9GLBackend::ms_kBlockTextures;

std::unique_ptr<D3D9GLBackend> D3D9GLBackend::Create() {
  std::unique_ptr<D3D9GLContext> spContext = D3D9GLContext::Create();
  if (!spContext) return nullptr;
  return std::unique_ptr<D3D9GLBackend>(new D3D9GLBackend(std::move(spContext)));
}

D3D9GLBackend::D3D9GLBackend(std::unique_ptr<D3D9GLContext> spContext) : m_spContext(std::move(spContext)) {
  m_spContext->MakeCurrent();
  m_spTargets = std::make_unique<D3D9GLTargets>();
  m_spStages = std::make_unique<D3D9GLStages>();
  m_spTextures = std::make_unique<D3D9GLTextures>(m_spContext->HasS3tc(), ms_kBlockTextures);
  m_spVertices = std::make_unique<D3D9GLVertexInput>();
  m_spLighting = std::make_unique<D3D9GLLighting>();
  // Rows from the top, as the surfaces hold them; depth from 0 to 1.
  glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
}

D3D9GLBackend::~D3D9GLBackend() {
  m_spContext->MakeCurrent();
  m_spVertices.reset();
  m_spTextures.reset();
  m_spTargets.reset();
}

const std::string& D3D9GLBackend::DriverVersion() const { return m_spContext->Version(); }

void D3D9GLBackend::OnCall(const char* pcMethod, std::initializer_list<uint32_t>) {
  if (std::strcmp(pcMethod, "EndScene") == 0) {
    m_spContext->MakeCurrent();
    m_spTargets->EndScene();
  } else if (std::strcmp(pcMethod, "Reset") == 0) {
    m_spContext->MakeCurrent();
    m_spTargets->Forget();
  }
}

void D3D9GLBackend::OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
                            D3DCOLOR uiColour, float fZ, uint32_t uiStencil) {
  m_spContext->MakeCurrent();
  const D3DVIEWPORT9& kPort = kState.kViewport;
  const RECT kViewport = {static_cast<int32_t>(kPort.X), static_cast<int32_t>(kPort.Y),
                          static_cast<int32_t>(kPort.X + kPort.Width), static_cast<int32_t>(kPort.Y + kPort.Height)};
  for (uint32_t i = 0; i < (uiCount == 0 ? 1 : uiCount); ++i) {
    RECT kArea = kViewport;
    if (uiCount > 0) {
      kArea.left = std::max(kArea.left, pkRects[i].left);
      kArea.top = std::max(kArea.top, pkRects[i].top);
      kArea.right = std::min(kArea.right, pkRects[i].right);
      kArea.bottom = std::min(kArea.bottom, pkRects[i].bottom);
    }
    if (kArea.left >= kArea.right || kArea.top >= kArea.bottom) continue;
    m_spTargets->Clear(kState.apkRenderTargets[0], kState.pkDepthStencil, kArea, uiFlags, uiColour, fZ, uiStencil);
  }
}

void D3D9GLBackend::OnPresent(const IDirect3DSurface9&) {
  // The picture reached the memory at the end of the scene.
  m_spContext->MakeCurrent();
  m_spTextures->EndFrame();
}

void D3D9GLBackend::Refuse(const char* pcReason) {
  ++m_uiRefused;
  if (m_kSaid.insert(pcReason).second) std::fprintf(stderr, "d3d9gl: draw skipped: %s\n", pcReason);
}

void D3D9GLBackend::SetTransforms(const D3D9DeviceState& kState, bool bPretransformed) {
  // Texture matrices stay the identity: texture transforms are refused.
  if (bPretransformed) {
    // Positions are clip coordinates already.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return;
  }
  const D3DVIEWPORT9& kPort = kState.kViewport;
  // Row vectors: GL reads the same memory as the transposed matrix. Clip
  // x and y move so that pixel centres lie on whole screen coordinates.
  D3DMATRIX kHalfPixel = kD3D9GLIdentity;
  kHalfPixel.m[3][0] = 2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Width);
  kHalfPixel.m[3][1] = -2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Height);
  const D3DMATRIX kProjection = D3D9GLMultiply(D3D9GLTransform(kState, D3DTS_PROJECTION), kHalfPixel);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(&kProjection.m[0][0]);
  glMatrixMode(GL_MODELVIEW);
  const D3DMATRIX kWorldView =
      D3D9GLMultiply(D3D9GLTransform(kState, D3DTS_WORLD), D3D9GLTransform(kState, D3DTS_VIEW));
  glLoadMatrixf(&kWorldView.m[0][0]);
}

const char* D3D9GLBackend::Prepare(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  IDirect3DSurface9* pkTarget = kState.apkRenderTargets[0];
  if (const char* pcReason = m_spTargets->Bind(pkTarget, kState.pkDepthStencil)) return pcReason;
  const D3DVIEWPORT9& kPort = kState.kViewport;
  if (const char* pcReason = D3D9GLSetRenderStates(kState, kState.pkDepthStencil != nullptr)) return pcReason;
  uint32_t uiStages = 0;
  if (const char* pcReason = m_spStages->Set(kState, uiStages)) return pcReason;
  for (uint32_t uiStage = 0; uiStage < uiStages; ++uiStage) {
    if (const char* pcReason = m_spTextures->Bind(uiStage, kState, *m_spTargets)) return pcReason;
  }
  const uint32_t uiWidth = pkTarget->Desc().Width, uiHeight = pkTarget->Desc().Height;
  if (const char* pcReason = m_spVertices->Set(kDraw, uiStages, uiWidth, uiHeight)) return pcReason;
  const D3D9GLVertexParts& kParts = m_spVertices->Parts();
  if (kParts.bPretransformed) {
    glViewport(0, 0, static_cast<GLsizei>(uiWidth), static_cast<GLsizei>(uiHeight));
    glDepthRange(0.0, 1.0);
  } else {
    glViewport(static_cast<GLint>(kPort.X), static_cast<GLint>(kPort.Y), static_cast<GLsizei>(kPort.Width),
               static_cast<GLsizei>(kPort.Height));
    glDepthRange(kPort.MinZ, kPort.MaxZ);
  }
  SetTransforms(kState, kParts.bPretransformed);
  return m_spLighting->Set(kState, *m_spVertices);
}

void D3D9GLBackend::OnDraw(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  if (kState.pkVertexShader || kState.pkPixelShader) {
    if (m_uiShaderDraws++ == 0) std::fprintf(stderr, "d3d9gl: draws with shader programs are skipped\n");
    return;
  }
  m_spContext->MakeCurrent();
  if (const char* pcReason = Prepare(kDraw)) {
    Refuse(pcReason);
    return;
  }
  const GLenum eMode = Mode(kDraw.uiPrimitiveType);
  const GLsizei iCount = static_cast<GLsizei>(D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount));
  if (kDraw.bIndexed) {
    const IDirect3DIndexBuffer9* pkIndices = kState.pkIndices;
    const bool bWide = pkIndices->Format() == D3DFMT_INDEX32;
    const uint8_t* pucIndices = pkIndices->Data() + static_cast<size_t>(kDraw.uiStartIndex) * (bWide ? 4 : 2);
    glDrawElementsBaseVertex(eMode, iCount, bWide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, pucIndices, kDraw.iBaseVertex);
  } else {
    glDrawArrays(eMode, kDraw.pvUserVertices ? 0 : static_cast<GLint>(kDraw.uiStartVertex), iCount);
  }
  ++m_uiDrawn;
}
