#pragma once
// The pieces of HLSL text that the effect reader and the shader compiler
// share: tokens of preprocessed text, type names and profile names.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3dx/D3DXEffectTypes.h"

struct D3DXToken {
  enum Kind { END, NAME, NUMBER, STRING, PUNCT } kind = END;
  std::string text;
  std::string file;
  int line = 0;
};

// Splits preprocessed text into tokens, following the #line markers; the
// last token is END.
std::vector<D3DXToken> D3DXTokenize(const std::string& text);

struct D3DXTypeInfo {
  D3DXPARAMETER_CLASS parameterClass;
  D3DXPARAMETER_TYPE type;
  uint32_t rows;
  uint32_t columns;
};

// "texture", "sampler2D", ...
bool D3DXObjectType(const std::string& name, D3DXPARAMETER_TYPE& type);
// "float", "float3", "float4x4", "int2", "bool", "matrix", "vector" and the
// object types.
bool D3DXLookUpType(const std::string& name, bool rowMajor, D3DXTypeInfo& info);
// Version token of "vs_2_0", "ps_3_0", "vs_2_a" ...; 0 when not a target.
uint32_t D3DXTargetVersion(const std::string& target);
