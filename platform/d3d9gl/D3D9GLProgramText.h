#pragma once
// The GLSL the backend compiles for a pair of stages: the translated stages
// (see platform/d3d9/D3D9ShaderTranslation.h) with their entry points
// renamed and a main of the backend's around each, or a vertex stage of
// its own that hands the fixed-function vertex results to a pixel shader.
// The one place where what Direct3D 9 does around the programs is done:
// - the vertex program's POSITION0 becomes the clip position, moved by
//   VaelornPixelShift (times w) so that pixel centres lie where the
//   fixed-function path puts them; clip depth runs from 0 to w as the
//   device's clip control has it;
// - a pixel program input that the vertex stage does not write reads 0;
// - fog of shader model 2 and below is blended after the pixel program, by
//   VaelornFogMode (x: how the factor is found, y: the table mode),
//   VaelornFogRange (start, end, density) and VaelornFogColour.
#include <cstdint>
#include <string>

struct D3D9ShaderTranslation;

// How the fog factor of a pixel is found (VaelornFogMode.x).
enum D3D9GLFogSource : int32_t {
  D3D9GL_FOG_NONE = 0,
  D3D9GL_FOG_FACTOR_INPUT = 1,        // the fog input is the factor (a vertex program's FOG0)
  D3D9GL_FOG_ONE_MINUS_INPUT = 2,     // the fog input is one minus the factor
  D3D9GL_FOG_DISTANCE_INPUT = 3,      // the fog input is the distance
  D3D9GL_FOG_DISTANCE_DEPTH = 4,      // the distance is the depth-buffer depth
  D3D9GL_FOG_DISTANCE_EYE_DEPTH = 5,  // the distance is w, the eye depth
};

// The vertex program drawn with the pixel program given.
std::string D3D9GLVertexProgramText(const D3D9ShaderTranslation& kVertex, const D3D9ShaderTranslation& kPixel);
// A vertex stage for a pixel program on the fixed-function vertex path: the
// colours, texture coordinates (each stage's set) and fog coordinate GL's
// arrays hold, and the position through GL's matrices.
std::string D3D9GLFixedVertexProgramText(const D3D9ShaderTranslation& kPixel);
// The pixel program; bFogInput when the vertex stage writes FOG0.
std::string D3D9GLPixelProgramText(const D3D9ShaderTranslation& kPixel, bool bFogInput);
