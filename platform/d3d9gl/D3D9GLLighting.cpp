#include "platform/d3d9gl/D3D9GLLighting.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9gl/D3D9GLApi.h"

namespace {

enum LightingState : uint32_t {
  kFogEnable = 28,
  kSpecularEnable = 29,
  kFogColour = 34,
  kFogTableMode = 35,
  kFogStart = 36,
  kFogEnd = 37,
  kFogDensity = 38,
  kLighting = 137,
  kAmbient = 139,
  kFogVertexMode = 140,
  kColourVertex = 141,
  kLocalViewer = 142,
  kNormalizeNormals = 143,
  kDiffuseSource = 145,
  kSpecularSource = 146,
  kAmbientSource = 147,
  kEmissiveSource = 148,
};
constexpr uint32_t kPoint = 1, kSpot = 2;
constexpr uint32_t kMaxLights = 8;
constexpr uint32_t kSourceMaterial = 0, kSourceColour1 = 1, kSourceColour2 = 2;

float FloatState(const uint32_t* puiStates, uint32_t uiState) {
  float fValue;
  std::memcpy(&fValue, &puiStates[uiState], 4);
  return fValue;
}

void Colour(const D3DCOLORVALUE& kColour, GLfloat* pfOut) {
  pfOut[0] = kColour.r;
  pfOut[1] = kColour.g;
  pfOut[2] = kColour.b;
  pfOut[3] = kColour.a;
}

void PackedColour(D3DCOLOR uiColour, GLfloat* pfOut) {
  pfOut[0] = ((uiColour >> 16) & 0xFF) / 255.0f;
  pfOut[1] = ((uiColour >> 8) & 0xFF) / 255.0f;
  pfOut[2] = (uiColour & 0xFF) / 255.0f;
  pfOut[3] = (uiColour >> 24) / 255.0f;
}

void SetLight(GLenum eLight, const D3DLIGHT9& kLight) {
  GLfloat afColour[4];
  Colour(kLight.Diffuse, afColour);
  glLightfv(eLight, GL_DIFFUSE, afColour);
  Colour(kLight.Specular, afColour);
  glLightfv(eLight, GL_SPECULAR, afColour);
  Colour(kLight.Ambient, afColour);
  glLightfv(eLight, GL_AMBIENT, afColour);
  if (kLight.Type == kPoint || kLight.Type == kSpot) {
    const GLfloat afPosition[4] = {kLight.Position.x, kLight.Position.y, kLight.Position.z, 1.0f};
    glLightfv(eLight, GL_POSITION, afPosition);
    glLightf(eLight, GL_CONSTANT_ATTENUATION, kLight.Attenuation0);
    glLightf(eLight, GL_LINEAR_ATTENUATION, kLight.Attenuation1);
    glLightf(eLight, GL_QUADRATIC_ATTENUATION, kLight.Attenuation2);
  } else {
    // A directional light shines along its direction: GL names where it
    // comes from.
    const GLfloat afTowards[4] = {-kLight.Direction.x, -kLight.Direction.y, -kLight.Direction.z, 0.0f};
    glLightfv(eLight, GL_POSITION, afTowards);
    glLightf(eLight, GL_CONSTANT_ATTENUATION, 1.0f);
    glLightf(eLight, GL_LINEAR_ATTENUATION, 0.0f);
    glLightf(eLight, GL_QUADRATIC_ATTENUATION, 0.0f);
  }
  if (kLight.Type == kSpot) {
    const GLfloat afDirection[3] = {kLight.Direction.x, kLight.Direction.y, kLight.Direction.z};
    glLightfv(eLight, GL_SPOT_DIRECTION, afDirection);
    // The outer cone bounds the light; the soft edge between the cones
    // becomes a falloff exponent.
    glLightf(eLight, GL_SPOT_CUTOFF, std::min(90.0f, kLight.Phi * 0.5f * 57.2957795f));
    glLightf(eLight, GL_SPOT_EXPONENT, std::clamp(kLight.Falloff, 0.0f, 128.0f));
  } else {
    glLightf(eLight, GL_SPOT_CUTOFF, 180.0f);
  }
}

// Which material colour the vertex colour stands for; the reason when the
// sources ask for more than GL can track at once.
const char* SetColourSources(const uint32_t* puiStates, const D3D9GLVertexParts& kParts) {
  auto from = [&](uint32_t uiState) {
    const uint32_t uiSource = puiStates[uiState];
    if (!puiStates[kColourVertex]) return kSourceMaterial;
    if (uiSource == kSourceColour1 && kParts.bDiffuse) return kSourceColour1;
    if (uiSource == kSourceColour2 && kParts.bSpecular) return kSourceColour2;
    return kSourceMaterial;
  };
  const uint32_t uiDiffuse = from(kDiffuseSource), uiAmbient = from(kAmbientSource);
  const uint32_t uiEmissive = from(kEmissiveSource);
  const uint32_t uiSpecular = puiStates[kSpecularEnable] ? from(kSpecularSource) : kSourceMaterial;
  if (uiDiffuse == kSourceColour2 || uiAmbient == kSourceColour2 || uiEmissive == kSourceColour2 ||
      uiSpecular != kSourceMaterial)
    return "vertex colour sources not drawn by the GL backend";
  GLenum eTracked = 0;
  if (uiDiffuse && uiAmbient) {
    eTracked = GL_AMBIENT_AND_DIFFUSE;
  } else if (uiDiffuse + uiAmbient + uiEmissive > 1) {
    return "vertex colour sources not drawn by the GL backend";
  } else {
    eTracked = uiDiffuse ? GL_DIFFUSE : uiAmbient ? GL_AMBIENT : uiEmissive ? GL_EMISSION : 0;
  }
  if (eTracked) {
    glColorMaterial(GL_FRONT_AND_BACK, eTracked);
    glEnable(GL_COLOR_MATERIAL);
  } else {
    glDisable(GL_COLOR_MATERIAL);
  }
  return nullptr;
}

}  // namespace

const char* D3D9GLSetLighting(const D3D9DeviceState& kState, const D3D9GLVertexParts& kParts) {
  const uint32_t* puiStates = kState.auiRenderStates;
  // Specular colour is added after texturing.
  glEnable(GL_COLOR_SUM);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  if (!puiStates[kLighting] || kParts.bPretransformed) {
    glDisable(GL_LIGHTING);
    if (!puiStates[kSpecularEnable]) glDisable(GL_COLOR_SUM);
    return nullptr;
  }
  glDisable(GL_COLOR_MATERIAL);
  if (kState.kEnabledLights.size() > kMaxLights) return "more than eight lights";
  const D3DMATERIAL9& kMaterial = kState.kMaterial;
  GLfloat afColour[4];
  Colour(kMaterial.Diffuse, afColour);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, afColour);
  Colour(kMaterial.Ambient, afColour);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, afColour);
  Colour(kMaterial.Emissive, afColour);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, afColour);
  const GLfloat afNone[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  Colour(kMaterial.Specular, afColour);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, puiStates[kSpecularEnable] ? afColour : afNone);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(kMaterial.Power, 0.0f, 128.0f));
  if (const char* pcReason = SetColourSources(puiStates, kParts)) return pcReason;
  PackedColour(puiStates[kAmbient], afColour);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, afColour);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, puiStates[kLocalViewer] ? GL_TRUE : GL_FALSE);
  if (puiStates[kNormalizeNormals]) {
    glEnable(GL_NORMALIZE);
  } else {
    glDisable(GL_NORMALIZE);
  }
  uint32_t uiLight = 0;
  for (uint32_t uiIndex : kState.kEnabledLights) {
    SetLight(GL_LIGHT0 + uiLight, kState.kLights.at(uiIndex));
    glEnable(GL_LIGHT0 + uiLight++);
  }
  for (; uiLight < kMaxLights; ++uiLight) glDisable(GL_LIGHT0 + uiLight);
  glEnable(GL_LIGHTING);
  return nullptr;
}

const char* D3D9GLSetFog(const D3D9DeviceState& kState, const D3D9GLVertexParts& kParts) {
  const uint32_t* puiStates = kState.auiRenderStates;
  if (!puiStates[kFogEnable]) {
    glDisable(GL_FOG);
    return nullptr;
  }
  // Pixel fog when a table mode is set, else vertex fog; both by the
  // distance from the eye.
  const uint32_t uiMode = puiStates[kFogTableMode] ? puiStates[kFogTableMode] : puiStates[kFogVertexMode];
  if (uiMode == 0) {
    glDisable(GL_FOG);
    return nullptr;
  }
  if (kParts.bPretransformed) return "fog on pre-transformed vertices is not drawn by the GL backend";
  static const GLint kModes[] = {GL_EXP, GL_EXP2, GL_LINEAR};
  if (uiMode > 3) return "fog mode not drawn by the GL backend";
  glFogi(GL_FOG_MODE, kModes[uiMode - 1]);
  glFogi(GL_FOG_COORD_SRC, GL_FRAGMENT_DEPTH);
  glFogf(GL_FOG_START, FloatState(puiStates, kFogStart));
  glFogf(GL_FOG_END, FloatState(puiStates, kFogEnd));
  glFogf(GL_FOG_DENSITY, FloatState(puiStates, kFogDensity));
  GLfloat afColour[4];
  PackedColour(puiStates[kFogColour], afColour);
  glFogfv(GL_FOG_COLOR, afColour);
  glEnable(GL_FOG);
  return nullptr;
}
