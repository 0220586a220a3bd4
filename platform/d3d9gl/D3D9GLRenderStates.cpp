/*
 * Translates the device's render states for a draw into GL state, or returns a reason for refusing
 * the draw. D3D9GLSetRenderStates turns away whole features before it touches GL, then sets alpha
 * test, blending, depth and stencil, rasterisation and scissor in that order. Small helpers map
 * Direct3D's numbers to GL enums and give a marker value for numbers outside their tables. A
 * refusal midway keeps what was set before it, so the GL state is complete only when null is
 * returned.
 */
#include "platform/d3d9gl/D3D9GLRenderStates.h"

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9gl/D3D9GLApi.h"

namespace {

// Direct3D's own state numbers, used directly as indices into auiRenderStates, so they cannot be
// renumbered.
enum RenderState : uint32_t {
  kZEnable = 7,
  kFillMode = 8,
  kShadeMode = 9,
  kZWriteEnable = 14,
  kAlphaTestEnable = 15,
  kSrcBlend = 19,
  kDestBlend = 20,
  kCullMode = 22,
  kZFunc = 23,
  kAlphaRef = 24,
  kAlphaFunc = 25,
  kAlphaBlendEnable = 27,
  kStencilEnable = 52,
  kStencilFail = 53,
  kStencilZFail = 54,
  kStencilPass = 55,
  kStencilFunc = 56,
  kStencilRef = 57,
  kStencilMask = 58,
  kStencilWriteMask = 59,
  kWrap0 = 128,
  kClipPlaneEnable = 152,
  kVertexBlend = 151,
  kIndexedVertexBlendEnable = 167,
  kColourWriteEnable = 168,
  kBlendOp = 171,
  kScissorTestEnable = 174,
  kTwoSidedStencilMode = 185,
  kBlendFactor = 193,
  kSrgbWriteEnable = 194,
  kWrap8 = 198,
  kSeparateAlphaBlendEnable = 206,
  kSrcBlendAlpha = 207,
  kDestBlendAlpha = 208,
  kBlendOpAlpha = 209,
};

// Comparison functions share their order: NEVER (1) .. ALWAYS (8).
GLenum Compare(uint32_t uiFunc) { return uiFunc >= 1 && uiFunc <= 8 ? GL_NEVER + uiFunc - 1 : 0; }

// GL_ZERO is 0 itself: a factor the backend cannot draw is GL_INVALID_ENUM.
GLenum BlendFactor(uint32_t uiBlend) {
  static const GLenum kFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_DST_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA_SATURATE};
  // The numbers start at 1: 5 reads kFactors[4], GL_SRC_ALPHA. 12 and 13 are left out because they
  // stand for a pair of factors, which SetBlend resolves.
  if (uiBlend >= 1 && uiBlend <= 11) return kFactors[uiBlend - 1];
  if (uiBlend == 14) return GL_CONSTANT_COLOR;
  if (uiBlend == 15) return GL_ONE_MINUS_CONSTANT_COLOR;
  return GL_INVALID_ENUM;
}

GLenum BlendOp(uint32_t uiOp) {
  static const GLenum kOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
  // No GL blend equation has the value 0, so 0 can mark an unknown operation.
  return uiOp >= 1 && uiOp <= 5 ? kOps[uiOp - 1] : 0;
}

GLenum StencilOp(uint32_t uiOp) {
  // GL_INCR and GL_DECR stop at the ends of the range, as Direct3D's saturating operations 4 and 5
  // do; 7 and 8 wrap around.
  static const GLenum kOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  return uiOp >= 1 && uiOp <= 8 ? kOps[uiOp - 1] : 0;
}

const char* SetBlend(const uint32_t* puiStates) {
  // With blending off the factors are neither checked nor set, so an unknown one does not refuse
  // the draw.
  if (!puiStates[kAlphaBlendEnable]) {
    glDisable(GL_BLEND);
    return nullptr;
  }
  GLenum eSource = BlendFactor(puiStates[kSrcBlend]), eDest = BlendFactor(puiStates[kDestBlend]);
  // BOTHSRCALPHA and BOTHINVSRCALPHA set both factors from the source.
  if (puiStates[kSrcBlend] == 12 || puiStates[kSrcBlend] == 13) {
    // Whatever kDestBlend holds is replaced, so a destination factor that was unknown above no
    // longer matters.
    eSource = puiStates[kSrcBlend] == 12 ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
    eDest = puiStates[kSrcBlend] == 12 ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
  }
  // Alpha follows colour unless separate alpha blending is on. The copy comes after the paired
  // factors are resolved, so that alpha gets them too.
  GLenum eSourceAlpha = eSource, eDestAlpha = eDest;
  GLenum eOp = BlendOp(puiStates[kBlendOp]), eOpAlpha = eOp;
  if (puiStates[kSeparateAlphaBlendEnable]) {
    eSourceAlpha = BlendFactor(puiStates[kSrcBlendAlpha]);
    eDestAlpha = BlendFactor(puiStates[kDestBlendAlpha]);
    eOpAlpha = BlendOp(puiStates[kBlendOpAlpha]);
  }
  const bool bFactorsDrawn = eSource != GL_INVALID_ENUM && eDest != GL_INVALID_ENUM &&
                             eSourceAlpha != GL_INVALID_ENUM && eDestAlpha != GL_INVALID_ENUM;
  if (!bFactorsDrawn || !eOp || !eOpAlpha)
    return "blend factor or operation not drawn by the GL backend";
  glEnable(GL_BLEND);
  glBlendFuncSeparate(eSource, eDest, eSourceAlpha, eDestAlpha);
  glBlendEquationSeparate(eOp, eOpAlpha);
  // The colour is packed as ARGB from the top byte down: 0x80FF0000 gives red 1.0, green and blue
  // 0 and alpha 128 / 255, about 0.5.
  const D3DCOLOR uiFactor = puiStates[kBlendFactor];
  glBlendColor(((uiFactor >> 16) & 0xFF) / 255.0f, ((uiFactor >> 8) & 0xFF) / 255.0f, (uiFactor & 0xFF) / 255.0f,
               (uiFactor >> 24) / 255.0f);
  return nullptr;
}

const char* SetDepthAndStencil(const uint32_t* puiStates, bool bHasDepth) {
  const bool bDepth = bHasDepth && puiStates[kZEnable] != 0;
  // Converted in any case but judged only when the depth test is on, so a bad function does not
  // refuse a draw that makes no use of it.
  const GLenum eZFunc = Compare(puiStates[kZFunc]);
  if (bDepth && !eZFunc) return "depth function not drawn by the GL backend";
  if (bDepth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(eZFunc);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // Direct3D writes depth only where the depth test is on.
  glDepthMask(bDepth && puiStates[kZWriteEnable] ? GL_TRUE : GL_FALSE);
  // bHasDepth stands for the stencil as well: without a depth surface the test is off whatever the
  // state says.
  if (!bHasDepth || !puiStates[kStencilEnable]) {
    glDisable(GL_STENCIL_TEST);
    return nullptr;
  }
  if (puiStates[kTwoSidedStencilMode]) return "two-sided stencil not drawn by the GL backend";
  const GLenum eFunc = Compare(puiStates[kStencilFunc]);
  const GLenum eFail = StencilOp(puiStates[kStencilFail]);
  const GLenum eZFail = StencilOp(puiStates[kStencilZFail]);
  const GLenum ePass = StencilOp(puiStates[kStencilPass]);
  if (!eFunc || !eFail || !eZFail || !ePass) return "stencil function or operation not drawn by the GL backend";
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(eFunc, static_cast<GLint>(puiStates[kStencilRef]), puiStates[kStencilMask]);
  glStencilOp(eFail, eZFail, ePass);
  glStencilMask(puiStates[kStencilWriteMask]);
  return nullptr;
}

const char* SetRaster(const uint32_t* puiStates) {
  // Screen y grows downwards and clockwise faces the viewer.
  glFrontFace(GL_CW);
  // With clockwise as the front, 2 (cull clockwise) drops GL_FRONT and 3 (cull counter-clockwise)
  // drops GL_BACK.
  switch (puiStates[kCullMode]) {
    case 1:
      glDisable(GL_CULL_FACE);
      break;
    case 2:
    case 3:
      glEnable(GL_CULL_FACE);
      glCullFace(puiStates[kCullMode] == 2 ? GL_FRONT : GL_BACK);
      break;
    default:
      return "cull mode not drawn by the GL backend";
  }
  static const GLenum kFill[] = {GL_POINT, GL_LINE, GL_FILL};
  // Checked before the table is read, since the value minus 1 is the index: 3 gives kFill[2],
  // GL_FILL.
  if (puiStates[kFillMode] < 1 || puiStates[kFillMode] > 3) return "fill mode not drawn by the GL backend";
  glPolygonMode(GL_FRONT_AND_BACK, kFill[puiStates[kFillMode] - 1]);
  // Flat shading takes the first vertex's colour.
  glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
  glShadeModel(puiStates[kShadeMode] == 1 ? GL_FLAT : GL_SMOOTH);
  // Bits 0 to 3 stand for red, green, blue and alpha; a mask of 7 writes colour and leaves alpha
  // alone.
  const uint32_t uiMask = puiStates[kColourWriteEnable];
  glColorMask((uiMask & 1) != 0, (uiMask & 2) != 0, (uiMask & 4) != 0, (uiMask & 8) != 0);
  // GL starts with dithering on, which may alter the colours written.
  glDisable(GL_DITHER);
  return nullptr;
}

}  // namespace

const char* D3D9GLSetRenderStates(const D3D9DeviceState& kState, bool bHasDepth, bool bVertexShader) {
  const uint32_t* puiStates = kState.auiRenderStates;
  if (puiStates[kClipPlaneEnable]) return "clip planes are not drawn by the GL backend";
  // Blending by weights between world matrices 0 to 3 happens with the
  // vertices (D3D9GLVertexInput); by matrix indices or tweening it does not.
  if (!bVertexShader && puiStates[kIndexedVertexBlendEnable])
    return "indexed vertex blending is not drawn by the GL backend";
  // Values 0 to 3 count weights. The zero-weights value has to be let through by name because it
  // lies outside that range.
  if (!bVertexShader && puiStates[kVertexBlend] > 3 && puiStates[kVertexBlend] != kVertexBlendZeroWeights)
    return "vertex tweening is not drawn by the GL backend";
  if (puiStates[kSrgbWriteEnable]) return "sRGB writes are not drawn by the GL backend";
  // The sixteen wrap states lie in two separate runs of eight, and each pass checks one of both:
  // state 130 goes with 198 + 130 - 128 = 200.
  for (uint32_t uiState = kWrap0; uiState < kWrap0 + 8; ++uiState) {
    if (puiStates[uiState] || puiStates[kWrap8 + uiState - kWrap0])
      return "texture wrapping is not drawn by the GL backend";
  }
  if (puiStates[kAlphaTestEnable]) {
    const GLenum eFunc = Compare(puiStates[kAlphaFunc]);
    if (!eFunc) return "alpha function not drawn by the GL backend";
    glEnable(GL_ALPHA_TEST);
    // Only the low eight bits of the reference count, scaled to GL's 0 to 1: 128 becomes about
    // 0.502.
    glAlphaFunc(eFunc, (puiStates[kAlphaRef] & 0xFF) / 255.0f);
  } else {
    glDisable(GL_ALPHA_TEST);
  }
  if (const char* pcReason = SetBlend(puiStates)) return pcReason;
  if (const char* pcReason = SetDepthAndStencil(puiStates, bHasDepth)) return pcReason;
  if (const char* pcReason = SetRaster(puiStates)) return pcReason;
  if (puiStates[kScissorTestEnable]) {
    const RECT& kRect = kState.kScissor;
    glEnable(GL_SCISSOR_TEST);
    // GL takes a size where the device keeps edges: left 10 and right 110 give a width of 100.
    // Right and bottom must not lie before left and top, as GL rejects a negative size.
    glScissor(kRect.left, kRect.top, kRect.right - kRect.left, kRect.bottom - kRect.top);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  return nullptr;
}
