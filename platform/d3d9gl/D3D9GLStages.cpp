/*
 * Translates the fixed-function stage states of a draw into one GL texture-combine setup per
 * stage. Set walks the stages in order, SetChannel builds the colour half and then the alpha half
 * of a parameter list, and Apply sends the list to the unit with the stage's number. Apply skips a
 * unit whose list and texture factor are what it was last given, so a change made to these
 * environments elsewhere would leave its cache stale. Units are enabled by the texture binding;
 * Set just disables those no longer in use.
 */
#include "platform/d3d9gl/D3D9GLStages.h"

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9gl/D3D9GLApi.h"

namespace {

constexpr uint32_t kColourOp = 1, kColourArg1 = 2, kColourArg2 = 3, kAlphaOp = 4, kAlphaArg1 = 5, kAlphaArg2 = 6,
                   kResultArg = 28;
constexpr uint32_t kMaxStages = 8;
constexpr uint32_t kRsTextureFactor = 60;

// Values follow D3DTEXTUREOP from 1 to 16 without a gap. kAddSmooth and kBlendTexturePremultiplied
// are refused by SetChannel but keep the later numbers in place, so none may be removed or
// reordered.
enum Op : uint32_t {
  kDisable = 1,
  kSelectArg1,
  kSelectArg2,
  kModulate,
  kModulate2x,
  kModulate4x,
  kAdd,
  kAddSigned,
  kAddSigned2x,
  kSubtract,
  kAddSmooth,
  kBlendDiffuseAlpha,
  kBlendTextureAlpha,
  kBlendFactorAlpha,
  kBlendTexturePremultiplied,
  kBlendCurrentAlpha,
};
constexpr uint32_t kArgDiffuse = 0, kArgCurrent = 1, kArgTexture = 2, kArgFactor = 3;
// The low four bits name the source and the two flags modify it: 0x12 is the complement of the
// texture, 0x22 its alpha in every channel.
constexpr uint32_t kArgSelect = 0xF, kArgComplement = 0x10, kArgAlphaReplicate = 0x20;

// One channel group (colour or alpha) of a unit.
struct Channel {
  GLenum eCombine, eScale;
  GLenum aeSource[3], aeOperand[3];
};
constexpr Channel kColourChannel = {GL_COMBINE_RGB,
                                    GL_RGB_SCALE,
                                    {GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB},
                                    {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB}};
constexpr Channel kAlphaChannel = {GL_COMBINE_ALPHA,
                                   GL_ALPHA_SCALE,
                                   {GL_SRC0_ALPHA, GL_SRC1_ALPHA, GL_SRC2_ALPHA},
                                   {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA}};

// Appends the source and operand of one combiner slot. An argument of 0x32 on the colour channel
// becomes GL_TEXTURE with GL_ONE_MINUS_SRC_ALPHA; a source above 3 or an unknown flag gives false
// with nothing appended.
bool SetArgument(D3D9GLStages::Setup& kSetup, const Channel& kChannel, uint32_t uiSlot, uint32_t uiArgument,
                 bool bAlpha) {
  GLenum eSource = 0;
  switch (uiArgument & kArgSelect) {
    case kArgDiffuse:
      eSource = GL_PRIMARY_COLOR;
      break;
    case kArgCurrent:
      // On unit 0 GL_PREVIOUS is the primary colour, just as current is diffuse at the first
      // stage.
      eSource = GL_PREVIOUS;
      break;
    case kArgTexture:
      eSource = GL_TEXTURE;
      break;
    case kArgFactor:
      eSource = GL_CONSTANT;
      break;
    default:
      return false;
  }
  if (uiArgument & ~(kArgSelect | kArgComplement | kArgAlphaReplicate)) return false;
  const bool bComplement = (uiArgument & kArgComplement) != 0;
  GLenum eOperand;
  // The alpha combiner takes alpha operands alone, so the replicate flag changes nothing there; on
  // the colour channel an alpha operand spreads alpha over red, green and blue.
  if (bAlpha || (uiArgument & kArgAlphaReplicate)) {
    eOperand = bComplement ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
  } else {
    eOperand = bComplement ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR;
  }
  kSetup.push_back({kChannel.aeSource[uiSlot], static_cast<GLint>(eSource)});
  kSetup.push_back({kChannel.aeOperand[uiSlot], static_cast<GLint>(eOperand)});
  return true;
}

// The third source of an interpolation: the alpha the operation names.
void SetBlendSource(D3D9GLStages::Setup& kSetup, const Channel& kChannel, GLenum eSource) {
  kSetup.push_back({kChannel.aeSource[2], static_cast<GLint>(eSource)});
  kSetup.push_back({kChannel.aeOperand[2], GL_SRC_ALPHA});
}

// Without a texture, selecting the texture passes the current value on;
// other operations read an opaque white texture.
bool SetChannel(D3D9GLStages::Setup& kSetup, const Channel& kChannel, uint32_t uiOp, uint32_t uiArg1, uint32_t uiArg2,
                bool bAlpha, bool bTexture) {
  GLenum eCombine = GL_MODULATE;
  GLint iScale = 1;
  bool bOk = true;
  switch (uiOp) {
    case kDisable:  // alpha only: the current alpha passes on
      eCombine = GL_REPLACE;
      bOk = SetArgument(kSetup, kChannel, 0, kArgCurrent, bAlpha);
      break;
    case kSelectArg1:
    case kSelectArg2: {
      eCombine = GL_REPLACE;
      const uint32_t uiSelected = uiOp == kSelectArg1 ? uiArg1 : uiArg2;
      // With no texture the whole argument is replaced, modifiers included: 0x12 becomes plain
      // current, not its complement.
      const bool bEmpty = !bTexture && (uiSelected & kArgSelect) == kArgTexture;
      bOk = SetArgument(kSetup, kChannel, 0, bEmpty ? kArgCurrent : uiSelected, bAlpha);
      break;
    }
    case kModulate:
    case kModulate2x:
    case kModulate4x:
    case kAdd:
    case kAddSigned:
    case kAddSigned2x:
    case kSubtract:
      // Order matters: kAdd and kSubtract are picked out first, so that the >= test has the two
      // signed adds (8 and 9) above it and the modulates (4 to 6) below.
      eCombine = uiOp == kAdd         ? GL_ADD
                 : uiOp == kSubtract  ? GL_SUBTRACT
                 : uiOp >= kAddSigned ? GL_ADD_SIGNED
                                      : GL_MODULATE;
      iScale = uiOp == kModulate4x ? 4 : (uiOp == kModulate2x || uiOp == kAddSigned2x) ? 2 : 1;
      bOk = SetArgument(kSetup, kChannel, 0, uiArg1, bAlpha) && SetArgument(kSetup, kChannel, 1, uiArg2, bAlpha);
      break;
    case kBlendDiffuseAlpha:
    case kBlendTextureAlpha:
    case kBlendFactorAlpha:
    case kBlendCurrentAlpha:
      eCombine = GL_INTERPOLATE;
      bOk = SetArgument(kSetup, kChannel, 0, uiArg1, bAlpha) && SetArgument(kSetup, kChannel, 1, uiArg2, bAlpha);
      SetBlendSource(kSetup, kChannel,
                     uiOp == kBlendDiffuseAlpha   ? GL_PRIMARY_COLOR
                     : uiOp == kBlendTextureAlpha ? GL_TEXTURE
                     : uiOp == kBlendFactorAlpha  ? GL_CONSTANT
                                                  : GL_PREVIOUS);
      break;
    default:
      return false;
  }
  // The scale is written even when it is 1, since a unit would otherwise keep the 2 or 4 of an
  // earlier setup.
  kSetup.push_back({kChannel.eCombine, static_cast<GLint>(eCombine)});
  kSetup.push_back({kChannel.eScale, iScale});
  return bOk;
}

}  // namespace

// Stages before a refused one have already been applied by then, and m_uiEnabled keeps the count
// of the last full pass.
const char* D3D9GLStages::Set(const D3D9DeviceState& kState, uint32_t& uiStages) {
  uiStages = 0;
  const D3DCOLOR uiFactor = kState.auiRenderStates[kRsTextureFactor];
  for (uint32_t uiStage = 0; uiStage < kMaxStages; ++uiStage) {
    const uint32_t* puiStage = kState.auiStageStates[uiStage];
    // The first disabled colour operation ends the cascade, whatever later stages hold.
    if (puiStage[kColourOp] == kDisable) break;
    if (puiStage[kResultArg] != kArgCurrent) return "texture stage result other than current";
    Setup kSetup = {{GL_TEXTURE_ENV_MODE, GL_COMBINE}};
    const bool bTexture = kState.apkTextures[uiStage] != nullptr;
    if (!SetChannel(kSetup, kColourChannel, puiStage[kColourOp], puiStage[kColourArg1], puiStage[kColourArg2], false,
                    bTexture) ||
        !SetChannel(kSetup, kAlphaChannel, puiStage[kAlphaOp], puiStage[kAlphaArg1], puiStage[kAlphaArg2], true,
                    bTexture))
      return "texture stage operation or argument not drawn by the GL backend";
    Apply(uiStage, kSetup, uiFactor);
    ++uiStages;
  }
  // After a draw with three stages, one with a single stage disables units 1 and 2 here, and a
  // repeat of it touches none.
  for (uint32_t uiUnit = uiStages; uiUnit < m_uiEnabled; ++uiUnit) {
    glActiveTexture(GL_TEXTURE0 + uiUnit);
    glDisable(GL_TEXTURE_2D);
  }
  m_uiEnabled = uiStages;
  return nullptr;
}

void D3D9GLStages::Apply(uint32_t uiUnit, const Setup& kSetup, D3DCOLOR uiFactor) {
  Unit& kUnit = m_akUnits[uiUnit];
  if (kUnit.bKnown && kUnit.kSetup == kSetup && kUnit.uiFactor == uiFactor) return;
  glActiveTexture(GL_TEXTURE0 + uiUnit);
  for (const auto& kParameter : kSetup) glTexEnvi(GL_TEXTURE_ENV, kParameter.first, kParameter.second);
  const GLfloat afFactor[4] = {((uiFactor >> 16) & 0xFF) / 255.0f, ((uiFactor >> 8) & 0xFF) / 255.0f,
                               (uiFactor & 0xFF) / 255.0f, (uiFactor >> 24) / 255.0f};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, afFactor);
  kUnit = {true, kSetup, uiFactor};
}
