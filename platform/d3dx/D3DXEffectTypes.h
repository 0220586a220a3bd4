#pragma once
// The records and codes of the effects runtime that the effect library
// reads, with their Direct3D numbering.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

// Bytes that are not an image, or code that is not this compiler's.
constexpr HRESULT D3DXERR_INVALIDDATA = static_cast<HRESULT>(0x88760B59);

struct D3DXEffectItem;
// Names a parameter, annotation, technique or pass of one effect; null for
// none.
using D3DXHANDLE = const D3DXEffectItem*;

enum D3DXPARAMETER_CLASS : uint32_t {
  D3DXPC_SCALAR = 0,
  D3DXPC_VECTOR = 1,
  D3DXPC_MATRIX_ROWS = 2,
  D3DXPC_MATRIX_COLUMNS = 3,
  D3DXPC_OBJECT = 4,
  D3DXPC_STRUCT = 5,
};

enum D3DXPARAMETER_TYPE : uint32_t {
  D3DXPT_VOID = 0,
  D3DXPT_BOOL = 1,
  D3DXPT_INT = 2,
  D3DXPT_FLOAT = 3,
  D3DXPT_STRING = 4,
  D3DXPT_TEXTURE = 5,
  D3DXPT_TEXTURE1D = 6,
  D3DXPT_TEXTURE2D = 7,
  D3DXPT_TEXTURE3D = 8,
  D3DXPT_TEXTURECUBE = 9,
  D3DXPT_SAMPLER = 10,
  D3DXPT_SAMPLER1D = 11,
  D3DXPT_SAMPLER2D = 12,
  D3DXPT_SAMPLER3D = 13,
  D3DXPT_SAMPLERCUBE = 14,
  D3DXPT_PIXELSHADER = 15,
  D3DXPT_VERTEXSHADER = 16,
};

struct D3DXPARAMETER_DESC {
  const char* Name;
  const char* Semantic;
  D3DXPARAMETER_CLASS Class;
  D3DXPARAMETER_TYPE Type;
  uint32_t Rows;
  uint32_t Columns;
  uint32_t Elements;
  uint32_t Annotations;
  uint32_t StructMembers;
  uint32_t Flags;
  uint32_t Bytes;
};

struct D3DXTECHNIQUE_DESC {
  const char* Name;
  uint32_t Passes;
  uint32_t Annotations;
};

struct D3DXPASS_DESC {
  const char* Name;
  uint32_t Annotations;
  // Compiled code: the version token first, the end token last; null when
  // the pass has no such shader.
  const uint32_t* pVertexShaderFunction;
  const uint32_t* pPixelShaderFunction;
};

struct D3DXEFFECT_DESC {
  const char* Creator;
  uint32_t Parameters;
  uint32_t Techniques;
  uint32_t Functions;
};

struct D3DXMACRO {
  const char* Name;
  const char* Definition;
};

struct D3DXMATRIX {
  float m[4][4];
};

struct D3DXVECTOR4 {
  float x, y, z, w;
};

// The version token of compiled shader code, 0 for none.
uint32_t D3DXGetShaderVersion(const uint32_t* function);
