#pragma once
// The compiler's code format: the version token, one comment block holding
// the constant table, the vertex input semantics and a hash of the source,
// then the end token. Code without that block is not this compiler's.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3dx/D3DXShaderTypes.h"

struct D3DXShaderConstant {
  std::string name;
  D3DXREGISTER_SET set = D3DXRS_FLOAT4;
  uint32_t index = 0;
  uint32_t count = 0;
  D3DXPARAMETER_CLASS parameterClass = D3DXPC_SCALAR;
  D3DXPARAMETER_TYPE type = D3DXPT_FLOAT;
  uint32_t rows = 1;
  uint32_t columns = 1;
  uint32_t elements = 0;
};

struct D3DXShaderInfo {
  uint32_t version = 0;
  // False for assembled code, which has no constant table.
  bool hasTable = false;
  uint32_t sourceHash = 0;
  std::vector<D3DXShaderConstant> constants;
  std::vector<D3DXSEMANTIC> inputs;
};

// Sets the constant's register set from its class and type; answers the
// registers one element takes (a row-major matrix one per row, a
// column-major one one per column, anything else one), 0 for an object
// other than a sampler, which takes none.
uint32_t D3DXPlaceConstant(D3DXShaderConstant& constant);

std::vector<uint32_t> D3DXEncodeShaderCode(const D3DXShaderInfo& info);
// Reads code of at most maxTokens tokens; false for foreign or broken code.
bool D3DXDecodeShaderCode(const uint32_t* code, uint32_t maxTokens, D3DXShaderInfo& info);
// A 32-bit FNV-1a hash of the text.
uint32_t D3DXHashText(const std::string& text);
