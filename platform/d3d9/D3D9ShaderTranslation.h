#pragma once
// The program a shader's code may carry for a backend that draws with
// OpenGL. The stand-in compiler translates the HLSL it compiles to GLSL 4.50
// and keeps the result, with where the constants, samplers and inputs of
// the stage lie, in one comment block of the code (tag "VXGL"); the device
// skips comments. Code without the block (instructions of another
// compiler) carries no program, and code whose translation failed carries
// the reason instead.
//
// What the GLSL of a stage looks like:
// - its constants are the members of one uniform block, bound at
//   kD3D9VertexConstantBinding or kD3D9PixelConstantBinding, each constant
//   at the offset its Constant entry gives (register r of the constant at
//   offset + 16 r; a boolean in the first four bytes of its sixteen);
// - each sampler is bound to the texture unit of its sampler register
//   (vertex samplers from kD3D9VertexSamplerUnit on);
// - vertex inputs lie at locations 0, 1, ... in the order of kInputs;
// - values between stages lie at D3D9VaryingLocation of their semantic and
//   are named by D3D9VaryingName, so the programs of two stages match by
//   semantic; the vertex program's position is an ordinary output there
//   (POSITION0), and the backend makes it the clip position;
// - its entry point is "void main()".
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kD3D9VertexConstantBinding = 0;
constexpr uint32_t kD3D9PixelConstantBinding = 1;
constexpr uint32_t kD3D9VertexSamplerUnit = 16;

struct D3D9ShaderTranslation {
  // Register sets as the constant table numbers them.
  enum RegisterSet : uint32_t { BOOL_REGISTERS = 0, INT_REGISTERS = 1, FLOAT_REGISTERS = 2 };

  struct Constant {
    uint32_t uiSet = FLOAT_REGISTERS;
    uint32_t uiRegister = 0;
    uint32_t uiCount = 0;
    uint32_t uiOffset = 0;
  };
  // An input or output by its declaration usage and usage index, with its
  // GLSL type ("vec4", "ivec4", "float" ...).
  struct Varying {
    uint32_t uiUsage = 0;
    uint32_t uiIndex = 0;
    std::string kType;
  };
  // A sampler register and what it samples: 2 a 2D texture, 3 a volume, 4 a cube.
  struct Sampler {
    uint32_t uiRegister = 0;
    uint32_t uiDimension = 2;
  };

  // Empty when the translation failed; kFailure then says why.
  std::string kGlsl;
  std::string kFailure;
  uint32_t uiBlockSize = 0;
  std::vector<Constant> kConstants;
  std::vector<Sampler> kSamplers;
  std::vector<Varying> kInputs;
  std::vector<Varying> kOutputs;

  // Reads or writes every field in order (one walk for both directions).
  template <class Archive>
  bool Serialize(Archive& kArchive);
};

// The location of a value passed between stages by its semantic; -1 for a
// semantic that cannot pass.
int32_t D3D9VaryingLocation(uint32_t uiUsage, uint32_t uiIndex);
// "VaelornIn_TEXCOORD1", "VaelornOut_POSITION0": the GLSL name of a stage's
// input or output.
std::string D3D9VaryingName(bool bOutput, uint32_t uiUsage, uint32_t uiIndex);

// The translation carried by code of uiTokens tokens; false when it carries
// none (or a broken one).
bool D3D9FindShaderTranslation(const uint32_t* puiCode, size_t uiTokens, D3D9ShaderTranslation& kTranslation);
// Puts the translation's block into code, before its end token (replacing
// one it carries). A translation too long for a comment block goes in as a
// failure saying so.
void D3D9AddShaderTranslation(std::vector<uint32_t>& kCode, const D3D9ShaderTranslation& kTranslation);
