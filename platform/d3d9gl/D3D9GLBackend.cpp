/*
 * Carries out clears and draws with OpenGL in the device's surfaces. OnDraw takes PrepareProgram
 * when a vertex or pixel shader is set and Prepare otherwise; both bind targets, states, textures
 * and vertex input, and hand back null or a reason text. A reason goes to Refuse and nothing is
 * drawn. The helper objects share one GL context, so the entry points that touch GL make it
 * current first. EndScene and Reset arrive by name through OnCall.
 */
#include "platform/d3d9gl/D3D9GLBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLConstants.h"
#include "platform/d3d9gl/D3D9GLContext.h"
#include "platform/d3d9gl/D3D9GLLighting.h"
#include "platform/d3d9gl/D3D9GLMatrix.h"
#include "platform/d3d9gl/D3D9GLPrograms.h"
#include "platform/d3d9gl/D3D9GLRenderStates.h"
#include "platform/d3d9gl/D3D9GLStages.h"
#include "platform/d3d9gl/D3D9GLTargets.h"
#include "platform/d3d9gl/D3D9GLTextures.h"
#include "platform/d3d9gl/D3D9GLVertexInput.h"

namespace {

// A value without a case of its own is drawn as a fan, so a new primitive type needs a case here.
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
  // Helpers may create GL objects as they are built, as D3D9GLConstants does with its buffers, so
  // the context has to be current before the first of them.
  m_spContext->MakeCurrent();
  m_spTargets = std::make_unique<D3D9GLTargets>();
  m_spStages = std::make_unique<D3D9GLStages>();
  m_spTextures = std::make_unique<D3D9GLTextures>(m_spContext->HasS3tc(), ms_kBlockTextures);
  m_spVertices = std::make_unique<D3D9GLVertexInput>();
  m_spLighting = std::make_unique<D3D9GLLighting>();
  m_spPrograms = std::make_unique<D3D9GLPrograms>();
  m_spConstants = std::make_unique<D3D9GLConstants>();
  // Rows from the top, as the surfaces hold them; depth from 0 to 1.
  glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
}

D3D9GLBackend::~D3D9GLBackend() {
  // GL deletes objects in the context that is current, so this comes before the resets.
  // m_spContext is the first member declared and so the last destroyed, after the helpers that are
  // not reset here.
  m_spContext->MakeCurrent();
  m_spPrograms.reset();
  m_spConstants.reset();
  m_spVertices.reset();
  m_spTextures.reset();
  m_spTargets.reset();
}

const std::string& D3D9GLBackend::DriverVersion() const { return m_spContext->Version(); }

uint32_t D3D9GLBackend::DrawsSkippedFor(const std::string& kReason) const {
  // A lookup with find leaves the map as it is; a reason that never came up gives 0.
  const auto kFound = m_kSkipped.find(kReason);
  return kFound == m_kSkipped.end() ? 0 : kFound->second;
}

uint32_t D3D9GLBackend::ProgramsBuilt() const { return m_spPrograms->ProgramsBuilt(); }

// Names are compared by their text, so they must match exactly; a call with another name does
// nothing here and leaves the current context alone.
void D3D9GLBackend::OnCall(const char* pcMethod, std::initializer_list<uint32_t>) {
  if (std::strcmp(pcMethod, "EndScene") == 0) {
    m_spContext->MakeCurrent();
    m_spTargets->EndScene();
  } else if (std::strcmp(pcMethod, "Reset") == 0) {
    // Programs are made again for the shaders the program recreates.
    m_spContext->MakeCurrent();
    m_spTargets->Forget();
    m_spPrograms->Forget();
  }
}

void D3D9GLBackend::OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
                            D3DCOLOR uiColour, float fZ, uint32_t uiStencil) {
  m_spContext->MakeCurrent();
  const D3DVIEWPORT9& kPort = kState.kViewport;
  const RECT kViewport = {static_cast<int32_t>(kPort.X), static_cast<int32_t>(kPort.Y),
                          static_cast<int32_t>(kPort.X + kPort.Width), static_cast<int32_t>(kPort.Y + kPort.Height)};
  // A count of 0 makes one pass over the whole viewport without reading pkRects. Otherwise each
  // rectangle is cut to the viewport: with a viewport from 0,0 to 640,480, a rectangle from
  // 600,400 to 700,500 clears 600,400 to 640,480.
  for (uint32_t i = 0; i < (uiCount == 0 ? 1 : uiCount); ++i) {
    RECT kArea = kViewport;
    if (uiCount > 0) {
      kArea.left = std::max(kArea.left, pkRects[i].left);
      kArea.top = std::max(kArea.top, pkRects[i].top);
      kArea.right = std::min(kArea.right, pkRects[i].right);
      kArea.bottom = std::min(kArea.bottom, pkRects[i].bottom);
    }
    // A rectangle wholly outside the viewport comes out of the cut with no width or no height, and
    // clears nothing.
    if (kArea.left >= kArea.right || kArea.top >= kArea.bottom) continue;
    m_spTargets->Clear(kState.apkRenderTargets[0], kState.pkDepthStencil, kArea, uiFlags, uiColour, fZ, uiStencil);
  }
}

void D3D9GLBackend::OnPresent(const IDirect3DSurface9&) {
  // The picture reached the memory at the end of the scene.
  m_spContext->MakeCurrent();
  m_spTextures->EndFrame();
}

void D3D9GLBackend::Refuse(const char* pcReason, bool bShaderDraw) {
  ++(bShaderDraw ? m_uiShaderDraws : m_uiRefused);
  // The old count is tested, so the text is printed for the first draw with a reason and later
  // ones only count. The text is also the key DrawsSkippedFor looks up: rewording a reason changes
  // what its callers must ask for.
  if (m_kSkipped[pcReason]++ == 0) std::fprintf(stderr, "d3d9gl: draw skipped: %s\n", pcReason);
}

void D3D9GLBackend::SetViewport(const D3D9DeviceState& kState, bool bPretransformed) {
  if (bPretransformed) {
    // PrepareFixedVertices gives the vertex input the target's size for these positions, so the
    // viewport has to span the same whole target. The device's viewport and depth range play no
    // part.
    const D3DSURFACE_DESC& kDesc = kState.apkRenderTargets[0]->Desc();
    glViewport(0, 0, static_cast<GLsizei>(kDesc.Width), static_cast<GLsizei>(kDesc.Height));
    glDepthRange(0.0, 1.0);
    return;
  }
  const D3DVIEWPORT9& kPort = kState.kViewport;
  // X and Y need no flip, as the constructor set the clip origin to the upper left.
  glViewport(static_cast<GLint>(kPort.X), static_cast<GLint>(kPort.Y), static_cast<GLsizei>(kPort.Width),
             static_cast<GLsizei>(kPort.Height));
  glDepthRange(kPort.MinZ, kPort.MaxZ);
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
  // Clip space is 2 units wide across the viewport, so 2 / Width is one pixel: 0.003125 at a width
  // of 640. Row 3 is multiplied by w, so the shift is the same number of pixels at any depth. The
  // sign differs for y because clip y points up while rows count down.
  kHalfPixel.m[3][0] = 2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Width);
  kHalfPixel.m[3][1] = -2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Height);
  const D3DMATRIX kProjection = D3D9GLMultiply(D3D9GLTransform(kState, D3DTS_PROJECTION), kHalfPixel);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(&kProjection.m[0][0]);
  glMatrixMode(GL_MODELVIEW);
  // Row vectors meet the left matrix first, so world comes before view.
  const D3DMATRIX kWorldView = D3D9GLMultiply(m_spVertices->World(kState), D3D9GLTransform(kState, D3DTS_VIEW));
  glLoadMatrixf(&kWorldView.m[0][0]);
}

const char* D3D9GLBackend::PrepareFixedVertices(const D3D9DrawCall& kDraw, uint32_t uiStages) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  const D3DSURFACE_DESC& kTarget = kState.apkRenderTargets[0]->Desc();
  // The vertex input has to be set first: its parts decide the viewport and transforms below, and
  // the lighting reads positions, normals and colours back through it.
  if (const char* pcReason = m_spVertices->Set(kDraw, uiStages, kTarget.Width, kTarget.Height)) return pcReason;
  const bool bPretransformed = m_spVertices->Parts().bPretransformed;
  SetViewport(kState, bPretransformed);
  SetTransforms(kState, bPretransformed);
  return m_spLighting->Set(kState, *m_spVertices);
}

const char* D3D9GLBackend::Prepare(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  // A draw with shaders leaves its program in use, and GL's fixed functions work only with none.
  glUseProgram(0);
  if (const char* pcReason = m_spTargets->Bind(kState.apkRenderTargets[0], kState.pkDepthStencil)) return pcReason;
  if (const char* pcReason = D3D9GLSetRenderStates(kState, kState.pkDepthStencil != nullptr)) return pcReason;
  // Filled in by Set; it limits both the textures bound here and the units that take coordinates
  // in PrepareFixedVertices.
  uint32_t uiStages = 0;
  if (const char* pcReason = m_spStages->Set(kState, uiStages)) return pcReason;
  for (uint32_t uiStage = 0; uiStage < uiStages; ++uiStage) {
    if (const char* pcReason = m_spTextures->Bind(uiStage, kState, *m_spTargets)) return pcReason;
  }
  return PrepareFixedVertices(kDraw, uiStages);
}

const char* D3D9GLBackend::PrepareProgram(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  const char* pcReason = nullptr;
  const D3D9GLProgram* pkProgram = m_spPrograms->Find(kState.pkVertexShader, kState.pkPixelShader, pcReason);
  if (!pkProgram) return pcReason;
  const D3D9ShaderTranslation& kPixel = *pkProgram->pkPixel;
  // pkVertex is null when a pixel shader runs on the fixed-function vertex path, so its uses below
  // stand behind a test.
  if (pkProgram->pkVertex && !pkProgram->pkVertex->kSamplers.empty())
    return "vertex shaders that sample textures are not drawn by the GL backend";
  if ((pcReason = m_spTargets->Bind(kState.apkRenderTargets[0], kState.pkDepthStencil))) return pcReason;
  if ((pcReason = D3D9GLSetRenderStates(kState, kState.pkDepthStencil != nullptr, pkProgram->pkVertex != nullptr)))
    return pcReason;
  for (const D3D9ShaderTranslation::Sampler& kSampler : kPixel.kSamplers) {
    if ((pcReason = m_spTextures->Bind(kSampler.uiRegister, kState, *m_spTargets, true))) return pcReason;
  }
  if (pkProgram->pkVertex) {
    if ((pcReason = m_spVertices->SetProgramInputs(kDraw, pkProgram->pkVertex->kInputs))) return pcReason;
    SetViewport(kState, false);
  } else {
    // The fixed-function vertex path feeds the coordinate sets the pixel
    // shader reads.
    uint32_t uiStages = 0;
    for (const D3D9ShaderTranslation::Varying& kInput : kPixel.kInputs) {
      // Reading coordinate set n takes n + 1 units: a shader that reads set 2 gives 3, and the
      // number never passes 8.
      if (kInput.uiUsage == kD3D9GLTexCoordUsage) uiStages = std::max(uiStages, std::min(kInput.uiIndex + 1, 8u));
    }
    if ((pcReason = PrepareFixedVertices(kDraw, uiStages))) return pcReason;
  }
  // Direct3D blends the fog after pixel shaders below model 3.
  D3D9GLProgramFog kFog;
  // Bits 8 to 15 of the first token hold the shader model: 0xFFFF0200 gives 2 and gets fog,
  // 0xFFFF0300 gives 3 and leaves kFog at its defaults.
  if (((kState.pkPixelShader->Tokens()[0] >> 8) & 0xFF) < 3 &&
      (pcReason = D3D9GLFogForProgram(kState, pkProgram->pkVertex != nullptr, pkProgram->bFogInput, kFog)))
    return pcReason;
  // glUniform calls act on the program in use, so this must come before the uniforms below.
  glUseProgram(pkProgram->uiProgram);
  if (pkProgram->pkVertex) m_spConstants->Set(true, *pkProgram->pkVertex, kState);
  m_spConstants->Set(false, kPixel, kState);
  const D3DVIEWPORT9& kPort = kState.kViewport;
  // The same amounts as SetTransforms puts in the projection; change both together, or the two
  // paths place pixels differently.
  glUniform2f(pkProgram->iPixelShift, 2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Width),
              -2.0f * kD3D9GLPixelShift / static_cast<float>(kPort.Height));
  glUniform2i(pkProgram->iFogMode, kFog.iSource, kFog.iTable);
  glUniform3fv(pkProgram->iFogRange, 1, kFog.afRange);
  glUniform3fv(pkProgram->iFogColour, 1, kFog.afColour);
  return nullptr;
}

void D3D9GLBackend::OnDraw(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  m_spContext->MakeCurrent();
  // One shader of either kind is enough for the program path.
  const bool bShaders = kState.pkVertexShader || kState.pkPixelShader;
  if (const char* pcReason = bShaders ? PrepareProgram(kDraw) : Prepare(kDraw)) {
    Refuse(pcReason, bShaders);
    return;
  }
  const GLenum eMode = Mode(kDraw.uiPrimitiveType);
  const GLsizei iCount = static_cast<GLsizei>(D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount));
  if (kDraw.bIndexed) {
    const IDirect3DIndexBuffer9* pkIndices = kState.pkIndices;
    const bool bWide = pkIndices->Format() == D3DFMT_INDEX32;
    // uiStartIndex counts indices, not bytes: 6 starts at byte 12 with 16-bit indices and at byte
    // 24 with 32-bit ones. The pointer is to ordinary memory, so GL must have no element array
    // buffer bound here.
    const uint8_t* pucIndices = pkIndices->Data() + static_cast<size_t>(kDraw.uiStartIndex) * (bWide ? 4 : 2);
    glDrawElementsBaseVertex(eMode, iCount, bWide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, pucIndices, kDraw.iBaseVertex);
  } else {
    // Vertices handed over with the call are numbered from 0, so the start vertex applies only to
    // the others.
    glDrawArrays(eMode, kDraw.pvUserVertices ? 0 : static_cast<GLint>(kDraw.uiStartVertex), iCount);
  }
  ++m_uiDrawn;
}
