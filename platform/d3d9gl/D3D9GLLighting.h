#pragma once
// Lighting and fog of the fixed pipeline, worked out per vertex as
// Direct3D 9 defines them and handed to GL as vertex colours and fog
// coordinates; GL's own lighting stays off. Lights are the device's
// (world space), placed in view space here.
#include <cstdint>
#include <vector>

struct D3D9DeviceState;
class D3D9GLVertexInput;

// What the draw's vertices carry.
struct D3D9GLVertexParts {
  bool bPretransformed = false;
  // Positions and normals blended into world space by the vertex weights.
  bool bBlended = false;
  bool bNormal = false;
  bool bDiffuse = false;
  bool bSpecular = false;
};

// The fog blended after a pixel program (see D3D9GLProgramText.h): how the
// factor is found (a D3D9GLFogSource) and the table mode, start, end,
// density and colour.
struct D3D9GLProgramFog {
  int32_t iSource = 0;
  int32_t iTable = 0;
  float afRange[3] = {};
  float afColour[3] = {};
};

// The fog of a draw with a pixel program of shader model 2 or below.
// bVertexProgram: a vertex program draws, bFogOutput: it writes FOG0, which
// is the factor where the fog goes by the vertex. On the fixed-function
// vertex path the fog coordinates of D3D9GLLighting::Set are the input.
// The reason when the fog is refused.
const char* D3D9GLFogForProgram(const D3D9DeviceState& kState, bool bVertexProgram, bool bFogOutput,
                                D3D9GLProgramFog& kFog);

class D3D9GLLighting {
 public:
  // Sets the colours and fog of the draw whose vertices are given (their
  // arrays set already); the reason when a state is refused.
  const char* Set(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices);

 private:
  // A light in view space, with what every vertex needs of it.
  struct ViewLight {
    uint32_t uiType;
    float afDiffuse[3], afSpecular[3], afAmbient[3];
    float afPosition[3], afDirection[3];
    float fRange, afAttenuation[3];
    float fCosHalfTheta, fCosHalfPhi, fFalloff;
  };
  // A vertex's share of the lights, before the material.
  struct LightSums {
    float afAmbient[3] = {}, afDiffuse[3] = {}, afSpecular[3] = {};
  };

  void Light(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices);
  void AddLight(const ViewLight& kLight, const float* pfPosition, const float* pfNormal, const float* pfViewer,
                float fPower, bool bSpecular, LightSums& kSums) const;
  const char* Fog(const D3D9DeviceState& kState, const D3D9GLVertexInput& kVertices);

  std::vector<ViewLight> m_kLights;
  // Four floats a vertex, by vertex number.
  std::vector<float> m_kDiffuse;
  std::vector<float> m_kSpecular;
  // One float a vertex.
  std::vector<float> m_kFog;
};
