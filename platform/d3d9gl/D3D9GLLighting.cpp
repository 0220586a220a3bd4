/*
 * Works out Direct3D's fixed-function lighting and fog for each vertex on the CPU and hands GL the
 * results as colour and fog coordinate arrays. Set is the entry: Light brings lights and vertices
 * into view space and sums the lights through AddLight, then Fog fills the fog coordinates.
 * D3D9GLFogForProgram chooses the fog settings for draws with a program, and its sources must
 * agree with what Fog writes. GL reads the arrays at the draw call, so they are members and must
 * stay unchanged until then.
 */
#include "platform/d3d9gl/D3D9GLLighting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLMatrix.h"
#include "platform/d3d9gl/D3D9GLProgramText.h"
#include "platform/d3d9gl/D3D9GLVertexInput.h"

namespace {

// Indices into auiRenderStates, with the numbers Direct3D gives its render states.
enum LightingState : uint32_t {
  kLightFogEnable = 28,
  kLightSpecularEnable = 29,
  kLightFogColour = 34,
  kLightFogTableMode = 35,
  kLightFogStart = 36,
  kLightFogEnd = 37,
  kLightFogDensity = 38,
  kLightLighting = 137,
  kLightAmbient = 139,
  kLightFogVertexMode = 140,
  kLightColourVertex = 141,
  kLightLocalViewer = 142,
  kLightNormalizeNormals = 143,
  kLightDiffuseSource = 145,
  kLightSpecularSource = 146,
  kLightAmbientSource = 147,
  kLightEmissiveSource = 148,
};
// Direct3D's own values for light types, fog modes and colour sources. A light of neither type
// here is treated as directional.
constexpr uint32_t kLightPoint = 1, kLightSpot = 2;
constexpr uint32_t kFogExp = 1, kFogExp2 = 2, kFogLinear = 3;
constexpr uint32_t kSourceColour1 = 1, kSourceColour2 = 2;

// Float states are kept as bit patterns in 32-bit integers: 0x3F800000 reads as 1.0, where a plain
// conversion would give 1065353216.
float StateFloat(const uint32_t* puiStates, uint32_t uiState) {
  float fValue;
  std::memcpy(&fValue, &puiStates[uiState], 4);
  return fValue;
}

// The packed colour has alpha in its top byte, then red, green and blue, while pfOut starts with
// red: 0x80FF0000 gives 1, 0, 0 and about 0.5.
void PackedToFloats(uint32_t uiColour, float* pfOut) {
  pfOut[0] = ((uiColour >> 16) & 0xFF) / 255.0f;
  pfOut[1] = ((uiColour >> 8) & 0xFF) / 255.0f;
  pfOut[2] = (uiColour & 0xFF) / 255.0f;
  pfOut[3] = (uiColour >> 24) / 255.0f;
}

void ValueToFloats(const D3DCOLORVALUE& kColour, float* pfOut) {
  pfOut[0] = kColour.r;
  pfOut[1] = kColour.g;
  pfOut[2] = kColour.b;
  pfOut[3] = kColour.a;
}

float Dot(const float* pfA, const float* pfB) { return pfA[0] * pfB[0] + pfA[1] * pfB[1] + pfA[2] * pfB[2]; }

// Scales to unit length; a zero vector stays zero.
void Normalize(float* pfVector) {
  const float fLength = std::sqrt(Dot(pfVector, pfVector));
  if (fLength == 0.0f) return;
  for (int i = 0; i < 3; ++i) pfVector[i] /= fLength;
}

// The factor that keeps of a colour what the fog leaves at a distance.
float FogFactor(uint32_t uiMode, float fDistance, float fStart, float fEnd, float fDensity) {
  float fFactor = 1.0f;
  if (uiMode == kFogLinear) {
    // With start 10 and end 50, a distance of 20 gives (50 - 20) / 40 = 0.75. Equal start and end
    // would divide by zero, so the fog then sets in at once at that distance.
    fFactor = fEnd != fStart ? (fEnd - fDistance) / (fEnd - fStart) : (fDistance < fEnd ? 1.0f : 0.0f);
  } else if (uiMode == kFogExp) {
    fFactor = std::exp(-fDistance * fDensity);
  } else if (uiMode == kFogExp2) {
    fFactor = std::exp(-(fDistance * fDensity) * (fDistance * fDensity));
  }
  // Linear fog leaves the range outside start and end: in the same example, distance 0 gives 1.25
  // and is cut to 1.
  return std::clamp(fFactor, 0.0f, 1.0f);
}

// The colour a material source gives at a vertex: the material's, or one of
// the vertex's colours when vertex colours are on and the vertex has it.
void SourceColour(uint32_t uiSource, const D3DCOLORVALUE& kMaterial, bool bColourVertex, const float* const* ppfVertex,
                  float* pfOut) {
  const float* pfVertex = nullptr;
  if (bColourVertex && uiSource == kSourceColour1) pfVertex = ppfVertex[0];
  if (bColourVertex && uiSource == kSourceColour2) pfVertex = ppfVertex[1];
  if (pfVertex) {
    std::memcpy(pfOut, pfVertex, 16);
  } else {
    ValueToFloats(kMaterial, pfOut);
  }
}

// Pixel fog goes by the eye depth (w) under a projection whose w is the
// eye depth, else by the depth in the depth buffer's range where w is the
// same everywhere; under other projections it is not drawn.
struct PixelFogDepth {
  bool bEyeDepth;
  bool bDepth;
};

PixelFogDepth PixelFogDepthOf(const D3D9DeviceState& kState) {
  const D3DMATRIX kProjection = D3D9GLTransform(kState, D3DTS_PROJECTION);
  const auto& p = kProjection.m;
  // Column 3 of the projection makes w: 0, 0, 1, 0 gives w = z, the eye depth, and 0, 0, 0, 1
  // gives w = 1 at every point. The two flags cannot both be set, as they want different values of
  // p[2][3]; with neither set, callers refuse pixel fog.
  return {p[0][3] == 0.0f && p[1][3] == 0.0f && p[2][3] == 1.0f && p[3][3] == 0.0f,
          p[0][3] == 0.0f && p[1][3] == 0.0f && p[2][3] == 0.0f && p[3][3] != 0.0f};
}

const char kLightProjectionRefused[] =
    "pixel fog under a projection that is neither W-friendly nor affine is not drawn by the GL backend";

}  // namespace

// Null means the fog settings can be drawn, not that there is fog: kFog is reset first, so a
// return before a source is chosen leaves its default source.
const char* D3D9GLFogForProgram(const D3D9DeviceState& kState, bool bVertexProgram, bool bFogOutput,
                                D3D9GLProgramFog& kFog) {
  const uint32_t* puiStates = kState.auiRenderStates;
  kFog = D3D9GLProgramFog();
  const uint32_t uiTableMode = puiStates[kLightFogTableMode], uiVertexMode = puiStates[kLightFogVertexMode];
  if (!puiStates[kLightFogEnable]) return nullptr;
  // The vertex mode counts only on the fixed-function vertex path; a vertex program brings its own
  // fog value.
  if (uiTableMode > kFogLinear || (!bVertexProgram && uiVertexMode > kFogLinear)) return "fog mode not drawn by the GL backend";
  kFog.iTable = static_cast<int32_t>(uiTableMode);
  kFog.afRange[0] = StateFloat(puiStates, kLightFogStart);
  kFog.afRange[1] = StateFloat(puiStates, kLightFogEnd);
  kFog.afRange[2] = StateFloat(puiStates, kLightFogDensity);
  float afColour[4];
  PackedToFloats(puiStates[kLightFogColour], afColour);
  std::memcpy(kFog.afColour, afColour, sizeof(kFog.afColour));
  // Must match D3D9GLLighting::Fog, which fills the coordinates for these draws. There too the
  // table mode wins when both modes are set.
  if (!bVertexProgram) {
    // The fixed path's coordinates: one minus the factor, or the distance.
    if (uiTableMode) kFog.iSource = D3D9GL_FOG_DISTANCE_INPUT;
    else if (uiVertexMode) kFog.iSource = D3D9GL_FOG_ONE_MINUS_INPUT;
    return nullptr;
  }
  if (!uiTableMode) {
    // The vertex program's fog output is the factor; without one, no fog.
    if (bFogOutput) kFog.iSource = D3D9GL_FOG_FACTOR_INPUT;
    return nullptr;
  }
  // After a vertex program no fog coordinates come from D3D9GLLighting, so the distance has to be
  // taken from the depth, and the projection tells which depth is usable.
  const PixelFogDepth kDepth = PixelFogDepthOf(kState);
  if (!kDepth.bEyeDepth && !kDepth.bDepth) return kLightProjectionRefused;
  kFog.iSource = kDepth.bEyeDepth ? D3D9GL_FOG_DISTANCE_EYE_DEPTH : D3D9GL_FOG_DISTANCE_DEPTH;
  return nullptr;
}

const char* D3D9GLLighting::Set(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices) {
  const uint32_t* puiStates = kState.auiRenderStates;
  // GL's own lighting stays off even for lit draws, as Light passes on finished colours.
  glDisable(GL_LIGHTING);
  // Specular colour is added after texturing.
  if (puiStates[kLightSpecularEnable]) {
    glEnable(GL_COLOR_SUM);
  } else {
    glDisable(GL_COLOR_SUM);
  }
  // Pre-transformed vertices keep the colours they came with, as they have no view-space position
  // to light.
  if (puiStates[kLightLighting] && !kVertices.Parts().bPretransformed) Light(kState, kVertices);
  return Fog(kState, kVertices);
}

// Adds one light's share at one vertex to kSums. Positions and directions are in view space, as
// Light prepares them; an early return keeps what was added up to then.
void D3D9GLLighting::AddLight(const ViewLight& kLight, const float* pfPosition, const float* pfNormal,
                              const float* pfViewer, float fPower, bool bSpecular, LightSums& kSums) const {
  float afToLight[3];
  float fShare = 1.0f;
  if (kLight.uiType == kLightPoint || kLight.uiType == kLightSpot) {
    for (int i = 0; i < 3; ++i) afToLight[i] = kLight.afPosition[i] - pfPosition[i];
    const float fDistance = std::sqrt(Dot(afToLight, afToLight));
    // Past its range a light gives nothing, not even its ambient part.
    if (fDistance > kLight.fRange) return;
    Normalize(afToLight);
    // With attenuation 1, 0, 0.25 and a distance of 2 the denominator is 2 and the share 0.5. If
    // it is 0 or less, the share stays 1 and nothing is divided by zero.
    const float fDenominator =
        kLight.afAttenuation[0] + kLight.afAttenuation[1] * fDistance + kLight.afAttenuation[2] * fDistance * fDistance;
    if (fDenominator > 0.0f) fShare = 1.0f / fDenominator;
  } else {
    // The direction is the way the light travels, so it is turned round to point at the light;
    // distance plays no part.
    for (int i = 0; i < 3; ++i) afToLight[i] = -kLight.afDirection[i];
  }
  if (kLight.uiType == kLightSpot) {
    // Full inside the inner cone, none outside the outer one, and between
    // them the falloff power of where the vertex lies.
    const float afFromLight[3] = {-afToLight[0], -afToLight[1], -afToLight[2]};
    // A cosine grows towards the axis, so a larger fRho is nearer the middle. With 0.5 for the
    // outer cone, 0.9 for the inner and fRho 0.7, the base is 0.2 / 0.4 = 0.5, and a falloff of 2
    // gives 0.25. If both cones are equal, no fRho passes both tests, so the division by zero is
    // never reached.
    const float fRho = Dot(afFromLight, kLight.afDirection);
    if (fRho <= kLight.fCosHalfPhi) return;
    if (fRho <= kLight.fCosHalfTheta) {
      fShare *= std::pow((fRho - kLight.fCosHalfPhi) / (kLight.fCosHalfTheta - kLight.fCosHalfPhi), kLight.fFalloff);
    }
  }
  // Ambient is added before the normal is looked at, so it also reaches surfaces turned away from
  // the light.
  for (int i = 0; i < 3; ++i) kSums.afAmbient[i] += kLight.afAmbient[i] * fShare;
  const float fNormalDotLight = Dot(pfNormal, afToLight);
  if (fNormalDotLight <= 0.0f) return;
  for (int i = 0; i < 3; ++i) kSums.afDiffuse[i] += kLight.afDiffuse[i] * fNormalDotLight * fShare;
  if (!bSpecular) return;
  float afHalf[3] = {afToLight[0] + pfViewer[0], afToLight[1] + pfViewer[1], afToLight[2] + pfViewer[2]};
  Normalize(afHalf);
  // The cut at 0 keeps the base of the power from going negative, which gives NaN for a fractional
  // exponent.
  const float fHighlight = std::pow(std::max(Dot(pfNormal, afHalf), 0.0f), fPower) * fShare;
  for (int i = 0; i < 3; ++i) kSums.afSpecular[i] += kLight.afSpecular[i] * fHighlight;
}

// Lights are converted once per draw, then each vertex in the range is lit. The vertex input must
// already be set for this draw, since its range, positions, normals and colours are read here.
void D3D9GLLighting::Light(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices) {
  const uint32_t* puiStates = kState.auiRenderStates;
  const D3DMATRIX kView = D3D9GLTransform(kState, D3DTS_VIEW);
  const D3DMATRIX kWorldView = D3D9GLMultiply(kVertices.World(kState), kView);
  const D3DMATRIX kNormals = D3D9GLNormalMatrix(kWorldView);
  m_kLights.clear();
  for (uint32_t uiIndex : kState.kEnabledLights) {
    // Each enabled index needs its entry in kLights, as at throws for a missing one.
    const D3DLIGHT9& kLight = kState.kLights.at(uiIndex);
    ViewLight kViewLight = {};
    kViewLight.uiType = kLight.Type;
    float afColour[4];
    ValueToFloats(kLight.Diffuse, afColour);
    std::memcpy(kViewLight.afDiffuse, afColour, 12);
    ValueToFloats(kLight.Specular, afColour);
    std::memcpy(kViewLight.afSpecular, afColour, 12);
    ValueToFloats(kLight.Ambient, afColour);
    std::memcpy(kViewLight.afAmbient, afColour, 12);
    const float afPosition[3] = {kLight.Position.x, kLight.Position.y, kLight.Position.z};
    const float afDirection[3] = {kLight.Direction.x, kLight.Direction.y, kLight.Direction.z};
    float afPlaced[4];
    // Lights are given in world space, so the view matrix alone places them, while vertices go
    // through world and view.
    D3D9GLTransformPoint(kView, afPosition, afPlaced);
    std::memcpy(kViewLight.afPosition, afPlaced, 12);
    D3D9GLTransformDirection(kView, afDirection, kViewLight.afDirection);
    Normalize(kViewLight.afDirection);
    kViewLight.fRange = kLight.Range;
    kViewLight.afAttenuation[0] = kLight.Attenuation0;
    kViewLight.afAttenuation[1] = kLight.Attenuation1;
    kViewLight.afAttenuation[2] = kLight.Attenuation2;
    // Theta and Phi span the whole cone, but AddLight measures from the axis, hence the halves: a
    // Phi of 120 degrees gives cos 60 = 0.5.
    kViewLight.fCosHalfTheta = std::cos(kLight.Theta * 0.5f);
    kViewLight.fCosHalfPhi = std::cos(kLight.Phi * 0.5f);
    kViewLight.fFalloff = kLight.Falloff;
    m_kLights.push_back(kViewLight);
  }
  const D3DMATERIAL9& kMaterial = kState.kMaterial;
  const bool bColourVertex = puiStates[kLightColourVertex] != 0;
  const bool bSpecular = puiStates[kLightSpecularEnable] != 0;
  const bool bLocalViewer = puiStates[kLightLocalViewer] != 0;
  float afGlobalAmbient[4];
  PackedToFloats(puiStates[kLightAmbient], afGlobalAmbient);

  const uint32_t uiFirst = kVertices.FirstVertex(), uiLast = kVertices.LastVertex();
  // Sized so that a vertex number is also its place in the array: for vertices 100 to 103 there
  // are 104 entries, and the first 100 stay 0.
  m_kDiffuse.assign((static_cast<size_t>(uiLast) + 1) * 4, 0.0f);
  m_kSpecular.assign((static_cast<size_t>(uiLast) + 1) * 4, 0.0f);
  for (uint32_t v = uiFirst; v <= uiLast; ++v) {
    float afModel[3] = {}, afPosition[4], afNormal[3] = {}, afViewNormal[3];
    kVertices.ReadPosition(v, afModel);
    D3D9GLTransformPoint(kWorldView, afModel, afPosition);
    if (kVertices.ReadNormal(v, afNormal)) {
      D3D9GLTransformDirection(kNormals, afNormal, afViewNormal);
      if (puiStates[kLightNormalizeNormals]) Normalize(afViewNormal);
    } else {
      // A zero normal makes the product with any light 0, so such a vertex gets emissive and
      // ambient only.
      std::memset(afViewNormal, 0, sizeof(afViewNormal));
    }
    // Towards the eye, or along the view axis for a viewer far away.
    float afViewer[3] = {0.0f, 0.0f, -1.0f};
    if (bLocalViewer) {
      // The eye is the origin of view space, so the negated position points towards it.
      for (int i = 0; i < 3; ++i) afViewer[i] = -afPosition[i];
      Normalize(afViewer);
    }
    LightSums kSums;
    for (const ViewLight& kLight : m_kLights)
      AddLight(kLight, afPosition, afViewNormal, afViewer, kMaterial.Power, bSpecular, kSums);

    float afVertexDiffuse[4], afVertexSpecular[4];
    const float* apfVertex[2] = {kVertices.ReadColour(0, v, afVertexDiffuse) ? afVertexDiffuse : nullptr,
                                 kVertices.ReadColour(1, v, afVertexSpecular) ? afVertexSpecular : nullptr};
    float afDiffuse[4], afAmbient[4], afEmissive[4], afSpecular[4];
    SourceColour(puiStates[kLightDiffuseSource], kMaterial.Diffuse, bColourVertex, apfVertex, afDiffuse);
    SourceColour(puiStates[kLightAmbientSource], kMaterial.Ambient, bColourVertex, apfVertex, afAmbient);
    SourceColour(puiStates[kLightEmissiveSource], kMaterial.Emissive, bColourVertex, apfVertex, afEmissive);
    SourceColour(puiStates[kLightSpecularSource], kMaterial.Specular, bColourVertex, apfVertex, afSpecular);
    float* pfLitDiffuse = &m_kDiffuse[static_cast<size_t>(v) * 4];
    float* pfLitSpecular = &m_kSpecular[static_cast<size_t>(v) * 4];
    for (int i = 0; i < 3; ++i) {
      // Emissive 0.1, ambient 0.5 under a global ambient of 0.2, and diffuse 0.8 under a diffuse
      // sum of 0.5 give 0.1 + 0.1 + 0.4 = 0.6. Sums above 1 are cut only here, after all lights
      // are in.
      const float fLit = afEmissive[i] + afAmbient[i] * (afGlobalAmbient[i] + kSums.afAmbient[i]) +
                         afDiffuse[i] * kSums.afDiffuse[i];
      pfLitDiffuse[i] = std::clamp(fLit, 0.0f, 1.0f);
      pfLitSpecular[i] = std::clamp(afSpecular[i] * kSums.afSpecular[i], 0.0f, 1.0f);
    }
    // Lit alpha is the diffuse source's.
    pfLitDiffuse[3] = std::clamp(afDiffuse[3], 0.0f, 1.0f);
    pfLitSpecular[3] = 1.0f;
  }
  // From here the draw takes its colours from the lit arrays, in place of any colour pointers set
  // earlier.
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_FLOAT, 0, m_kDiffuse.data());
  glEnableClientState(GL_SECONDARY_COLOR_ARRAY);
  // Three floats are read at a stride of 16 bytes, which skips the alpha of each entry.
  glSecondaryColorPointer(3, GL_FLOAT, 16, m_kSpecular.data());
}

const char* D3D9GLLighting::Fog(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices) {
  const uint32_t* puiStates = kState.auiRenderStates;
  // Turned off before any return, so that a draw without fog does not read the array of an earlier
  // draw, which may be shorter.
  glDisableClientState(GL_FOG_COORD_ARRAY);
  const uint32_t uiTableMode = puiStates[kLightFogTableMode], uiVertexMode = puiStates[kLightFogVertexMode];
  if (!puiStates[kLightFogEnable] || (uiTableMode == 0 && uiVertexMode == 0)) {
    glDisable(GL_FOG);
    return nullptr;
  }
  if (kVertices.Parts().bPretransformed) return "fog on pre-transformed vertices is not drawn by the GL backend";
  const uint32_t uiMode = uiTableMode ? uiTableMode : uiVertexMode;
  if (uiMode > kFogLinear) return "fog mode not drawn by the GL backend";
  const float fStart = StateFloat(puiStates, kLightFogStart), fEnd = StateFloat(puiStates, kLightFogEnd);
  const float fDensity = StateFloat(puiStates, kLightFogDensity);
  const D3DMATRIX kWorldView = D3D9GLMultiply(kVertices.World(kState), D3D9GLTransform(kState, D3DTS_VIEW));
  const D3DMATRIX kProjection = D3D9GLTransform(kState, D3DTS_PROJECTION);
  const PixelFogDepth kDepth = PixelFogDepthOf(kState);
  const bool bWFriendly = kDepth.bEyeDepth;
  // Vertex fog uses only the eye depth, so it works under any projection; the refusal is for table
  // fog alone.
  if (uiTableMode && !kDepth.bEyeDepth && !kDepth.bDepth) return kLightProjectionRefused;

  const uint32_t uiFirst = kVertices.FirstVertex(), uiLast = kVertices.LastVertex();
  m_kFog.assign(static_cast<size_t>(uiLast) + 1, 0.0f);
  for (uint32_t v = uiFirst; v <= uiLast; ++v) {
    float afModel[3] = {}, afEye[4];
    kVertices.ReadPosition(v, afModel);
    D3D9GLTransformPoint(kWorldView, afModel, afEye);
    if (!uiTableMode) {
      // Vertex fog: the factor of the eye depth at each vertex, carried
      // across the primitive as 1 - factor under GL's linear fog of 0..1.
      m_kFog[v] = 1.0f - FogFactor(uiVertexMode, afEye[2], fStart, fEnd, fDensity);
    } else if (bWFriendly) {
      // Table fog stores the bare distance and leaves the curve to be worked out for each pixel.
      m_kFog[v] = afEye[2];
    } else {
      float afClip[4];
      D3D9GLTransformPoint(kProjection, afEye, afClip);
      // The depth after the division by w, the same scale the depth buffer uses, so start and end
      // are read on that scale too.
      m_kFog[v] = afClip[2] / afClip[3];
    }
  }
  // Direct3D's mode numbers 1 to 3 are the index; the check against kFogLinear above keeps larger
  // ones out.
  static const GLint kModes[] = {0, GL_EXP, GL_EXP2, GL_LINEAR};
  // For vertex fog GL only has to undo the 1 - factor: a factor of 0.75 is stored as 0.25, and
  // linear fog from 0 to 1 gives (1 - 0.25) / 1 = 0.75 again.
  glFogi(GL_FOG_MODE, uiTableMode ? kModes[uiTableMode] : GL_LINEAR);
  glFogf(GL_FOG_START, uiTableMode ? fStart : 0.0f);
  glFogf(GL_FOG_END, uiTableMode ? fEnd : 1.0f);
  glFogf(GL_FOG_DENSITY, fDensity);
  // Makes GL take the fog distance from the array below instead of the fragment's own depth.
  glFogi(GL_FOG_COORD_SRC, GL_FOG_COORD);
  glEnableClientState(GL_FOG_COORD_ARRAY);
  glFogCoordPointer(GL_FLOAT, 0, m_kFog.data());
  float afColour[4];
  PackedToFloats(puiStates[kLightFogColour], afColour);
  glFogfv(GL_FOG_COLOR, afColour);
  glEnable(GL_FOG);
  return nullptr;
}
