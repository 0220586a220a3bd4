#pragma once
// Lights, material, vertex colour sources and fog of the fixed-function
// pipeline as GL state. Lights are given in world space: the modelview
// matrix must hold the view transform when the lights are set.
#include <cstdint>

struct D3D9DeviceState;

// What the draw's vertices carry.
struct D3D9GLVertexParts {
  bool bPretransformed = false;
  bool bNormal = false;
  bool bDiffuse = false;
  bool bSpecular = false;
};

// The reason when a lighting or fog state is refused.
const char* D3D9GLSetLighting(const D3D9DeviceState& kState, const D3D9GLVertexParts& kParts);
const char* D3D9GLSetFog(const D3D9DeviceState& kState, const D3D9GLVertexParts& kParts);
